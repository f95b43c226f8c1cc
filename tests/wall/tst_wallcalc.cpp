// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/drawingid.h"
#include "wall/wallcalc.h"

#include <QFile>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the wall calculation from typed texts to the finished report and result box, and pins what
// comes out down to single characters. Inputs start as default WallInputs with a few fields
// retyped through With, go into CalcWall, and come back as one outcome: a report with a result
// text, or a list of refusal boxes. Many rows put a ratio, a rounding or a sign right at the edge
// of a rule, so a changed expectation usually means a changed rule. The metatype declarations let
// the test tables hold columns of these two types, which QFETCH reads back.
Q_DECLARE_METATYPE(BoundaryType)
Q_DECLARE_METATYPE(WallInputs)

namespace {

// Starts from the defaults and overwrites the named fields through the member pointers of
// WallFields, so a row states just what differs. A name that matches no field changes nothing, and
// the row would then run on the defaults; spell names as WallFields does.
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

// The text ends in CR LF, so split leaves an empty piece after it: "a", CR LF, "b", CR LF gives
// three pieces, of which two are lines. A text without that ending would lose its last real line
// here.
QStringList LinesOf(const QString &text)
{
    QStringList lines = text.split(u"\r\n"_s);
    lines.removeLast(); // after the final CR LF
    return lines;
}

// Opened without the Text flag, so the CR LF pairs of the data file reach the comparison
// unchanged. A file that can't be opened gives a null string, which then differs from the report.
QString TestData(const QString &name)
{
    QFile file(QFINDTESTDATA(u"data/"_s + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The ranges differ by type: 0.30 to 2.00 for A, 0.50 to 2.00 for B, 0.50 to 1.00 for C. Refusals
// are compared with these texts in full, punctuation included.
const QString kRangeA = u"您所选择的板的类型(Ly/Lx)应在0.30→2.00范围内，请重新输入！"_s;
const QString kRangeB = u"您所选择的板的类型(Ly/Lx)应在0.50→2.00范围内，请重新输入！"_s;
const QString kRangeC = u"您所选择的板的类型(Ly/Lx)应在0.50→1.00范围内，请重新输入！"_s;

} // namespace

// Qt Test first calls the slot with the suffix _data, then runs the slot of the same name once per
// row. Columns are found by name and type, so an addColumn and its QFETCH must agree in both.
class TestWallCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the tests and fixes how numbers are read and written: under zh_CN "1,000" is a
    // thousand and 1779.17 is shown as 1,779.17. Without it the expected texts would depend on the
    // machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Whole texts, byte for byte: the square type A panel, types B and C with the defaults.
    void wholeTexts_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<WallInputs>("inputs");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reportLines");
        // Ly/Lx is 5/5 = 1, inside type A's range; the other fields keep their defaults.
        const WallInputs square = With({{u"Lx"_s, u"5"_s}, {u"Ly"_s, u"5"_s}});
        QTest::newRow("A 5 x 5") << BoundaryType::A << square << u"typeA-5x5"_s << 53;
        QTest::newRow("B defaults") << BoundaryType::B << WallInputs{} << u"typeB-defaults"_s << 57;
        QTest::newRow("C defaults") << BoundaryType::C << WallInputs{} << u"typeC-defaults"_s << 54;
    }

    void wholeTexts()
    {
        QFETCH(BoundaryType, type);
        QFETCH(WallInputs, inputs);
        QFETCH(QString, name);
        QFETCH(int, reportLines);
        const CalcOutcome outcome = CalcWall(type, inputs);
        QVERIFY(outcome.accepted());
        // The name column is the stem of two data files, one for the report and one for the result
        // box.
        QCOMPARE(ReportText(outcome.report), TestData(name + u"-report.txt"_s));
        QCOMPARE(outcome.result.text, TestData(name + u"-display.txt"_s));
        // The text already equals the data file, so the count pins the file itself: one replaced
        // by a shorter or longer text fails here even if the program writes the same.
        QCOMPARE(LinesOf(ReportText(outcome.report)).size(), reportLines);
        QCOMPARE(outcome.result.title, u"计算结果"_s);
        QCOMPARE(outcome.result.icon, MessageIcon::Information);
        // The drawings stand on lines 3 and 15 in every type.
        QCOMPARE(outcome.report.at(2), ReportLine(ReportDrawing{DrawingId::LoadDiagram}));
        QCOMPARE(outcome.report.at(14), ReportLine(ReportDrawing{DrawingId::ReportPanel(type)}));
        QVERIFY(LinesOf(ReportText(outcome.report)).at(15).startsWith(u"（2）μ＝1/6 ； "_s));
    }

    // Single lines for the edge cases of each type.
    void reportLine_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<WallInputs>("inputs");
        // Counted from 1, as one reads the report; the test subtracts 1 for the index.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");

        const WallInputs square = With({{u"Lx"_s, u"5"_s}, {u"Ly"_s, u"5"_s}});
        QTest::newRow("A ratio") << BoundaryType::A << square << 14 << u"LDy/LDx=1.000"_s;
        // 0.00530 × 1,779.17 = 9.4296, shown as 9.430. The factor of a thousand and more carries
        // the group separator inside the product.
        QTest::newRow("A grouped product")
            << BoundaryType::A << square << 29 << u"MU0Gxz2=-0.00530×1,779.17=-9.430KN-m"_s;
        // General form drops trailing zeros, so the pressure reads 50 and not 50.00.
        QTest::newRow("A water pressure in general form")
            << BoundaryType::A << square << 45 << u"Lx=5m；P=50KN/m"_s;
        // Type A copies the typed span, so "6.60" keeps its zero; type B formats the shorter side
        // to three decimals instead.
        const WallInputs typed = With({{u"Lx"_s, u"6.60"_s}});
        QTest::newRow("A span as typed")
            << BoundaryType::A << typed << 13 << u"LDx=6.60m；LDy=9.8m"_s;
        QTest::newRow("A span as typed, water")
            << BoundaryType::A << typed << 45 << u"Lx=6.60m；P=50KN/m"_s;
        // 6.6 × 6.6 = 43.56, and 43.56 × 10/3 = 145.200. The rounded pressure 3.33 would give
        // 145.055, so the product must be taken from the unrounded one.
        QTest::newRow("B square of the shorter side")
            << BoundaryType::B << WallInputs{} << 18
            << u"Pa×Min(LDx,LDy)U2 =Pa×43.56=145.200KN-m"_s;
        QTest::newRow("B shorter side")
            << BoundaryType::B << WallInputs{} << 50 << u"Min(Lx,Ly)=6.600m；P=50KN/m"_s;
        // Both texts read as 6, and the three-decimal format shows 6.000 whether "6" or "6.000"
        // was typed.
        QTest::newRow("B shorter side is Ly on a tie")
            << BoundaryType::B << With({{u"Lx"_s, u"6"_s}, {u"Ly"_s, u"6.000"_s}}) << 50
            << u"Min(Lx,Ly)=6.000m；P=50KN/m"_s;
        // Ly/Lx is 6.6/9.8 = 0.673, which type B accepts and type C refuses, so the case with the
        // shorter Ly is tested here.
        QTest::newRow("B shorter side is Ly")
            << BoundaryType::B << With({{u"Lx"_s, u"9.8"_s}, {u"Ly"_s, u"6.6"_s}}) << 50
            << u"Min(Lx,Ly)=6.600m；P=50KN/m"_s;
        // Leading numbers would read both as 1 and take Ly.
        QTest::newRow("B shorter side as the locale reads it")
            << BoundaryType::B << With({{u"Lx"_s, u"1,000"_s}, {u"Ly"_s, u"1,200"_s}}) << 50
            << u"Min(Lx,Ly)=1,000.000m；P=50KN/m"_s;
        // 6.6666 to three decimals is 6.667; unlike in type A, the typed digits are not copied.
        QTest::newRow("B side rounded to three decimals")
            << BoundaryType::B << With({{u"Lx"_s, u"6.6666"_s}}) << 50
            << u"Min(Lx,Ly)=6.667m；P=50KN/m"_s;
        // A negative coefficient times a zero load must show as 0.000, without a minus sign.
        QTest::newRow("B no water") << BoundaryType::B << With({{u"Hw"_s, u"0"_s}}) << 56
                                    << u"MU0Dx水=-0.03844×0.00=0.000KN-m"_s;
        // The added part is 61.566 - 58.945 = 2.621, a sixth of MDy.
        QTest::newRow("B Poisson conversion from the rounded moments")
            << BoundaryType::B << WallInputs{} << 43 << u"MDx'=58.945+1/6×MDy=61.566KN-m"_s;
        // Moments of a thousand and more carry the group separator and are read back.
        QTest::newRow("B grouped moments read back")
            << BoundaryType::B << With({{u"Q"_s, u"10,000"_s}}) << 43
            << u"MDx'=5,275.115+1/6×MDy=5,480.813KN-m"_s;
        QTest::newRow("C load labels")
            << BoundaryType::C << WallInputs{} << 10 << u"水侧压力：Pw=γw×HD2=50.00KN/mU2"_s;
        // The second part is -0.04194 × 3,100.02 = -130.015, and -8.278 - 130.015 = -138.293. The
        // label and the "+-" before a negative part belong to the expected text and must not be
        // tidied.
        QTest::newRow("C both parts and the once-rounded sum")
            << BoundaryType::C << WallInputs{} << 39
            << u"MU0Dy(下边)=MU0Dy1+MU0Dy22=-8.278+-130.015=-138.293KN-m"_s;
        QTest::newRow("C shorter side")
            << BoundaryType::C << WallInputs{} << 47 << u"Min(Lx,Ly)=6.600m；P=50KN/m"_s;
        // Without water the span stays and the pressure is written as 0, again in general form.
        QTest::newRow("C no water") << BoundaryType::C << With({{u"Hw"_s, u"0"_s}}) << 47
                                    << u"Min(Lx,Ly)=6.600m；P=0KN/m"_s;
        // An exponent is read as the number it stands for and copied as typed.
        QTest::newRow("exponent input") << BoundaryType::A << With({{u"Q"_s, u"1e1"_s}}) << 9
                                        << u"地面活荷载侧压力：Pa=q×tgU2(45°－φ/2)=3.33KN/mU2；"_s;
    }

