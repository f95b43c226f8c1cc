// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/coefficienttables.h"
#include "plates/platemethod.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Checks the way from a panel table to coefficients computed by plate theory, and the texts and
// choices that go with that method. For the columns, a panel table found by name gives edges,
// Poisson's ratio and load; the test solves that plate itself, picks one value with Reading, and
// compares it with the column PlateColumnValues returns. The remaining slots check the printed
// form of a coefficient, the line describing the method, the side ratios accepted, and the field
// that selects the method.
const PanelTable &TableNamed(const QString &name)
{
    const auto tables = PanelTables();
    return *std::ranges::find_if(tables, [&](const PanelTable &t) { return name == t.name; });
}

// A value of the plate's result as the tables' columns name it, of q·Lmin².
double Reading(const PlateResult &r, const PlateProblem &p, const QString &what)
{
    // A name matched by none of these tests falls through to the last return, which is how
    // "corner" gets its value. A misspelt name would end there too.
    if (what == u"Mx")
        return r.Mx;
    if (what == u"My")
        return r.My;
    if (what == u"Mxmax")
        return r.Mxmax.value;
    if (what == u"Mymax")
        return r.Mymax.value;
    // The moments of a side are optionals, so a data row may ask only for a side that has one:
    // "top" goes with type C here, and "free top" with type A, whose top edge is free.
    if (what == u"left")
        return *r.M0[size_t(Side::Left)];
    if (what == u"bottom")
        return *r.M0[size_t(Side::Bottom)];
    if (what == u"top")
        return *r.M0[size_t(Side::Top)];
    if (what == u"free top")
        return *r.MFree[size_t(Side::Top)];
    // Type A's M0xz: Mx on the left side a twentieth of Lmin below the top.
    return r.solution.at({0, p.Ly - 0.05 * std::min(p.Lx, p.Ly)}).Mx;
}

} // namespace

