// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crack/crackcalc.h"
#include "tests/kernel/reportparagraphs.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The default inputs with some fields retyped, each given as "name=text".
CrackInputs Retyped(const QStringList &changes)
{
    CrackInputs inputs;
    for (const QString &change : changes) {
        // The value is all that follows the first equals sign, so "M=" retypes the field as empty.
        // Each change must contain the sign.
        const qsizetype eq = change.indexOf(u'=');
        bool known = false;
        for (const InputField<CrackInputs> &f : CrackFields()) {
            if (change.first(eq) == QStringView(f.name)) {
                inputs.*f.text = change.mid(eq + 1);
                known = true;
            }
        }
        // A misspelled field name must stop the test, since the unchanged default would otherwise
        // be tested in its place.
        Q_ASSERT(known);
    }
    return inputs;
}

// Splits the text of the result box at its line breaks. A refused input gives an empty list, so
// callers check the size before they index into it.
QStringList DisplayLines(const QStringList &changes)
{
    const CalcOutcome outcome = CalcCrackWidth(Retyped(changes));
    return outcome.accepted() ? outcome.result.text.split(u"\r\n"_s) : QStringList();
}

const QString kSatisfied = u"裂缝宽度满足要求！"_s;
const QString kExceeded = u"Wmax大于0.2，裂缝宽度不满足要求！"_s;

} // namespace