    // Compares one line per row, so a failure names the edge case and not a whole report.
    // Acceptance is checked first because a refusal has no report lines to index.
    void reportLine()
    {
        QFETCH(BoundaryType, type);
        QFETCH(WallInputs, inputs);
        QFETCH(int, line);
        QFETCH(QString, expected);
        const CalcOutcome outcome = CalcWall(type, inputs);
        QVERIFY(outcome.accepted());
        QCOMPARE(LinesOf(ReportText(outcome.report)).at(line - 1), expected);
    }

    void upperAndLowerEdgesShareTheUniformPart()
    {
        const QStringList lines = LinesOf(ReportText(CalcWall(BoundaryType::C, {}).report));
        QCOMPARE(lines.at(37), u"MU0Dy(上边)=MU0Dy1+MU0Dy2=-8.278+-46.717=-54.995KN-m"_s);
        QCOMPARE(LinesOf(CalcWall(BoundaryType::C, {}).result.text).at(5), u"M0y1=-54.995KN-m"_s);
    }

    // Two calls in a row must agree, so nothing may carry over from one calculation to the next.
    // The reports are compared as lists of lines, drawings included.
    void sameInputsSameTexts()
    {
        for (BoundaryType type : {BoundaryType::A, BoundaryType::B, BoundaryType::C}) {
            const CalcOutcome first = CalcWall(type, {});
            const CalcOutcome second = CalcWall(type, {});
            QCOMPARE(first.report, second.report);
            QCOMPARE(first.result.text, second.result.text);
        }
    }

