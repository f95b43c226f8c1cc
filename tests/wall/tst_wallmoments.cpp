// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/drawingid.h"
#include "tests/kernel/reportparagraphs.h"
#include "wall/wallcalc.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the computed numbers behind the wall texts: the moments with their names, load cases and
// shown values, and the loads, span and coefficients they come from. ComputeWall gives these
// numbers without a report, CalcWall gives the texts, and the tests hold the two and the entries
// of the single types against each other. A shown value must equal the number its text reads back
// as, so later steps work with what the user sees. The metatype declarations let the test tables
// carry the two types.
Q_DECLARE_METATYPE(BoundaryType)
Q_DECLARE_METATYPE(WallInputs)

namespace {

// Pairs apply in order over the defaults, so a later pair for the same field wins, and an empty
// list gives the defaults unchanged.
WallInputs With(std::initializer_list<std::pair<QString, QString>> texts)
{
    WallInputs in;
    for (const auto &[name, text] : texts) {
        for (const InputField<WallInputs> &field : WallFields()) {
            if (name == QStringView(field.name))
                in.*field.text = text;
        }
    }
    return in;
}

// The moments as "name=value", as the result box writes them.
QStringList Written(std::span<const ShownMoment> moments)
{
    // Name and shown text are joined into one string, so a failed comparison prints which moment
    // differs and how.
    QStringList written;
    for (const ShownMoment &m : moments)
        written.append(m.name + u"="_s + m.value.text);
    return written;
}

} // namespace

