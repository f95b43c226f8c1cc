// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/tablecheckwindow.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

// Solving every panel takes a while in a debug build under the sanitizers.
constexpr int kSolvingTime = 300 * 1000; // ms

// Gives null if no window came up. Called again while one is open, it must give the same window.
TableCheckWindow *OpenCheck(MainWindow &main)
{
    main.findChild<QAction *>(u"actionTableCheck"_s)->trigger();
    return main.findChild<TableCheckWindow *>();
}

QStringList RowTexts(const QStandardItemModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts.append(model.item(row, column)->text());
    return texts;
}

} // namespace

// 帮助 → 系数表与板理论对照: every entry of the tables beside the plate.
class TestTableCheckWindow : public QObject
{
    Q_OBJECT

    RecordingBoxes m_boxes;
    // Both recorders are shared by the tests and, as members, outlive the main window that each
    // test makes for itself.
    RecordingFileDialogs m_files;

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    // One window at a time; closed while it solves (first, before any panel is solved), it
    // goes at once and stops solving.
    void oneWindowClosedWhileSolving()
    {
        // Qt Test runs the slots in the order they are declared, so this test must stay the first
        // to keep its start with nothing solved.
        MainWindow main(m_boxes, m_files);
        main.show();
        QPointer<TableCheckWindow> check = OpenCheck(main);
        QCOMPARE(OpenCheck(main), check.data());
        // findChild() gives one window even if there are two, so the equal pointers above do not
        // prove it; the count does.
        QCOMPARE(main.findChildren<TableCheckWindow *>().size(), 1);
        check->close();
        QTRY_VERIFY(check.isNull());
        // The work runs on the global thread pool. Waiting here shows that it comes to an end
        // after the window is gone, and keeps it from running on into the next test.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(kSolvingTime));
    }

    void listsEveryEntry()
    {
        MainWindow main(m_boxes, m_files);
        main.show();
        TableCheckWindow *check = OpenCheck(main);
        QVERIFY(check && check->isVisible());
        QCOMPARE(check->windowTitle(), u"系数表与板理论对照"_s);
        QVERIFY(main.isVisible());
        // The waiting pointer lasts as long as the solving and is checked again when the window is
        // complete.
        QCOMPARE(check->cursor().shape(), Qt::WaitCursor);
        QTRY_VERIFY_WITH_TIMEOUT(check->isComplete(), kSolvingTime);
        QCOMPARE(check->cursor().shape(), Qt::ArrowCursor);

        const QStandardItemModel &model = check->model();
        QStringList headings;
        for (int column = 0; column < model.columnCount(); ++column)
            headings.append(model.horizontalHeaderItem(column)->text());
        QCOMPARE(headings, (QStringList{u"系数表"_s, u"比值"_s, u"系数"_s, u"表中值"_s,
                                        u"板理论值"_s, u"差值"_s, u"说明"_s}));
        // The same rows taken straight from the calculation; the window must list them in this
        // order.
        const std::vector<TableCheckRow> rows = TableCheckRows();
        // Compared before the loop, which uses the row number of the model as an index into the
        // vector.
        QCOMPARE(size_t(model.rowCount()), rows.size());
        int differing = 0;
        for (int i = 0; i < model.rowCount(); ++i) {
            const TableCheckRow &row = rows[size_t(i)];
            const QStringList texts = RowTexts(model, i);
            // The first six columns are the entry itself: the ratio with 2 decimals, the value of
            // the table with 4, the plate's value and the difference with 5. The seventh is the
            // note, checked on its own.
            QCOMPARE(
                texts.mid(0, 6),
                (QStringList{row.caption, row.keyedBy + u"="_s + FormatFixed(row.ratio, 2),
                             row.columnCaption, FormatFixed(row.tableValue, 4),
                             FormatFixed(row.plateValue, 5), FormatFixed(row.difference(), 5)}));
            // The note is empty exactly when the entry was compared and lies within the agreement;
            // an entry left out of the comparison needs one as well.
            QCOMPARE(texts[6].isEmpty(),
                     row.compared && std::abs(row.difference()) <= kTableAgreement);
            // Entries that were not compared have notes with another beginning and do not count
            // among the nine.
            differing += texts[6].startsWith(u"相差"_s) ? 1 : 0;
        }
        QCOMPARE(differing, 9);
        QCOMPARE(check->findChild<QLabel *>(u"status"_s)->text(),
                 u"共707项；相差超过0.0005的9项已在“说明”中注明。"_s);
    }

    // Rows as an engineer reads them: a singular corner, an entry that differs, one that agrees.
    void rows_data()
    {
        // The leading cells of a row. A shorter list leaves the other columns open, as the type C
        // row does after its third cell.
        QTest::addColumn<QStringList>("texts");
        // The difference is plate less table: -0.03709 + 0.0345 = -0.00259. That is more than
        // 0.0005, but the note names the singular corner instead.
        QTest::newRow("type A M0xz") << QStringList{
            u"A型 矩形荷载"_s, u"Ly/Lx=0.30"_s,          u"M0xz"_s, u"-0.0345"_s, u"-0.03709"_s,
            u"-0.00259"_s,     u"角点为奇点，不作比较"_s};
        // Here 0.01295 - 0.0089 = 0.00405, over the limit of 0.0005, so the note says that it
        // differs.
        QTest::newRow("type B Mymax")
            << QStringList{u"B型 矩形荷载"_s, u"Lx/Ly=0.50"_s, u"Mymax"_s,         u"0.0089"_s,
                           u"0.01295"_s,      u"0.00405"_s,    u"相差超过0.0005"_s};
        QTest::newRow("type C top edge")
            << QStringList{u"C型 三角形荷载"_s, u"Ly/Lx=0.50"_s, u"M0y(上边)"_s};
    }

    void rows()
    {
        QFETCH(QStringList, texts);
        MainWindow main(m_boxes, m_files);
        main.show();
        TableCheckWindow *check = OpenCheck(main);
        // The row looked for may come late in the list, so the search waits until the window is
        // complete.
        QTRY_VERIFY_WITH_TIMEOUT(check->isComplete(), kSolvingTime);
        const QStandardItemModel &model = check->model();
        // The search stops at the first row whose leading cells match, cut to as many as the test
        // gives.
        bool found = false;
        for (int i = 0; i < model.rowCount() && !found; ++i)
            found = RowTexts(model, i).mid(0, texts.size()) == texts;
        QVERIFY2(found, qPrintable(texts.join(u' ')));
    }
};

QTEST_MAIN(TestTableCheckWindow)
#include "tst_tablecheckwindow.moc"