// How the section of a panel beyond the tables takes its coefficients by plate theory.
class TestPlateMethod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Each column is the plate's value the table defines, in the table's terms: type A of
    // q·Lx², the others of q·Lmin².
    void columnsReadThePlate_data()
    {
        // Qt Test checks the type of each streamed value against its column, so the spans are
        // written 20.0, not 20, while the column index stays an int.
        QTest::addColumn<QString>("table");
        QTest::addColumn<double>("lx");
        QTest::addColumn<double>("ly");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<double>("scale");
        // The plate gives M/(q·Lmin²), while type A wants M/(q·Lx²). With Lmin = 5 and Lx = 20 the
        // same moment has a coefficient (5/20)² = 1/16 as large.
        const double long4 = 1.0 / 16; // (Lmin/Lx)² of a panel 20 × 5
        // The point read for "corner" is x = 0, y = 5 − 0.05 × 5 = 4.75.
        QTest::newRow("A M0xz") << u"A uniform"_s << 20.0 << 5.0 << 0 << u"corner"_s << long4;
        QTest::newRow("A Mox") << u"A uniform"_s << 20.0 << 5.0 << 1 << u"free top"_s << long4;
        QTest::newRow("A Mx") << u"A triangular"_s << 20.0 << 5.0 << 2 << u"Mx"_s << long4;
        QTest::newRow("A My") << u"A triangular"_s << 20.0 << 5.0 << 3 << u"My"_s << long4;
        QTest::newRow("A M0x") << u"A uniform"_s << 20.0 << 5.0 << 4 << u"left"_s << long4;
        QTest::newRow("A M0y") << u"A triangular"_s << 20.0 << 5.0 << 5 << u"bottom"_s << long4;
        QTest::newRow("A tall: Lx is Lmin")
            << u"A uniform"_s << 2.0 << 5.0 << 5 << u"bottom"_s << 1.0;
        // B and C already refer to q·Lmin², so their scale is 1 even for this long panel.
        QTest::newRow("B Mxmax") << u"B uniform"_s << 20.0 << 5.0 << 1 << u"Mxmax"_s << 1.0;
        QTest::newRow("B Mymax") << u"B triangular"_s << 20.0 << 5.0 << 3 << u"Mymax"_s << 1.0;
        // Ratio 6/20 = 0.3, below the 0.50 at which this table starts. The uniform table C has
        // four columns, so the bottom moment is index 3; in the triangular one it is index 6,
        // after the top at 5.
        QTest::newRow("C uniform M0y")
            << u"C uniform (bottom slab)"_s << 6.0 << 20.0 << 3 << u"bottom"_s << 1.0;
        QTest::newRow("C top") << u"C triangular"_s << 20.0 << 5.0 << 5 << u"top"_s << 1.0;
        QTest::newRow("C bottom") << u"C triangular"_s << 20.0 << 5.0 << 6 << u"bottom"_s << 1.0;
    }

    void columnsReadThePlate()
    {
        QFETCH(QString, table);
        QFETCH(double, lx);
        QFETCH(double, ly);
        QFETCH(int, column);
        QFETCH(QString, reading);
        QFETCH(double, scale);
        const PanelTable &panel = TableNamed(table);
        const PanelColumnValues values = PlateColumnValues(panel, lx, ly);
        // Checked before the values are indexed by column below.
        QCOMPARE(values.columns, panel.table->columns);

        // The problem is built here from the panel's own fields rather than taken from
        // PlateColumnValues, so a wrong edge, Poisson's ratio or load there shows up as a
        // difference.
        PlateProblem problem;
        problem.Lx = lx;
        problem.Ly = ly;
        problem.edges = *ParseEdges(QStringView(panel.edges));
        problem.nu = panel.nu;
        problem.load = panel.hydrostatic ? PlateLoad::Hydrostatic() : PlateLoad::Uniform();
        const PlateResult result = SolvePlate(problem);
        QCOMPARE(values.values[size_t(column)], scale * Reading(result, problem, reading));
        // Equal term counts show that both solutions used a series of the same size.
        QCOMPARE(values.result.terms, result.terms);
    }

    // Four significant digits, at least five decimals: a long wall's small coefficients keep
    // their digits; the value written is the value handed on.
    void coefficientText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("as the tables") << 0.041234 << u"0.04123"_s;
        QTest::newRow("large: five decimals all the same") << -0.16666666 << u"-0.16667"_s;
        // Four digits from the first non-zero one: 4.1325001e-4 becomes 4.133e-4, which takes
        // seven decimals.
        QTest::newRow("small") << 0.00041325001 << u"0.0004133"_s;
        QTest::newRow("smaller, negative") << -0.0000123449 << u"-0.00001234"_s;
        // The decimals are counted after rounding: 9.9996e-4 becomes 1.000e-3, which needs six
        // decimals. Counted before rounding, it would be seven.
        QTest::newRow("rounds up to a power of ten") << 0.00099996 << u"0.001000"_s;
        QTest::newRow("rounds up to five decimals") << 0.0099996 << u"0.01000"_s;
        QTest::newRow("zero") << 0.0 << u"0.00000"_s;
        // Anything that rounds to zero at twelve decimals is written as plain zero, and the
        // negative case below must not keep its minus sign.
        QTest::newRow("below the series' accuracy") << 1.234e-15 << u"0.00000"_s;
        QTest::newRow("below it, negative") << -4.9e-13 << u"0.00000"_s;
        // Four digits would need fifteen decimals; the limit of twelve leaves only the 5.
        QTest::newRow("the last decimal kept") << 5.1e-12 << u"0.000000000005"_s;
    }

    void coefficientText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        const Coefficient c = PlateCoefficient(value);
        QCOMPARE(c.text, text);
        // What is calculated with is the rounded number shown, as with the coefficients read from
        // tables.
        QCOMPARE(c.value, text.toDouble());
    }

    void methodLine_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<double>("nu");
        QTest::addColumn<QString>("line");
        // A Poisson's ratio of 1.0 / 6 must appear as the fraction 1/6, not as a decimal; 0.3
        // below stays a decimal.
        QTest::newRow("type A") << u"CCCF"_s << 1.0 / 6
                                << u"板理论（Ritz法）：左、右、下边固支，上边自由（CCCF），"
                                   "μ=1/6，级数783项"_s;
        QTest::newRow("type B") << u"CCCS"_s << 0.0
                                << u"板理论（Ritz法）：左、右、下边固支，上边简支（CCCS），"
                                   "μ=0，级数783项"_s;
        // When all sides share one support, they are named together instead of being listed.
        QTest::newRow("four edges alike") << u"CCCC"_s << 0.0
                                          << u"板理论（Ritz法）：四边固支（CCCC），μ=0，"
                                             "级数783项"_s;
        // The letters stand for left, right, bottom and top in that order. Sides are grouped by
        // support even when not neighbours in the text: right and top are named together as
        // clamped, although the free bottom lies between them.
        QTest::newRow("mixed") << u"SCFC"_s << 0.3
                               << u"板理论（Ritz法）：左边简支，右、上边固支，下边自由（SCFC），"
                                  "μ=0.3，级数783项"_s;
    }

    void methodLine()
    {
        QFETCH(QString, edges);
        QFETCH(double, nu);
        QFETCH(QString, line);
        QCOMPARE(PlateMethodLine({*ParseEdges(edges), nu, 783}), line);
    }

    // The plate is offered where it holds: positive spans, a side ratio up to 1000 either way.
    void reach_data()
    {
        QTest::addColumn<double>("lx");
        QTest::addColumn<double>("ly");
        QTest::addColumn<bool>("reaches");
        QTest::newRow("long wall") << 20.0 << 5.0 << true;
        // The limit itself is included; the next row passes it with Ly as the long side, so both
        // directions are covered.
        QTest::newRow("1000") << 1000.0 << 1.0 << true;
        QTest::newRow("beyond 1000") << 1.0 << 1000.5 << false;
        QTest::newRow("zero span") << 0.0 << 5.0 << false;
        QTest::newRow("negative span") << -5.0 << 5.0 << false;
        // Only the ratio 2 matters. A check through the product of the spans would fail here,
        // since 2e-600 underflows to zero.
        QTest::newRow("tiny spans") << 1e-300 << 2e-300 << true;
        QTest::newRow("infinite") << qInf() << 5.0 << false;
    }

    void reach()
    {
        QFETCH(double, lx);
        QFETCH(double, ly);
        QFETCH(bool, reaches);
        QCOMPARE(PlateReaches(lx, ly), reaches);
    }

    // The method is the field "method": plate, or the tables for anything else.
    void method()
    {
        // With no field at all the tables are used, in agreement with the default text "table"
        // checked below.
        QCOMPARE(MethodOf({}), CoefficientMethod::Tables);
        QCOMPARE(MethodOf({{u"method"_s, u"table"_s}}), CoefficientMethod::Tables);
        // The texts an offer fills in must select the plate when read back through MethodOf.
        QCOMPARE(MethodOf(PlateOffer().texts), CoefficientMethod::Plate);
        QCOMPARE(PlateOffer().answer, u"按板理论计算"_s);
        const FieldSpec method = MethodFieldSpec();
        // The field is shown to the user but may be left out, as its default covers that case.
        QVERIFY(method.listed && !IsRequired(method));
        QCOMPARE(method.choices, (QStringList{u"table"_s, u"plate"_s}));
        QCOMPARE(method.defaultText, u"table"_s);
    }
};

QTEST_GUILESS_MAIN(TestPlateMethod)
#include "tst_platemethod.moc"