// Checks the crack width calculation at three levels: the text entry CalcCrackWidth, which turns
// typed fields into a result box and a report or into one refusal; ComputeCrackWidth, which gives
// the numbers for the same typed fields; and CheckCrackWidth, which takes numbers directly. Most
// expected values are compared as formatted text, so both the arithmetic and the rounding shown to
// the user are pinned. Each slot with a matching _data slot runs once per row, and its QFETCH
// names must equal the column names.
class TestCrackCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The calculation runs in this process, so its default locale is fixed here, before the first
    // test, to keep the number formats independent of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Traces the defaults: As = 3.14×20²/4×1000/100 = 3140, Ate = 0.5×1000×550 = 275000, h0 = 550
    // − 25 = 525, and σsk = 200e6/(0.87×525×3140) = 139.451. The whole text is compared, so a
    // changed blank or line break fails too.
    void defaultsGiveTheWholeTexts()
    {
        const CalcOutcome outcome = CalcCrackWidth(CrackInputs{});
        QVERIFY(outcome.accepted());
        QCOMPARE(outcome.result.icon, MessageIcon::Information);
        QCOMPARE(outcome.result.title, u"计算结果"_s);
        QCOMPARE(outcome.result.text, u"☆裂缝宽度验算计算结果☆\r\n"
                                      "板的混凝土等级：C30\r\n"
                                      "受拉区主筋为二级钢筋，直径20mm，间距100mm\r\n"
                                      "Mk=200KN-m，混凝土保护层厚度：C=30mm；板厚：550mm\r\n"
                                      "ftk=2.01N/mm2；Es=200000N/mm2；h0=525mm\r\n"
                                      "Ate=0.5bh；deq=20.000mm\r\n"
                                      "ρte＝As/Ate=3140/275000=0.011    取Pte=0.011\r\n"
                                      "σsk＝Mk/(0.87×h0×As)=139.451\r\n"
                                      "ψ＝1.1－0.65ftk/ρte×σsk= 0.279   取ψ=0.279\r\n"
                                      "Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=0.08067mm\r\n"
                                      "裂缝宽度满足要求！\r\n\r\n"_s);
        QCOMPARE(ReportText(outcome.report),
                 u"☆裂缝宽度验算计算结果☆\r\n"
                 "板的混凝土等级：C30\r\n"
                 "受拉区主筋为二级钢筋，直径20mm，间距100mm\r\n"
                 "MDk=200KN-m，混凝土保护层厚度：C=30mm；板厚：550mm\r\n"
                 "ftk=2.01N/mmU2；Es=200000N/mmU2；h0=525mm\r\n"
                 "ADte=0.5bh；dDeq=20.000mm\r\n"
                 "ρDte＝As/ADte=3140/275000=0.011    取PDte=0.011\r\n"
                 "σDsk＝MDk/(0.87×h0×As)=139.451\r\n"
                 "ψ＝1.1－0.65fDtk/ρDte×σDsk= 0.279   取ψ=0.279\r\n"
                 "Wmax=2.1×σDsk(1.9C+0.08dDeq/ρDte)/Es=0.08067mm\r\n"
                 "裂缝宽度满足要求！\r\n\r\n"_s);
    }

    // Lines 5 to 11 of the result box for worked examples.
    void workedExamples_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("lines");

        // The grade changes deq and Es but not the steel stress: deq = 20/0.7 = 28.571, and the
        // bracket grows from 57 + 140.1 to 57 + 200.2, which raises the width from 0.08067 to
        // 0.10023 in spite of the larger Es.
        QTest::newRow("HPB235: Es 210000, deq 20/0.7")
            << QStringList{u"Com_rein=HPB235"_s}
            << QStringList{u"ftk=2.01N/mm2；Es=210000N/mm2；h0=525mm"_s,
                           u"Ate=0.5bh；deq=28.571mm"_s,
                           u"ρte＝As/Ate=3140/275000=0.011    取Pte=0.011"_s,
                           u"σsk＝Mk/(0.87×h0×As)=139.451"_s,
                           u"ψ＝1.1－0.65ftk/ρte×σsk= 0.279   取ψ=0.279"_s,
                           u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=0.10023mm"_s,
                           kSatisfied};
        // For a pair, deq = (6² + 8²)/(6 + 8) = 100/14 = 7.143. The ratio 393/275000 = 0.0014 is
        // raised to 0.010, and that bounded value enters both ψ and the width: 1.1 −
        // 0.65×2.01/(0.010×1114.189) = 0.983.
        QTest::newRow("6/8: ρte bounded below, width exceeded")
            << QStringList{u"D_steel=6/8"_s}
            << QStringList{u"ftk=2.01N/mm2；Es=200000N/mm2；h0=525mm"_s,
                           u"Ate=0.5bh；deq=7.143mm"_s,
                           u"ρte＝As/Ate=393/275000=0.001    取Pte=0.010"_s,
                           u"σsk＝Mk/(0.87×h0×As)=1,114.189"_s,
                           u"ψ＝1.1－0.65ftk/ρte×σsk= 0.983   取ψ=0.983"_s,
                           u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=1.31231mm"_s,
                           kExceeded};
        // Half the moment halves the stress to 69.726, and ψ = 1.1 − 1.3065/(0.011418×69.726) =
        // −0.541. The line shows the raw value beside the bounded one, and the width uses 0.2:
        // 2.1×0.2×69.726×197.13/200000 = 0.02886.
        QTest::newRow("ψ below 0.2 taken as 0.2")
            << QStringList{u"M=100"_s}
            << QStringList{u"ftk=2.01N/mm2；Es=200000N/mm2；h0=525mm"_s,
                           u"Ate=0.5bh；deq=20.000mm"_s,
                           u"ρte＝As/Ate=3140/275000=0.011    取Pte=0.011"_s,
                           u"σsk＝Mk/(0.87×h0×As)=69.726"_s,
                           u"ψ＝1.1－0.65ftk/ρte×σsk= -0.541   取ψ=0.200"_s,
                           u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=0.02886mm"_s,
                           kSatisfied};
        // With a very large stress the subtracted term shrinks to about 0.008, so ψ nears 1.1 and
        // the upper bound of 1 applies.
        QTest::newRow("ψ above 1 taken as 1")
            << QStringList{u"M=20000"_s}
            << QStringList{u"ftk=2.01N/mm2；Es=200000N/mm2；h0=525mm"_s,
                           u"Ate=0.5bh；deq=20.000mm"_s,
                           u"ρte＝As/Ate=3140/275000=0.011    取Pte=0.011"_s,
                           u"σsk＝Mk/(0.87×h0×As)=13,945.105"_s,
                           u"ψ＝1.1－0.65ftk/ρte×σsk= 1.092   取ψ=1.000"_s,
                           u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=28.86410mm"_s,
                           kExceeded};
        // The text has to be found as a pair, not read as a number: deq = (64 + 100)/(8 + 10) =
        // 9.111.
        QTest::newRow("8/10 typed is a pair")
            << QStringList{u"D_steel=8/10"_s}
            << QStringList{u"ftk=2.01N/mm2；Es=200000N/mm2；h0=525mm"_s,
                           u"Ate=0.5bh；deq=9.111mm"_s,
                           u"ρte＝As/Ate=644/275000=0.002    取Pte=0.010"_s,
                           u"σsk＝Mk/(0.87×h0×As)=679.932"_s,
                           u"ψ＝1.1－0.65ftk/ρte×σsk= 0.908   取ψ=0.908"_s,
                           u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=0.84186mm"_s,
                           kExceeded};
        // A size without a slash is computed rather than looked up: 3.14×11²/4×10 bars per metre =
        // 949.85.
        QTest::newRow("11 typed is a single bar")
            << QStringList{u"D_steel=11"_s}
            << QStringList{u"ftk=2.01N/mm2；Es=200000N/mm2；h0=525mm"_s,
                           u"Ate=0.5bh；deq=11.000mm"_s,
                           u"ρte＝As/Ate=949.85/275000=0.003    取Pte=0.010"_s,
                           u"σsk＝Mk/(0.87×h0×As)=460.995"_s,
                           u"ψ＝1.1－0.65ftk/ρte×σsk= 0.817   取ψ=0.817"_s,
                           u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=0.57314mm"_s,
                           kExceeded};
        // Combines grade, pair and spacing: deq = (14² + 16²)/(0.7×30) = 21.524. The area 1183.333
        // is 1775×100/150, so the area at spacing 100 is scaled to the typed spacing.
        QTest::newRow("HPB235, 14/16 at 150")
            << QStringList{u"Com_rein=HPB235"_s, u"D_steel=14/16"_s, u"Distance=150"_s}
            << QStringList{u"ftk=2.01N/mm2；Es=210000N/mm2；h0=525mm"_s,
                           u"Ate=0.5bh；deq=21.524mm"_s,
                           u"ρte＝As/Ate=1183.333/275000=0.004    取Pte=0.010"_s,
                           u"σsk＝Mk/(0.87×h0×As)=370.036"_s,
                           u"ψ＝1.1－0.65ftk/ρte×σsk= 0.747   取ψ=0.747"_s,
                           u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=0.63346mm"_s,
                           kExceeded};
    }

    void workedExamples()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, lines);
        const QStringList display = DisplayLines(changes);
        // Eleven written lines, plus two empty ones that come from splitting at the double line
        // break at the end.
        QCOMPARE(display.size(), 13);
        QCOMPARE(display.mid(4, 7), lines);
    }

    void effectiveDepth_data()
    {
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("h0");
        // The deduction from the thickness steps with the thickness itself: these rows hold both
        // sides of the steps at 100 and at 1500. The cover stays at 30 throughout, so it does not
        // enter h0.
        QTest::newRow("100 deducts 20") << u"100"_s << u"h0=80mm"_s;
        QTest::newRow("101 deducts 25") << u"101"_s << u"h0=76mm"_s;
        // Together with the 1500 row this shows 25 still in force at 800 and 45 in force at 1500.
        QTest::newRow("800 deducts 25") << u"800"_s << u"h0=775mm"_s;
        QTest::newRow("1500 deducts 45") << u"1500"_s << u"h0=1455mm"_s;
        QTest::newRow("1501 deducts 50") << u"1501"_s << u"h0=1451mm"_s;
        // 550.3 has no exact binary form, so the result of 550.3 − 25 must still be shown as
        // 525.3, without stray digits.
        QTest::newRow("fraction in single precision") << u"550.3"_s << u"h0=525.3mm"_s;
    }

    void effectiveDepth()
    {
        QFETCH(QString, thickness);
        QFETCH(QString, h0);
        const QStringList display = DisplayLines({u"B="_s + thickness});
        QVERIFY(display.size() > 4);
        // The line is printed on failure, as the value actually computed for h0 is what a
        // maintainer needs to see.
        QVERIFY2(display[4].endsWith(h0), qPrintable(display[4]));
        QCOMPARE(display[3],
                 u"Mk=200KN-m，混凝土保护层厚度：C=30mm；板厚："_s + thickness + u"mm"_s);
    }

    // The numeric entry on the worked examples: section, materials and Mk in; the numbers as the
    // texts show them (an empty expectation is not checked).
    void numericEntry_data()
    {
        QTest::addColumn<QString>("steel");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<double>("mk");
        QTest::addColumn<QStringList>("shown"); // h0, As/Ate, ρte, σsk, ψ unbounded, ψ, Wmax
        QTest::addColumn<bool>("satisfied");
        QTest::newRow("defaults") << u"HRB335"_s << u"20"_s << 200.0
                                  << QStringList{u"525"_s,   u"0.011"_s, u"0.011"_s,  u"139.451"_s,
                                                 u"0.279"_s, u"0.279"_s, u"0.08067"_s}
                                  << true;
        QTest::newRow("HPB235") << u"HPB235"_s << u"20"_s << 200.0
                                << QStringList{u"525"_s,   u"0.011"_s, u"0.011"_s,  u"139.451"_s,
                                               u"0.279"_s, u"0.279"_s, u"0.10023"_s}
                                << true;
        QTest::newRow("6/8: ρte bounded below")
            << u"HRB335"_s << u"6/8"_s << 200.0
            << QStringList{u"525"_s, u"0.001"_s, u"0.010"_s, {}, u"0.983"_s, u"0.983"_s, {}}
            << false;
        // The moment here is 20, not 200: σsk falls to 13.945 and ψ to 1.1 − 8.205 = −7.105. The
        // raw value has to stay readable in the result beside the bounded 0.200.
        QTest::newRow("ψ bounded below")
            << u"HRB335"_s << u"20"_s << 20.0
            << QStringList{u"525"_s,    u"0.011"_s, u"0.011"_s, u"13.945"_s,
                           u"-7.105"_s, u"0.200"_s, {}}
            << true;
    }

    void numericEntry()
    {
        QFETCH(QString, steel);
        QFETCH(QString, bars);
        QFETCH(double, mk);
        QFETCH(QStringList, shown);
        QFETCH(bool, satisfied);
        // The bars are left empty at first because building them needs the nu of the steel found
        // here. The grades used must be listed ones, since the lookups are dereferenced without a
        // test.
        CrackMaterials materials{*ConcreteTensileStrength(u"C30"), *ReinforcementOf(steel), {}};
        const float nu = materials.steel.nu;
        // The pair table is asked first, and only a text it does not hold is read as a single
        // diameter; "6/8" would not convert to a number.
        const BarPair *pair = FindBarPair(bars);
        materials.bars = pair ? PairBars(*pair, 100, nu) : SingleBars(bars.toDouble(), 100, nu);
        const CrackWidthCheck c = CheckCrackWidth({550, 30}, materials, mk);
        // The order must follow that of the shown column, since the two lists are compared by
        // index.
        const QStringList actual{FormatGeneral(c.h0),      FormatFixed(c.ratio, 3),
                                 FormatFixed(c.rho, 3),    FormatFixed(c.sigma, 3),
                                 FormatFixed(c.psiRaw, 3), FormatFixed(c.psi, 3),
                                 FormatFixed(c.wmax, 5)};
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (!shown[i].isEmpty())
                QCOMPARE(actual[i], shown[i]);
        }
        QCOMPARE(c.satisfied, satisfied);
        // The flag must agree with the width in single precision, where exactly 0.2f still passes.
        QCOMPARE(c.wmax <= 0.2f, satisfied);
    }

    // The text entry writes its texts from the numeric entry.
    void textEntryUsesTheNumericEntry()
    {
        // The moment is changed from its default of 200, so the checks below prove that typed
        // values reach the numeric result.
        const Computed<CrackWidthCheck> computed = ComputeCrackWidth(Retyped({u"M=150"_s}));
        QVERIFY(computed);
        QVERIFY(computed->mk == 150);
        QVERIFY(computed->section.h == 550 && computed->section.cover == 30);
        // Spacing and diameter keep their defaults, so the area stays at 3140 whatever the moment.
        QVERIFY(computed->materials.bars.As == 3140.0f);
        QCOMPARE(DisplayLines({u"M=150"_s}).at(9), u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es="_s +
                                                       FormatFixed(computed->wmax, 5) + u"mm"_s);
    }

    // A typed text whose blanks hold a line break is a number; the report writes the break as a
    // blank, the box shows it as typed.
    void lineBreakInATypedText()
    {
        const CalcOutcome plain = CalcCrackWidth(CrackInputs{});
        // Blanks around a number are accepted in both places: after the moment, and on both sides
        // of the diameter.
        const CalcOutcome broken = CalcCrackWidth(Retyped({u"M=200\r\n"_s, u"D_steel= 20\n"_s}));
        QVERIFY(broken.accepted());
        // The same count as for plain input shows that the typed break did not start another
        // paragraph in the report.
        QCOMPARE(ReportParagraphs(broken.report).size(), ReportParagraphs(plain.report).size());
        QVERIFY(ReportText(broken.report).contains(u"直径 20 mm"_s));
        // Two blanks, because the carriage return and the line feed are each replaced by one.
        QVERIFY(ReportText(broken.report).contains(u"MDk=200  KN-m"_s));
        QVERIFY(broken.result.text.contains(u"直径 20\nmm"_s));
        QVERIFY(broken.result.text.contains(u"Mk=200\r\nKN-m"_s));
    }

    void verdict_data()
    {
        QTest::addColumn<float>("wmax");
        QTest::addColumn<QString>("verdict");
        // The limit is the single-precision 0.2f, which lies slightly above the double 0.2. A
        // comparison made in double precision would refuse this row.
        QTest::newRow("exactly 0.2 passes") << 0.2f << kSatisfied;
        // nextafter gives the smallest float above the limit, so the two rows leave no value
        // between them untested.
        QTest::newRow("next single above 0.2 fails") << std::nextafter(0.2f, 1.0f) << kExceeded;
        QTest::newRow("default width") << 0.08067f << kSatisfied;
        QTest::newRow("well above") << 1.31231f << kExceeded;
    }

    void verdict()
    {
        QFETCH(float, wmax);
        QFETCH(QString, verdict);
        QCOMPARE(CrackWidthVerdict(wmax), verdict);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");

        const QString mText = u"弯矩M值应为数字,请检查输入是否有误！"_s;
        const QString bText = u"板的厚度应为数字,请检查输入是否有误！"_s;
        const QString cText = u"保护层厚度应为数字,请检查输入是否有误！"_s;
        const QString mNegative = u"弯矩M值不能为负,请检查输入是否有误！"_s;
        const QString bNegative = u"板的厚度不能为负,请检查输入是否有误！"_s;
        const QString cNegative = u"保护层厚度不能为负,请检查输入是否有误！"_s;
        const QString tooSmall = u"输入的数值过小，计算结果溢出,请检查输入是否有误！"_s;
        const QString zeroMoment = u"弯矩M值不能为零,请检查输入是否有误！"_s;
        const QString thin = u"板的厚度过小,有效高度h0应大于零,请检查输入是否有误！"_s;
        const QString concrete = u"混凝土等级应为C20至C65之一,请检查输入是否有误！"_s;
        const QString steel = u"钢筋强度等级应为HPB235、HRB335或HRB400,请检查输入是否有误！"_s;
        const QString bars = u"钢筋直径应为数字或列表中的直径组合,请检查输入是否有误！"_s;
        const QString barSize = u"钢筋直径应大于零,请检查输入是否有误！"_s;
        const QString spacingText = u"钢筋间距应为数字,请检查输入是否有误！"_s;
        const QString spacingSize = u"钢筋间距应大于零,请检查输入是否有误！"_s;
        const QString overflow = u"输入的数值过大，计算结果溢出,请检查输入是否有误！"_s;

        // The rows below fix the order of the checks: first that M, B and C are numbers, then that
        // none is negative, then what the values mean. Within the first two passes M comes before
        // B and B before C.
        QTest::newRow("M not a number") << QStringList{u"M=abc"_s} << u"M"_s << mText;
        QTest::newRow("M empty, B and C wrong: M first")
            << QStringList{u"M="_s, u"B=x"_s, u"C=y"_s} << u"M"_s << mText;
        QTest::newRow("B and C wrong: B first")
            << QStringList{u"B=55o"_s, u"C=y"_s} << u"B"_s << bText;
        QTest::newRow("C not a number") << QStringList{u"C=3O"_s} << u"C"_s << cText;
        // A zero moment would be refused too, but that check comes after all three texts have been
        // read as numbers.
        QTest::newRow("numbers before meanings: M zero, C wrong")
            << QStringList{u"M=0"_s, u"C=y"_s} << u"C"_s << cText;
        // A negative moment, thickness or cover is refused, after the numbers and in their order.
        QTest::newRow("M negative") << QStringList{u"M=-200"_s} << u"M"_s << mNegative;
        QTest::newRow("M and C negative: M first")
            << QStringList{u"M=-200"_s, u"C=-30"_s} << u"M"_s << mNegative;
        // The sign alone decides; there is no tolerance for a value this close to zero.
        QTest::newRow("cover negative") << QStringList{u"C=-1e-9"_s} << u"C"_s << cNegative;
        QTest::newRow("numbers before signs")
            << QStringList{u"M=-200"_s, u"C=x"_s} << u"C"_s << cText;
        QTest::newRow("signs before meanings: M zero, B negative")
            << QStringList{u"M=0"_s, u"B=-550"_s} << u"B"_s << bNegative;
        QTest::newRow("M zero") << QStringList{u"M=0"_s} << u"M"_s << zeroMoment;
        // Negative zero is not less than zero, so it passes the sign check and is caught as zero.
        QTest::newRow("M negative zero") << QStringList{u"M=-0"_s} << u"M"_s << zeroMoment;
        QTest::newRow("M zero before thin slab")
            << QStringList{u"M=0"_s, u"B=20"_s} << u"M"_s << zeroMoment;
        // A thickness of 20 has 20 deducted, which leaves h0 = 0; h0 must be greater than zero.
        QTest::newRow("h0 zero") << QStringList{u"B=20"_s} << u"B"_s << thin;
        QTest::newRow("thickness negative") << QStringList{u"B=-550"_s} << u"B"_s << bNegative;
        QTest::newRow("thin slab before grade")
            << QStringList{u"B=10"_s, u"Com_Con=C70"_s} << u"B"_s << thin;
        QTest::newRow("concrete grade not listed")
            << QStringList{u"Com_Con=C70"_s} << u"Com_Con"_s << concrete;
        // Grades are matched exactly, including case and blanks, unlike the numeric fields, which
        // accept surrounding blanks.
        QTest::newRow("concrete grade in lower case")
            << QStringList{u"Com_Con=c30"_s} << u"Com_Con"_s << concrete;
        QTest::newRow("concrete before reinforcement")
            << QStringList{u"Com_Con="_s, u"Com_rein=x"_s} << u"Com_Con"_s << concrete;
        QTest::newRow("reinforcement grade not listed")
            << QStringList{u"Com_rein=HRB500"_s} << u"Com_rein"_s << steel;
        QTest::newRow("reinforcement with a blank")
            << QStringList{u"Com_rein=HRB335 "_s} << u"Com_rein"_s << steel;
        // Both sizes occur in other pairs, but this combination does not, and the text is no
        // number either, so it gets the general message about the diameter.
        QTest::newRow("pair not listed") << QStringList{u"D_steel=6/10"_s} << u"D_steel"_s << bars;
        QTest::newRow("bars not a number") << QStringList{u"D_steel=φ20"_s} << u"D_steel"_s << bars;
        QTest::newRow("bar size zero") << QStringList{u"D_steel=0"_s} << u"D_steel"_s << barSize;
        QTest::newRow("bar size negative")
            << QStringList{u"D_steel=-20"_s} << u"D_steel"_s << barSize;
        // The checks on meaning go on in the order of concrete, reinforcement, bars and spacing;
        // the bad diameter hides the zero spacing.
        QTest::newRow("bars before spacing")
            << QStringList{u"D_steel=x"_s, u"Distance=0"_s} << u"D_steel"_s << bars;
        QTest::newRow("spacing not a number")
            << QStringList{u"Distance=@100"_s} << u"Distance"_s << spacingText;
        QTest::newRow("spacing empty")
            << QStringList{u"Distance="_s} << u"Distance"_s << spacingText;
        QTest::newRow("spacing zero")
            << QStringList{u"Distance=0"_s} << u"Distance"_s << spacingSize;
        QTest::newRow("spacing negative")
            << QStringList{u"Distance=-100"_s} << u"Distance"_s << spacingSize;
        // Results too large for their precision: the field farthest from 1 in magnitude takes the
        // focus.
        QTest::newRow("stress overflows") << QStringList{u"M=1e308"_s} << u"M"_s << overflow;
        // 1e39 is a valid double but exceeds the largest float, about 3.4e38.
        QTest::newRow("h0 overflows single precision")
            << QStringList{u"B=1e39"_s} << u"B"_s << overflow;
        // Reading the number succeeds, but Ate = 0.5×1000×1e308 is beyond the range of a double.
        QTest::newRow("thickness overflows double")
            << QStringList{u"B=1e308"_s} << u"B"_s << overflow;
        // The area needs the square of the diameter, and 1e400 is beyond the range of a double.
        QTest::newRow("steel area overflows")
            << QStringList{u"D_steel=1e200"_s} << u"D_steel"_s << overflow;
        // A tiny moment overflows ψ: the field farthest from 1 is the tiny one.
        QTest::newRow("tiny moment") << QStringList{u"M=1e-40"_s} << u"M"_s << tooSmall;
        // Both values are equally far from 1, so the earlier field keeps the focus.
        QTest::newRow("tie: first in field order")
            << QStringList{u"M=1e300"_s, u"D_steel=1e300"_s} << u"M"_s << overflow;
    }

    void refusals()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const CalcOutcome outcome = CalcCrackWidth(Retyped(changes));
        // One refusal even where several fields are wrong: the first failed check ends the run.
        QCOMPARE(outcome.refusal.size(), 1);
        const Message &box = outcome.refusal.front();
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.title, u"输入错误"_s);
        QCOMPARE(box.text, text);
        // The name of the field that gets the focus, so the order of the checks is tested as well
        // as the text.
        QCOMPARE(box.field, field);
        // A refused input must leave nothing that could be added to a report.
        QVERIFY(outcome.report.isEmpty());
    }

    void textsAreCopiedAsTyped()
    {
        // The typed forms differ from the defaults while their values are the same, so the texts
        // must repeat "2e2", " 30" and "1e2" as entered.
        const QStringList display =
            DisplayLines({u"M=2e2"_s, u"C= 30"_s, u"Distance=1e2"_s, u"Com_Con=C30"_s});
        QCOMPARE(display[2], u"受拉区主筋为二级钢筋，直径20mm，间距1e2mm"_s);
        QCOMPARE(display[3], u"Mk=2e2KN-m，混凝土保护层厚度：C= 30mm；板厚：550mm"_s);
        // The width equals that of the defaults, which shows that the exponent forms and the
        // leading blank were read as 200, 100 and 30.
        QCOMPARE(display[9], u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=0.08067mm"_s);
    }
};

QTEST_GUILESS_MAIN(TestCrackCalc)
#include "tst_crackcalc.moc"
