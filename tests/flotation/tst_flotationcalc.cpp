// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flotation/flotationcalc.h"
#include "tests/kernel/reportparagraphs.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the flotation calculation from the seven typed texts through to the factor, the wording
// of the result box and the report, and the refusals. Most tests come in pairs: a slot ending in
// _data fills a table and the slot of the same name runs once for each row, with Inputs turning a
// row's texts into the calculation's inputs. Expected texts are compared literally, so a change of
// wording, rounding or order of checks in the calculation has to be repeated here. The last test
// pins the field names and default texts that the other rows rely on.
Q_DECLARE_METATYPE(FactorAgainstLimit)

namespace {

// The texts go in by position: A, G1 to G5, then H. All seven have the same type, so reordering
// the members of FlotationInputs would still compile and quietly hand each text to the wrong
// field.
FlotationInputs Inputs(const QStringList &texts)
{
    // Active only in builds that keep Q_ASSERT, so each new row must itself bring exactly seven
    // texts.
    Q_ASSERT(texts.size() == 7);
    return {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
}

// The verdict line closes the four lines compared in workedExamples. It is expected for a factor
// equal to the limit as well as for one above it.
const QString kSafe = u"∨∨∨∨抗浮安全系数满足抗浮要求！"_s;
const QString kUnsafe = u"××××抗浮安全系数不满足抗浮要求！"_s;

} // namespace

class TestFlotationCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this once before the other slots. A fixed default locale keeps the reading and
    // writing of numbers from depending on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void defaultsGiveTheWholeTexts()
    {
        // With nothing typed the member defaults are used: F=100×5×10=5000,
        // ΣG=5000+2000+3×500=8500, so Kf=8500/5000=1.7.
        const CalcOutcome outcome = CalcFlotation(FlotationInputs{});
        QVERIFY(outcome.accepted());
        QCOMPARE(outcome.result.icon, MessageIcon::Question);
        QCOMPARE(outcome.result.title, u"计算结果"_s);
        QCOMPARE(outcome.result.field, QString());
        QCOMPARE(outcome.result.text,
                 u"☆抗浮验算计算结果☆\r\n"
                 "底板面积A＝100m2；地下水位距底板地面的距离H=5m\r\n"
                 "底板重G1=5000KN；顶板重G2=2000KN；壁板重G3=500KN；设备总重G4=500KN；"
                 "其余杂项G5=500KN；\r\n"
                 "水的重度γw=10KN/m3\r\n"
                 "浮力：F=A×H×γw＝100×5×10=5000KN\r\n"
                 "抗浮力：∑G＝G1+G2+G3+G4+G5=5000+2000+500+500+500=8500KN\r\n"
                 "抗浮安全系数：Kf= ∑G/F=8500/5000=1.700>1.05\r\n"
                 "∨∨∨∨抗浮安全系数满足抗浮要求！\r\n\r\n"_s);
        // The same lines as in the box, except that the report's text has U before an exponent and
        // D before the index of γ: mU2 and γDw here, m2 and γw there.
        QCOMPARE(ReportText(outcome.report),
                 u"☆抗浮验算计算结果☆\r\n"
                 "底板面积A＝100mU2；地下水位距底板地面的距离H=5m\r\n"
                 "底板重G1=5000KN；顶板重G2=2000KN；壁板重G3=500KN；设备总重G4=500KN；"
                 "其余杂项G5=500KN；\r\n"
                 "水的重度γDw=10KN/mU3\r\n"
                 "浮力：F=A×H×γDw＝100×5×10=5000KN\r\n"
                 "抗浮力：∑G＝G1+G2+G3+G4+G5=5000+2000+500+500+500=8500KN\r\n"
                 "抗浮安全系数：Kf= ∑G/F=8500/5000=1.700>1.05\r\n"
                 "∨∨∨∨抗浮安全系数满足抗浮要求！\r\n\r\n"_s);
    }