    // The boxes in the order they are shown and the field that gets the focus.
    void refusal_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<WallInputs>("inputs");
        // One entry per box, in the order shown; an empty name stands for a range refusal, which
        // belongs to no single field.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("firstText");

        // Clears the fields by walking WallFields, so a field added there is emptied here as well.
        WallInputs empty;
        for (const InputField<WallInputs> &field : WallFields())
            empty.*field.text = QString();
        // The check ends after Lx, so seven boxes; the unit weight comes before the friction angle.
        QTest::newRow("all empty")
            << BoundaryType::A << empty
            << QStringList{u"ZD"_s, u"JD"_s, u"ZD1"_s, u"Q"_s, u"H1"_s, u"H2"_s, u"Lx"_s}
            << QStringList(7, u"输入错误"_s) << u"土的重度应为数字,请检查输入是否有误！"_s;
        // Lx is a number, so the check goes on and names both later fields. The Chinese numeral 五
        // is not read as a number.
        QTest::newRow("Ly and Hw")
            << BoundaryType::B << With({{u"Ly"_s, u"x"_s}, {u"Hw"_s, u"五"_s}})
            << QStringList{u"Ly"_s, u"Hw"_s} << QStringList(2, u"输入错误"_s)
            << u"Ly应为数字,请检查输入是否有误！"_s;
        // "6,6" is no valid grouping and is not taken for 6.6 or 66. The check stops at Lx, so the
        // empty Ly and Hw get no box.
        QTest::newRow("Lx ends the check")
            << BoundaryType::C << With({{u"Lx"_s, u"6,6"_s}, {u"Ly"_s, u""_s}, {u"Hw"_s, u""_s}})
            << QStringList{u"Lx"_s} << QStringList{u"输入错误"_s}
            << u"Lx应为数字,请检查输入是否有误！"_s;
        // A text of blanks alone counts as no number, not as zero.
        QTest::newRow("water depth")
            << BoundaryType::A << With({{u"Hw"_s, u" "_s}}) << QStringList{u"Hw"_s}
            << QStringList{u"输入错误"_s} << u"水位高度应为数字,请检查输入是否有误！"_s;
        // A span that is not a number skips the range check: the validation names it.
        QTest::newRow("no range check without numbers")
            << BoundaryType::A << With({{u"Lx"_s, u"abc"_s}, {u"Ly"_s, u"0"_s}})
            << QStringList{u"Lx"_s} << QStringList{u"输入错误"_s}
            << u"Lx应为数字,请检查输入是否有误！"_s;
        // The range check comes before the validation of the other fields.
        QTest::newRow("range before validation")
            << BoundaryType::A << With({{u"Ly"_s, u"20"_s}, {u"ZD"_s, u"x"_s}})
            << QStringList{QString()} << QStringList{u"超出范围"_s} << kRangeA;
        // The ratio 2.00001 differs from the end in the fifth decimal and is refused; 2.000004
        // rounds to 2.00000 and is accepted in rangeEndsAccepted.
        QTest::newRow("A above 2.00")
            << BoundaryType::A << With({{u"Lx"_s, u"1"_s}, {u"Ly"_s, u"2.00001"_s}})
            << QStringList{QString()} << QStringList{u"超出范围"_s} << kRangeA;
        // Zero is neither a wrong number nor negative, so it gets as far as the ratio, where it is
        // the divisor; the answer must be the range box.
        QTest::newRow("A zero span")
            << BoundaryType::A << With({{u"Lx"_s, u"0"_s}}) << QStringList{QString()}
            << QStringList{u"超出范围"_s} << kRangeA;
        // 0/0 is not a number and compares false with both ends of the range, so a plain "below or
        // above" test would let it through.
        QTest::newRow("A both zero")
            << BoundaryType::A << With({{u"Lx"_s, u"0"_s}, {u"Ly"_s, u"0"_s}})
            << QStringList{QString()} << QStringList{u"超出范围"_s} << kRangeA;
        // 4.9/10 = 0.49, accepted by type A, whose range starts at 0.30, but not by B.
        QTest::newRow("B below 0.50")
            << BoundaryType::B << With({{u"Lx"_s, u"10"_s}, {u"Ly"_s, u"4.9"_s}})
            << QStringList{QString()} << QStringList{u"超出范围"_s} << kRangeB;
        QTest::newRow("B above 2.00")
            << BoundaryType::B << With({{u"Lx"_s, u"1"_s}, {u"Ly"_s, u"2.00001"_s}})
            << QStringList{QString()} << QStringList{u"超出范围"_s} << kRangeB;
        // Here the zero is the dividend, so the ratio is 0 and lies below 0.50.
        QTest::newRow("B zero span")
            << BoundaryType::B << With({{u"Ly"_s, u"0"_s}}) << QStringList{QString()}
            << QStringList{u"超出范围"_s} << kRangeB;
        // Type C tests Lx/Ly: Ly/Lx 0.67347 is refused although its message names Ly/Lx.
        QTest::newRow("C wide panel")
            << BoundaryType::C << With({{u"Lx"_s, u"9.8"_s}, {u"Ly"_s, u"6.6"_s}})
            << QStringList{QString()} << QStringList{u"超出范围"_s} << kRangeC;
        // Lx/Ly is 0.499996 and rounds to 0.50000, inside the range, but Ly/Lx is 2.000016 and
        // rounds to 2.00002, outside 2.00. The panel is refused, so one ratio rounding into the
        // range is not enough.
        QTest::newRow("C ratios round apart")
            << BoundaryType::C << With({{u"Lx"_s, u"4.99996"_s}, {u"Ly"_s, u"10"_s}})
            << QStringList{QString()} << QStringList{u"超出范围"_s} << kRangeC;
        // Values out of their physical range, each named, after the numbers and in the order of
        // the validation; the friction angle first.
        const QString angle = u"内摩擦角应在0°至90°之间,请检查输入是否有误！"_s;
        // The tangent in the pressure formula is finite for 1000° too, so the overflow check alone
        // would not catch this angle.
        QTest::newRow("φ far above 90")
            << BoundaryType::A << With({{u"JD"_s, u"1000"_s}}) << QStringList{u"JD"_s}
            << QStringList{u"输入错误"_s} << angle;
        // The upper end is excluded: 90 is refused, while 89.99 is accepted in
        // valuesAtTheirLimitsAccepted.
        QTest::newRow("φ 90") << BoundaryType::B << With({{u"JD"_s, u"90"_s}})
                              << QStringList{u"JD"_s} << QStringList{u"输入错误"_s} << angle;
        // Zero itself is accepted, so the smallest step below it is what must be named.
        QTest::newRow("φ negative") << BoundaryType::C << With({{u"JD"_s, u"-0.5"_s}})
                                    << QStringList{u"JD"_s} << QStringList{u"输入错误"_s} << angle;
        // The wording for H2 differs from that for the unit weight below; keep both as they are.
        QTest::newRow("H2 negative")
            << BoundaryType::A << With({{u"H2"_s, u"-5"_s}}) << QStringList{u"H2"_s}
            << QStringList{u"输入错误"_s} << u"H2的数值不能为负,请检查输入是否有误！"_s;
        // Unlike the check for numbers, this one does not stop at Lx: Ly and Hw follow it, which
        // makes nine boxes. JD leads here, where ZD leads among the texts that are no numbers.
        QTest::newRow("every value out of range")
            << BoundaryType::A
            << With({{u"JD"_s, u"-30"_s},
                     {u"ZD"_s, u"-18"_s},
                     {u"ZD1"_s, u"-19.1"_s},
                     {u"Q"_s, u"-10"_s},
                     {u"H1"_s, u"-1"_s},
                     {u"H2"_s, u"-5"_s},
                     {u"Hw"_s, u"-5"_s},
                     {u"Lx"_s, u"-6.6"_s},
                     {u"Ly"_s, u"-9.8"_s}})
            << QStringList{u"JD"_s, u"ZD"_s, u"ZD1"_s, u"Q"_s, u"H1"_s,
                           u"H2"_s, u"Lx"_s, u"Ly"_s,  u"Hw"_s}
            << QStringList(9, u"输入错误"_s) << angle;
        QTest::newRow("soil weight negative")
            << BoundaryType::B << With({{u"ZD"_s, u"-18"_s}}) << QStringList{u"ZD"_s}
            << QStringList{u"输入错误"_s} << u"土的重度不能为负,请检查输入是否有误！"_s;
        // A negative span is named, not taken for a side ratio out of range.
        QTest::newRow("negative spans")
            << BoundaryType::A << With({{u"Lx"_s, u"-5"_s}, {u"Ly"_s, u"-5"_s}})
            << QStringList{u"Lx"_s, u"Ly"_s} << QStringList(2, u"输入错误"_s)
            << u"Lx不能为负,请检查输入是否有误！"_s;
        // The ratio would be negative and out of range, yet the box names Ly and not the range.
        QTest::newRow("one negative span")
            << BoundaryType::C << With({{u"Ly"_s, u"-9.8"_s}}) << QStringList{u"Ly"_s}
            << QStringList{u"输入错误"_s} << u"Ly不能为负,请检查输入是否有误！"_s;
        // The angle 1000 gets no box as long as some text is not a number; the value check waits
        // for the number check.
        QTest::newRow("numbers before values")
            << BoundaryType::A << With({{u"JD"_s, u"1000"_s}, {u"Hw"_s, u"x"_s}})
            << QStringList{u"Hw"_s} << QStringList{u"输入错误"_s}
            << u"水位高度应为数字,请检查输入是否有误！"_s;
        // A third of 1.1e39, the pressure at 30°, is 3.67e38, just above the largest
        // single-precision number, about 3.4e38.
        QTest::newRow("overflow of single precision")
            << BoundaryType::A << With({{u"Q"_s, u"1.1e39"_s}}) << QStringList{u"Q"_s}
            << QStringList{u"输入错误"_s} << u"输入的数值过大，计算结果溢出,请检查输入是否有误！"_s;
        // 1e308 can still be read as a double, but a third of it times 43.56 is about 1.5e309,
        // past the limit of about 1.8e308.
        QTest::newRow("overflow of double precision")
            << BoundaryType::B << With({{u"Q"_s, u"1e308"_s}}) << QStringList{u"Q"_s}
            << QStringList{u"输入错误"_s} << u"输入的数值过大，计算结果溢出,请检查输入是否有误！"_s;
        // Lx/Ly is 0.667, so the range check passes; the square of 1e200 then no longer fits a
        // double. The box sends the focus to Ly.
        QTest::newRow("overflow of the squared span")
            << BoundaryType::C << With({{u"Lx"_s, u"1e200"_s}, {u"Ly"_s, u"1.5e200"_s}})
            << QStringList{u"Ly"_s} << QStringList{u"输入错误"_s}
            << u"输入的数值过大，计算结果溢出,请检查输入是否有误！"_s;
    }

    // Gathers the boxes into lists and compares them whole, so a missing, extra or reordered box
    // fails. The first text stands for the wording of the row.
    void refusal()
    {
        QFETCH(BoundaryType, type);
        QFETCH(WallInputs, inputs);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, titles);
        QFETCH(QString, firstText);
        const CalcOutcome outcome = CalcWall(type, inputs);
        QVERIFY(!outcome.accepted());
        QStringList actualFields, actualTitles;
        for (const Message &box : outcome.refusal) {
            actualFields.append(box.field);
            actualTitles.append(box.title);
            QCOMPARE(box.icon, MessageIcon::Error);
        }
        QCOMPARE(actualFields, fields);
        QCOMPARE(actualTitles, titles);
        QCOMPARE(outcome.refusal.front().text, firstText);
        // A refused calculation must leave no partial report behind.
        QVERIFY(outcome.report.isEmpty());
    }

    void rangeEndsAccepted_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<QString>("lx");
        QTest::addColumn<QString>("ly");
        QTest::newRow("A 2.00") << BoundaryType::A << u"5"_s << u"10"_s;
        QTest::newRow("A 0.30") << BoundaryType::A << u"10"_s << u"3"_s;
        // The ratio is compared after rounding to five decimals, so 2.000004 counts as 2.00000.
        QTest::newRow("A rounds to 2.00000") << BoundaryType::A << u"1"_s << u"2.000004"_s;
        QTest::newRow("B 0.50") << BoundaryType::B << u"10"_s << u"5"_s;
        QTest::newRow("B 2.00") << BoundaryType::B << u"5"_s << u"10"_s;
        // The square panel is type C's upper end, 4/4 = 1.00.
        QTest::newRow("C 1.00") << BoundaryType::C << u"4"_s << u"4"_s;
        // The lower end, taken as Lx/Ly: 5/10 = 0.50.
        QTest::newRow("C 0.50") << BoundaryType::C << u"5"_s << u"10"_s;
    }

    // Zero keeps its answer, and so do the ends of the friction angle's range.
    void valuesAtTheirLimitsAccepted_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<WallInputs>("inputs");
        QTest::newRow("φ 0") << BoundaryType::A << With({{u"JD"_s, u"0"_s}});
        // The factor tan²(45° - φ/2) is almost zero here but still positive.
        QTest::newRow("φ just below 90") << BoundaryType::B << With({{u"JD"_s, u"89.99"_s}});
        QTest::newRow("no live load") << BoundaryType::C << With({{u"Q"_s, u"0"_s}});
        QTest::newRow("groundwater at the surface") << BoundaryType::A << With({{u"H1"_s, u"0"_s}});
        QTest::newRow("groundwater at the bottom") << BoundaryType::B << With({{u"H2"_s, u"0"_s}});
        QTest::newRow("empty tank") << BoundaryType::C << With({{u"Hw"_s, u"0"_s}});
        // "-0" is not less than zero, so the check for negative values must let it pass.
        QTest::newRow("negative zero") << BoundaryType::A << With({{u"ZD"_s, u"-0"_s}});
    }

    void valuesAtTheirLimitsAccepted()
    {
        QFETCH(BoundaryType, type);
        QFETCH(WallInputs, inputs);
        const CalcOutcome outcome = CalcWall(type, inputs);
        // value(0) gives a default message when the list is empty, so building the failure text is
        // fine for an accepted outcome too.
        QVERIFY2(outcome.accepted(), qPrintable(outcome.refusal.value(0).text));
        QVERIFY(!outcome.report.isEmpty());
    }

    void rangeEndsAccepted()
    {
        QFETCH(BoundaryType, type);
        QFETCH(QString, lx);
        QFETCH(QString, ly);
        // The water at most as high as the wall.
        QVERIFY(CalcWall(type, With({{u"Lx"_s, lx}, {u"Ly"_s, ly}, {u"Hw"_s, ly}})).accepted());
    }

    // Only Lx and Ly matter to the range check; no other text of the type is refused there, nor a
    // span that the calculation's checks name.
    void rangeCheckNeedsNumbers()
    {
        // A false result means the range check has nothing to say, not that the input is valid.
        QVERIFY(!WallRangeCheck(BoundaryType::A, With({{u"Lx"_s, u""_s}})));
        QVERIFY(!WallRangeCheck(BoundaryType::C, With({{u"Ly"_s, u"x"_s}})));
        QVERIFY(!WallRangeCheck(BoundaryType::A, With({{u"Lx"_s, u"-5"_s}})));
        // 9.8/6.6 = 1.485 is above type C's 1.00, so here a refusal comes back.
        QVERIFY(WallRangeCheck(BoundaryType::C, With({{u"Lx"_s, u"9.8"_s}, {u"Ly"_s, u"6.6"_s}})));
    }

    // No text of the program shows inf or nan, whatever the inputs.
    void noTextShowsInfinityOrNan()
    {
        for (BoundaryType type : {BoundaryType::A, BoundaryType::B, BoundaryType::C}) {
            // Values on both sides of the limits: 3e38 still fits single precision and 1e300 does
            // not, and 1e154 squared just fits a double.
            for (const char *huge : {"1e38", "3e38", "1e154", "1e300", "-1e308"}) {
                for (const char *field : {"Q", "ZD", "H2", "Hw"}) {
                    const CalcOutcome outcome = CalcWall(
                        type, With({{QString::fromLatin1(field), QString::fromLatin1(huge)}}));
                    // Acceptance is left open on purpose of the check: a refusal has an empty
                    // report, and an accepted input must show finite numbers throughout.
                    const QString all = ReportText(outcome.report) + outcome.result.text;
                    // These loops have no row names, so the failure text names the field and the
                    // value.
                    QVERIFY2(!all.contains(u"inf"_s, Qt::CaseInsensitive) &&
                                 !all.contains(u"nan"_s, Qt::CaseInsensitive),
                             qPrintable(QString::fromLatin1(field) + u" "_s +
                                        QString::fromLatin1(huge)));
                }
            }
        }
    }
};

// Supplies a main with QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestWallCalculation)
#include "tst_wallcalc.moc"
