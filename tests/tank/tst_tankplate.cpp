// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankplate.h"

#include "plates/platecoefficients.h"
#include "wall/wallcalc.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The largest difference between two lists of moments, against the largest moment of the first.
// Type A's M0xz is left out: its corner is singular, and the plate value is taken beside it.
double RelativeDifference(const QList<ShownMoment> &table, const QList<ShownMoment> &plate)
{
    double largest = 0;
    double difference = 0;
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table[i].name.startsWith(u"M0xz"))
            continue;
        largest = std::max(largest, std::abs(table[i].value.value));
        difference = std::max(difference, std::abs(table[i].value.value - plate[i].value.value));
    }
    return difference / largest;
}

} // namespace

// The plate solution in the tables' place: within the tables it gives the moments they give
// (each coefficient in its own column, in its own unit), and the sections it writes say so.
class TestTankPlate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void wallWithinTheTables_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<QString>("Lx");
        QTest::addColumn<QString>("Ly");
        QTest::addColumn<QString>("edges");
        QTest::newRow("type A, q·Lx²") << BoundaryType::A << u"6"_s << u"6"_s << u"CCCF"_s;
        QTest::newRow("type A, a low wall") << BoundaryType::A << u"9"_s << u"6"_s << u"CCCF"_s;
        QTest::newRow("type B") << BoundaryType::B << u"6.6"_s << u"6"_s << u"CCCS"_s;
        QTest::newRow("type C") << BoundaryType::C << u"6"_s << u"9"_s << u"CCCC"_s;
    }

    void wallWithinTheTables()
    {
        QFETCH(BoundaryType, type);
        QFETCH(QString, Lx);
        QFETCH(QString, Ly);
        QFETCH(QString, edges);
        WallInputs inputs;
        inputs.Lx = Lx;
        inputs.Ly = Ly;
        inputs.Hw = u"5"_s;
        const Computed<WallMoments> table = ComputeWall(type, inputs);
        PlateNote note;
        const Computed<WallMoments> plate = PlateWallMoments(type, inputs, note);
        QVERIFY(table && plate);
        QCOMPARE(plate->moments.size(), table->moments.size());
        for (qsizetype i = 0; i < table->moments.size(); ++i)
            QCOMPARE(plate->moments[i].name, table->moments[i].name);
        // The table's three significant digits against the converged plate.
        QVERIFY2(RelativeDifference(table->moments, plate->moments) < 0.03,
                 qPrintable(QString::number(RelativeDifference(table->moments, plate->moments))));
        QCOMPARE(note.edges, edges);
        QVERIFY(note.terms > 0);
        QCOMPARE(note.cornerMoment, type == BoundaryType::A);
    }

    void slabWithinTheTable()
    {
        const BottomInputs inputs{u"6"_s, u"9"_s, u"30"_s};
        PlateNote note;
        const Computed<SlabMoments> plate = PlateSlabMoments(inputs, note);
        const Computed<SlabMoments> table = ComputeBottomSlab(inputs);
        QVERIFY(table && plate);
        QVERIFY(RelativeDifference(table->moments, plate->moments) < 0.03);
        QCOMPARE(note.edges, u"CCCC"_s);
        QCOMPARE(note.nu, 0.0);
    }

    // Four significant digits, at least five decimals: the small coefficients of a long wall
    // keep their digits.
    void coefficientDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("five decimals") << 0.04123456 << u"0.04123"_s;
        QTest::newRow("at least five") << -0.1234567 << u"-0.12346"_s;
        QTest::newRow("small") << 0.000123456 << u"0.0001235"_s;
        QTest::newRow("zero") << 0.0 << u"0.00000"_s;
    }

    void coefficientDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(RoundedPlateCoefficient(value).text, text);
    }

    // A section written from plate coefficients names the method where it named the tables.
    void sectionSaysPlate()
    {
        WallInputs inputs;
        inputs.Lx = u"30"_s;
        inputs.Ly = u"5"_s;
        inputs.Hw = u"5"_s;
        QVERIFY(WallRangeCheck(BoundaryType::B, inputs));
        PlateNote note;
        const Computed<WallMoments> plate = PlateWallMoments(BoundaryType::B, inputs, note);
        QVERIFY(plate);
        const QString table = ReportText(RenderWall(inputs, *plate).report);
        const QString section = ReportText(PlateSection(RenderWall(inputs, *plate).report, note));
        QCOMPARE(table.count(u"查表计算结果如下："_s), 2);
        QVERIFY(!section.contains(u"查表"_s));
        QCOMPARE(section.count(u"按板理论计算结果如下：\r\n"_s + PlateMethodLine(note)), 2);
        QVERIFY(PlateMethodLine(note).contains(u"CCCS"_s));
    }
};

QTEST_GUILESS_MAIN(TestTankPlate)
#include "tst_tankplate.moc"