    // Lines 5 to 8 of the result box.
    void workedExamples_data()
    {
        QTest::addColumn<QStringList>("texts"); // A, G1 … G5, H as typed
        QTest::addColumn<QStringList>("lines");

        // Equality holds only if both sides are in the same precision: 1.05 as a float is about
        // 1.04999995, so comparing it with a double 1.05 would turn this row into "<" and the
        // unsafe verdict.
        QTest::newRow("ΣG 5250: Kf equals 1.05 in single precision")
            << QStringList{u"100"_s, u"1750"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s}
            << QStringList{u"浮力：F=A×H×γw＝100×5×10=5000KN"_s,
                           u"抗浮力：∑G＝G1+G2+G3+G4+G5=1750+2000+500+500+500=5250KN"_s,
                           u"抗浮安全系数：Kf= ∑G/F=5250/5000=1.050=1.05"_s, kSafe};
        // 5249/5000=1.0498 rounds to 1.050 for display, yet the sign and the verdict follow the
        // unrounded value. Comparing the displayed text instead would wrongly give "=".
        QTest::newRow("ΣG 5249: 1.0498 shown 1.050, compared unrounded")
            << QStringList{u"100"_s, u"1749"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s}
            << QStringList{u"浮力：F=A×H×γw＝100×5×10=5000KN"_s,
                           u"抗浮力：∑G＝G1+G2+G3+G4+G5=1749+2000+500+500+500=5249KN"_s,
                           u"抗浮安全系数：Kf= ∑G/F=5249/5000=1.050<1.05"_s, kUnsafe};
        // In float, 12.5×4.8 rounds to 60.0000038, and times 10 to 600.000061, shown as 600.0001.
        // The order of the factors matters: taking 4.8×10 first would give exactly 600. The
        // weights show that a group separator, an exponent, a leading blank and a negative zero
        // are all accepted as numbers and copied unchanged into the sum.
        QTest::newRow("weights repeated as typed; F in single-precision arithmetic")
            << QStringList{u"12.5"_s, u"1,000"_s, u"2e3"_s, u" 500"_s, u"0.1"_s, u"-0"_s, u"4.8"_s}
            << QStringList{u"浮力：F=A×H×γw＝12.5×4.8×10=600.0001KN"_s,
                           u"抗浮力：∑G＝G1+G2+G3+G4+G5=1,000+2e3+ 500+0.1+-0=3500.1KN"_s,
                           u"抗浮安全系数：Kf= ∑G/F=3500.1/600.0001=5.833>1.05"_s, kSafe};
        // Weights of zero are accepted, unlike a zero A or H. The factor comes to 1.000, below the
        // limit, so the verdict is the unsafe one.
        QTest::newRow("single-precision sums")
            << QStringList{u"0.3"_s, u"0.1"_s, u"0.2"_s, u"0"_s, u"0"_s, u"0"_s, u"0.1"_s}
            << QStringList{u"浮力：F=A×H×γw＝0.3×0.1×10=0.3KN"_s,
                           u"抗浮力：∑G＝G1+G2+G3+G4+G5=0.1+0.2+0+0+0=0.3KN"_s,
                           u"抗浮安全系数：Kf= ∑G/F=0.3/0.3=1.000<1.05"_s, kUnsafe};
    }

