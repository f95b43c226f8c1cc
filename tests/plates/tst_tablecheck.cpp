// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/tablecheck.h"

#include <QLocale>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString Name(const TableCheckRow &row)
{
    return u"%1 %2 %3 %4"_s.arg(row.table, row.keyedBy, QString::number(row.ratio, 'f', 2),
                                row.column);
}

} // namespace

class TestTableCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Every entry the program reads is there once: types A (22 rows of 6), B (2 × 21 rows of
    // 6: each part's row 1.00 but one is read by the other part), C uniform (11 of 4) and
    // C triangular (21 of 7).
    void everyEntry()
    {
        const std::vector<TableCheckRow> rows = TableCheckRows();
        QCOMPARE(rows.size(), size_t(2 * 22 * 6 + 2 * 21 * 6 + 11 * 4 + 21 * 7));
        QSet<QString> names;
        for (const TableCheckRow &row : rows)
            names.insert(Name(row));
        QCOMPARE(size_t(names.size()), rows.size());
    }

    // The tables agree with the plate to their rounding (0.0005) but for these entries, all in
    // columns of largest values: type B's tall panels have their largest My near the simply
    // supported top, above where the table looked; type C's wide panels under the triangular
    // load have their largest Mx away from the vertical centre line (the table's value is the
    // plate's largest anywhere, within 0.0005). Type A's M0xz is left out.
    void agreement()
    {
        const QSet<QString> known = {
            u"B uniform Lx/Ly 0.50 Mymax"_s,    u"B uniform Lx/Ly 0.55 Mymax"_s,
            u"B uniform Lx/Ly 0.60 Mymax"_s,    u"B uniform Lx/Ly 0.65 Mymax"_s,
            u"B uniform Lx/Ly 0.70 Mymax"_s,    u"C triangular Ly/Lx 0.50 Mxmax"_s,
            u"C triangular Ly/Lx 0.55 Mxmax"_s, u"C triangular Ly/Lx 0.60 Mxmax"_s,
            u"C triangular Ly/Lx 0.65 Mxmax"_s,
        };
        QSet<QString> off;
        int notCompared = 0;
        for (const TableCheckRow &row : TableCheckRows()) {
            QVERIFY(std::isfinite(row.plateValue));
            if (!row.compared) {
                QCOMPARE(row.column, u"M0xz"_s);
                ++notCompared;
            } else if (std::abs(row.difference()) > 0.0005) {
                off.insert(Name(row));
            }
        }
        QCOMPARE(notCompared, 2 * 22);
        QCOMPARE(off, known);
    }
};

QTEST_GUILESS_MAIN(TestTableCheck)
#include "tst_tablecheck.moc"