// Slots run independently and build their own inputs; what they share is the default locale set at
// the start.
class TestWallMoments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected texts use the comma as group separator, and "10,000" must be read as ten
    // thousand.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Every moment of the result box, in its order, by name and value as shown.
    void shownMoments_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<WallInputs>("inputs");
        QTest::addColumn<QStringList>("earth");
        QTest::addColumn<QStringList>("water");
        // The water moments carry 水 in their names, which keeps them apart from the earth moments
        // of the same name.
        QTest::newRow("A 5 x 5") << BoundaryType::A << With({{u"Lx"_s, u"5"_s}, {u"Ly"_s, u"5"_s}})
                                 << QStringList{u"M0xz=-14.696"_s, u"Mox=20.105"_s,
                                                u"Mx=25.485"_s,    u"My=16.943"_s,
                                                u"M0x=-58.536"_s,  u"M0y=-66.979"_s}
                                 << QStringList{u"M0xz水=-6.625"_s, u"Mox水=11.625"_s,
                                                u"Mx水=16.125"_s,   u"My水=11.125"_s,
                                                u"M0x水=-37.250"_s, u"M0y水=-43.750"_s};
        // The two lists differ in order: Mxmax comes fifth under earth and second under water, so
        // they can't be matched by index. As an example, M0x水 is -0.03844 × 2,178.00 = -83.722.
        QTest::newRow("B defaults")
            << BoundaryType::B << WallInputs{}
            << QStringList{u"Mx=61.566"_s,    u"My=25.552"_s,    u"M0x=-130.557"_s,
                           u"M0y=-138.444"_s, u"Mxmax=65.338"_s, u"Mymax=40.479"_s}
            << QStringList{u"Mx水=37.745"_s,    u"Mxmax水=38.638"_s, u"My水=10.193"_s,
                           u"Mymax水=20.147"_s, u"M0x水=-83.722"_s,  u"M0y水=-91.432"_s};
        // The lower edge carries the suffix 2 in both lists, the upper edge 1 under earth and none
        // under water. M0y2水 is -0.04194 × 2,178.00 = -91.345.
        QTest::newRow("C defaults")
            << BoundaryType::C << WallInputs{}
            << QStringList{u"Mx=63.940"_s,    u"My=40.719"_s,     u"M0x=-127.471"_s,
                           u"M0y1=-54.995"_s, u"M0y2=-138.293"_s, u"Mymax=29.419"_s,
                           u"Mxmax=53.940"_s}
            << QStringList{u"Mx水=36.329"_s,    u"Mxmax水=37.897"_s, u"My水=11.369"_s,
                           u"Mymax水=20.669"_s, u"M0x水=-81.893"_s,  u"M0y水=-32.822"_s,
                           u"M0y2水=-91.345"_s};
    }

    // Checks both the split into load cases and the joined list behind it.
    void shownMoments()
    {
        QFETCH(BoundaryType, type);
        QFETCH(WallInputs, inputs);
        QFETCH(QStringList, earth);
        QFETCH(QStringList, water);
        const Computed<WallMoments> computed = ComputeWall(type, inputs);
        QVERIFY(computed);
        QCOMPARE(computed->type, type);
        QCOMPARE(Written(computed->earthMoments()), earth);
        QCOMPARE(Written(computed->waterMoments()), water);
        // The sizes must add up, so no moment may be missing from both views or appear in both.
        QCOMPARE(computed->moments.size(), earth.size() + water.size());
        for (qsizetype i = 0; i < computed->moments.size(); ++i) {
            const ShownMoment &m = computed->moments.at(i);
            QCOMPARE(m.element, StructuralElement::Wall);
            // The joined list holds the earth moments first and the water moments after them, so
            // the index alone decides which load case is expected.
            QCOMPARE(m.load, i < earth.size() ? LoadCase::EarthOutside : LoadCase::WaterInside);
            // Exact equality, not QCOMPARE, which allows doubles a small difference: the stored
            // value has to be the rounded number of the text, not the unrounded result.
            QVERIFY(m.value.value == ParseNumber(m.value.text));
        }
    }

    // A value of a thousand and more is shown grouped and read back as the number it shows.
    void groupedValueReadBack()
    {
        // The large live load pushes Mx past a thousand, where the comma enters the text and has
        // to be understood on the way back.
        const Computed<WallMoments> computed =
            ComputeWall(BoundaryType::B, With({{u"Q"_s, u"10,000"_s}}));
        QVERIFY(computed);
        const ShownMoment &mx = computed->moments.front();
        QCOMPARE(mx.name, u"Mx"_s);
        QCOMPARE(mx.value.text, u"5,480.813"_s);
        // A reading that stopped at the comma would give 5.
        QVERIFY(mx.value.value == 5480.813);
    }

    // The numbers the texts are written from, for the defaults of type C.
    void loadsOfTypeC()
    {
        const Computed<WallMoments> computed = ComputeWall(BoundaryType::C, {});
        QVERIFY(computed);
        const WallMoments &m = *computed;
        // The load factors follow from the pressures: 74.50 less the uniform 3.33 leaves 71.17 for
        // the triangular part, and 71.1667 × 43.56 = 3,100.02. The uniform load is 3.3333 × 43.56
        // = 145.200, the water load 50 × 43.56 = 2,178.00.
        QCOMPARE(FormatFixed(m.pressures.Pb, 2), u"74.50"_s);
        QCOMPARE(m.span.text, u"6.600"_s);
        // The text 6.600 and the literal 6.6 read as the same double, so exact equality holds.
        QVERIFY(m.span.value == 6.6);
        QCOMPARE(FormatGeneral(m.spanSquared), u"43.56"_s);
        QCOMPARE(FormatFixed(m.uniformLoad, 3), u"145.200"_s);
        QCOMPARE(FormatFixed(m.triangularLoad, 2), u"3,100.02"_s);
        QCOMPARE(FormatFixed(m.waterLoad, 2), u"2,178.00"_s);
        QVERIFY(m.waterPressure == 50);
        QCOMPARE(m.uniformCoefficients.at[0].text, u"0.03337"_s);
        // Entry 6 belongs to the lower edge: -0.04194 × 3,100.02 = -130.015, the second part of
        // that sum in the report.
        QCOMPARE(m.triangularCoefficients.at[6].text, u"-0.04194"_s);
        // 9.8/6.6 = 1.484848, so the ratio kept here is Ly/Lx, the inverse of the one type C's
        // range check uses. QCOMPARE allows floating-point numbers a small difference.
        QCOMPARE(m.triangularCoefficients.lRatio, 1.48485f);
    }

    // The entries of one type check the numbers before the side ratio; the wall button checks
    // the side ratio first. Both compute the same numbers.
    void entriesOfOneType_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::newRow("A") << BoundaryType::A;
        QTest::newRow("B") << BoundaryType::B;
        QTest::newRow("C") << BoundaryType::C;
    }

    void entriesOfOneType()
    {
        QFETCH(BoundaryType, type);
        // Picks the entry by type; the conditional works because the three functions have the same
        // signature.
        const auto compute = type == BoundaryType::A   ? ComputeWallTypeA
                             : type == BoundaryType::B ? ComputeWallTypeB
                                                       : ComputeWallTypeC;
        const auto calculate = type == BoundaryType::A   ? CalcWallTypeA
                               : type == BoundaryType::B ? CalcWallTypeB
                                                         : CalcWallTypeC;
        // Two errors at once: ZD is no number, and 20.5/6.6 = 3.11 is out of range for the three
        // types. Which one is reported first shows the order of the checks.
        const WallInputs both = With({{u"ZD"_s, u"x"_s}, {u"Ly"_s, u"20.5"_s}});
        QCOMPARE(compute(both).refusal().front().field, u"ZD"_s);
        QCOMPARE(ComputeWall(type, both).refusal().front().title, u"超出范围"_s);
        // The calculating entry must pass on the refusal of the computing one unchanged.
        QCOMPARE(calculate(both).refusal, compute(both).refusal());

        const Computed<WallMoments> own = compute({});
        QVERIFY(own);
        // The moments on the right belong to a temporary; Written copies them into strings before
        // it ends.
        QCOMPARE(Written(own->moments), Written(ComputeWall(type, {})->moments));
        const CalcOutcome outcome = calculate({});
        QCOMPARE(outcome.report, CalcWall(type, {}).report);
        QCOMPARE(outcome.result, CalcWall(type, {}).result);
    }

    // A typed text whose blanks hold a line break is a number; in the report the break is a
    // blank, so no line is split and the drawings keep their places.
    void lineBreakInATypedText_data()
    {
        // The rows put a different break character before or after the digits, as a pasted text
        // might.
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("A H1 LF") << BoundaryType::A << u"H1"_s << u" 1\n"_s;
        QTest::newRow("A Lx CR LF") << BoundaryType::A << u"Lx"_s << u"6.6\r\n"_s;
        QTest::newRow("B Hw CR") << BoundaryType::B << u"Hw"_s << u"\r5"_s;
        QTest::newRow("B JD paragraph separator") << BoundaryType::B << u"JD"_s << u"30\u2029"_s;
        // The escape takes exactly four hex digits, so this is U+2028 followed by "10", not a
        // longer code.
        QTest::newRow("C Q line separator") << BoundaryType::C << u"Q"_s << u"\u202810"_s;
        QTest::newRow("C Ly vertical tab") << BoundaryType::C << u"Ly"_s << u"9.8\v"_s;
    }

    // Compares a run on the typed text with one on its trimmed form: same number of paragraphs,
    // same places for the drawings, same result box.
    void lineBreakInATypedText()
    {
        QFETCH(BoundaryType, type);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        const CalcOutcome plain = CalcWall(type, With({{field, typed.trimmed()}}));
        const CalcOutcome broken = CalcWall(type, With({{field, typed}}));
        QVERIFY(broken.accepted());
        const QStringList paragraphs = ReportParagraphs(broken.report);
        QCOMPARE(paragraphs.size(), ReportParagraphs(plain.report).size());
        QCOMPARE(broken.report.at(2), ReportLine(ReportDrawing{DrawingId::LoadDiagram}));
        QCOMPARE(broken.report.at(14), ReportLine(ReportDrawing{DrawingId::ReportPanel(type)}));
        QString blanked = typed;
        // One blank per character, so CR LF becomes two blanks; the report must keep the length of
        // the typed text and not shorten it.
        for (QChar &c : blanked) {
            if (c.isSpace())
                c = u' ';
        }
        QVERIFY(ReportText(broken.report).contains(blanked));
        // The result box shows the same numbers as with the plain text.
        QCOMPARE(broken.result, plain.result);
    }
};

// A main without GUI is enough, since the tests handle texts and numbers and draw nothing.
QTEST_GUILESS_MAIN(TestWallMoments)
#include "tst_wallmoments.moc"