    void workedExamples()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, lines);
        const CalcOutcome outcome = CalcFlotation(Inputs(texts));
        QVERIFY(outcome.accepted());
        const QStringList display = outcome.result.text.split(u"\r\n"_s);
        // Eight lines of text, plus two empty strings because the text ends with two line breaks.
        QCOMPARE(display.size(), 10);
        // Counted from zero, entries 4 to 7 are buoyancy, total weight, factor and verdict.
        QCOMPARE(display.mid(4, 4), lines);
        // The buoyancy line is left out here because the report writes γDw where the box has γw;
        // the other three lines are the same in both.
        QCOMPARE(ReportText(outcome.report).split(u"\r\n"_s).mid(5, 3), lines.mid(1));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");

        const QString overflow = u"输入的数值过大，计算结果溢出,请检查输入是否有误！"_s;
        const QStringList wrong(7, u"x"_s);
        // In the order of the texts in a row, so that one index picks the text, the control's name
        // and the message. GB2 really is spelled with a capital B.
        const QStringList fields{u"Areas"_s, u"Gb1"_s, u"GB2"_s, u"Gb3"_s,
                                 u"Gb4"_s,   u"Gb5"_s, u"H"_s};
        const QStringList messages{u"底板面积应为数字,请检查输入是否有误！"_s,
                                   u"底板重应为数字,请检查输入是否有误！"_s,
                                   u"顶板重应为数字,请检查输入是否有误！"_s,
                                   u"壁板重应为数字,请检查输入是否有误！"_s,
                                   u"设备总重应为数字,请检查输入是否有误！"_s,
                                   u"其余杂项总重应为数字,请检查输入是否有误！"_s,
                                   u"水位距底板底面高度应为数字,请检查输入是否有误！"_s};
        // Field i and every later field wrong: the check stops at field i.
        for (int i = 0; i < 7; ++i) {
            // For i=2 the row is 100, 5000, x, x, x, x, x, and the refusal must name GB2, the
            // first wrong field, and no later one.
            QStringList texts =
                QStringList{u"100"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s}
                    .first(i) +
                wrong.mid(i);
            QTest::addRow("%s first not a number", qPrintable(fields[i]))
                << texts << fields[i] << messages[i];
        }
        QTest::newRow("empty H") << QStringList{u"100"_s, u"5000"_s, u"2000"_s, u"500"_s,
                                                u"500"_s, u"500"_s,  u""_s}
                                 << u"H"_s << messages[6];
        const QString zeroArea = u"底板面积不能为零,请检查输入是否有误！"_s;
        const QString zeroHeight = u"水位距底板底面高度不能为零,请检查输入是否有误！"_s;
        QTest::newRow("A zero") << QStringList{u"0"_s,   u"5000"_s, u"2000"_s, u"500"_s,
                                               u"500"_s, u"500"_s,  u"5"_s}
                                << u"Areas"_s << zeroArea;
        QTest::newRow("H zero") << QStringList{u"100"_s, u"5000"_s, u"2000"_s, u"500"_s,
                                               u"500"_s, u"500"_s,  u"0.0"_s}
                                << u"H"_s << zeroHeight;
        QTest::newRow("A and H zero: A first")
            << QStringList{u"0"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"0"_s}
            << u"Areas"_s << zeroArea;
        // A is zero and comes first, yet H is the field reported: every text is checked to be a
        // number before any is checked for zero.
        QTest::newRow("numbers before zeros")
            << QStringList{u"0"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"h"_s}
            << u"H"_s << messages[6];
        // 1e-50 is above zero as a double, but smaller than the smallest float, so it becomes 0
        // and gets the message for zero.
        QTest::newRow("A zero in single precision")
            << QStringList{u"1e-50"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s}
            << u"Areas"_s << zeroArea;
        // No value may be negative: the first negative, after the numbers, before the zeros.
        const QStringList negatives{u"底板面积不能为负,请检查输入是否有误！"_s,
                                    u"底板重不能为负,请检查输入是否有误！"_s,
                                    u"顶板重不能为负,请检查输入是否有误！"_s,
                                    u"壁板重不能为负,请检查输入是否有误！"_s,
                                    u"设备总重不能为负,请检查输入是否有误！"_s,
                                    u"其余杂项总重不能为负,请检查输入是否有误！"_s,
                                    u"水位距底板底面高度不能为负,请检查输入是否有误！"_s};
        for (int i = 0; i < 7; ++i) {
            QStringList texts{u"100"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s};
            texts[i] = u"-"_s + texts[i];
            // Puts a second error in the row to prove the order: with A=-100 and H=0 the sign of A
            // is reported. For i=6 the height is itself the negative text and must not be
            // overwritten.
            if (i < 6)
                texts[6] = u"0"_s; // a zero height is told only after the signs
            QTest::addRow("%s negative", qPrintable(fields[i]))
                << texts << fields[i] << negatives[i];
        }
        QTest::newRow("numbers before signs")
            << QStringList{u"-100"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"x"_s}
            << u"H"_s << messages[6];
        // Negative zero is not less than zero, so it passes the sign check and is caught by the
        // check for zero.
        QTest::newRow("negative zero is zero")
            << QStringList{u"-0"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s}
            << u"Areas"_s << zeroArea;
        // The largest float is about 3.4e38, so the text is a valid number that does not fit.
        QTest::newRow("A beyond single precision")
            << QStringList{u"1e39"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s}
            << u"Areas"_s << overflow;
        QTest::newRow("A in double overflow")
            << QStringList{u"1e308"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s}
            << u"Areas"_s << overflow;
        // Each weight fits a float, but 3e38+3e38=6e38 does not. Both are equally far from 1, so
        // the earlier field is blamed.
        QTest::newRow("ΣG overflows: tie, first in order")
            << QStringList{u"100"_s, u"3e38"_s, u"3e38"_s, u"500"_s, u"500"_s, u"500"_s, u"5"_s}
            << u"Gb1"_s << overflow;
        // A tiny buoyancy overflows Kf: the field farthest from 1 is a tiny one.
        QTest::newRow("F tiny: the tiny field, first on a tie")
            << QStringList{u"1e-30"_s, u"5000"_s, u"2000"_s, u"500"_s,
                           u"500"_s,   u"500"_s,  u"1e-30"_s}
            << u"Areas"_s << u"输入的数值过小，计算结果溢出,请检查输入是否有误！"_s;
        QTest::newRow("F tiny: the tinier field")
            << QStringList{u"1e-20"_s, u"5000"_s, u"2000"_s, u"500"_s,
                           u"500"_s,   u"500"_s,  u"1e-30"_s}
            << u"H"_s << u"输入的数值过小，计算结果溢出,请检查输入是否有误！"_s;
        // 1e20×2e20=2e40 is beyond a float. H is the larger factor and is blamed although A comes
        // first, so order decides only between equals.
        QTest::newRow("F overflows: largest field")
            << QStringList{u"1e20"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s, u"2e20"_s}
            << u"H"_s << overflow;
    }

    void refusals()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const CalcOutcome outcome = CalcFlotation(Inputs(texts));
        // One box for each refusal, even when several fields are wrong.
        QCOMPARE(outcome.refusal.size(), 1);
        const Message &box = outcome.refusal.front();
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.title, u"输入错误"_s);
        QCOMPARE(box.text, text);
        QCOMPARE(box.field, field);
        // A refused calculation must leave no report lines that a caller could store.
        QVERIFY(outcome.report.isEmpty());
    }

    // Kf against 1.05, compared unrounded in single precision.
    void verdict_data()
    {
        QTest::addColumn<QString>("G1");
        QTest::addColumn<QString>("kf");
        QTest::addColumn<FactorAgainstLimit>("comparison");
        QTest::addColumn<bool>("satisfied");
        QTest::newRow("defaults") << u"5000"_s << u"1.700"_s << FactorAgainstLimit::Above << true;
        QTest::newRow("exactly 1.05")
            << u"1750"_s << u"1.050"_s << FactorAgainstLimit::Equal << true;
        QTest::newRow("shown as 1.050, below")
            << u"1749"_s << u"1.050"_s << FactorAgainstLimit::Below << false;
    }

    void verdict()
    {
        QFETCH(QString, G1);
        QFETCH(QString, kf);
        QFETCH(FactorAgainstLimit, comparison);
        QFETCH(bool, satisfied);
        FlotationInputs inputs;
        // Only G1 varies, so ΣG is G1+3500 and F stays 5000: 1750 gives 5250/5000, exactly the
        // limit.
        inputs.Gb1 = G1;
        const Computed<FlotationCheck> computed = ComputeFlotation(inputs);
        // QVERIFY leaves the test when there is no value, which the dereferences below depend on.
        QVERIFY(computed);
        // An exact comparison is sound here, since 5000 and its factors are whole numbers that a
        // float holds exactly.
        QVERIFY(computed->F == 5000);
        QCOMPARE(FormatFixed(computed->Kf, 3), kf);
        QCOMPARE(computed->comparison, comparison);
        QCOMPARE(computed->satisfied(), satisfied);
    }

    // A typed text whose blanks hold a line break is a number; the report writes the break as a
    // blank, the box shows it as typed.
    void lineBreakInATypedText()
    {
        FlotationInputs inputs;
        inputs.Gb1 = u"5000\n"_s;
        // The escape takes exactly four hex digits, so this is a paragraph separator followed by
        // 500.
        inputs.Gb5 = u"\u2029500"_s;
        const CalcOutcome plain = CalcFlotation(FlotationInputs{});
        const CalcOutcome broken = CalcFlotation(inputs);
        QVERIFY(broken.accepted());
        // A break copied into the report would split a line and raise the number of paragraphs.
        QCOMPARE(ReportParagraphs(broken.report).size(), ReportParagraphs(plain.report).size());
        QVERIFY(ReportText(broken.report).contains(u"=5000 +2000+500+500+ 500=8500KN"_s));
        QVERIFY(broken.result.text.contains(u"=5000\n+2000+500+500+\u2029500=8500KN"_s));
    }

    void fieldsNameTheControlsWithTheirDefaults()
    {
        const FlotationInputs defaults;
        QStringList names;
        QStringList texts;
        for (const InputField<FlotationInputs> &f : FlotationFields()) {
            names.append(QString::fromUtf16(f.name));
            // Each field carries a pointer to its member, so this reads the default that belongs
            // to the name just added.
            texts.append(defaults.*f.text);
        }
        // These names are also what a refusal gives as its field, and the lookup of a control by
        // name is case-sensitive.
        QCOMPARE(names, (QStringList{u"Areas"_s, u"Gb1"_s, u"GB2"_s, u"Gb3"_s, u"Gb4"_s, u"Gb5"_s,
                                     u"H"_s}));
        QCOMPARE(texts, (QStringList{u"100"_s, u"5000"_s, u"2000"_s, u"500"_s, u"500"_s, u"500"_s,
                                     u"5"_s}));
    }
};

// Runs without a GUI application, so the calculation under test must not need widgets or a
// display.
QTEST_GUILESS_MAIN(TestFlotationCalc)
#include "tst_flotationcalc.moc"
