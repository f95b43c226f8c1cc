// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bottom/bottomcalc.h"
#include "plates/coefficienttables.h"
#include "tests/kernel/reportparagraphs.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets whole input sets travel through addColumn and QFETCH, which store their values as QVariant.
// The macro belongs at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(BottomInputs)

namespace {

// Breaks at the end yield empty entries, so a text of 15 lines closed by three breaks gives 18
// entries.
QStringList Lines(const QString &text)
{
    return text.split(u"\r\n"_s);
}

} // namespace

// Checks the bottom slab's calculation through its texts: the box, the report, the refusals and
// the offer of the plate method. Many checks address a line by its index, so a line added to the
// output shifts the expectations here. The expected texts depend on the default locale, which the
// slots share.
class TestBottomCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. Parsing and formatting follow the default locale, so
    // without this the decimal and grouping signs would depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void defaultsGiveTheWholeTexts()
    {
        // The defaults are spans of 9 and 10.2 under a load of 50. Mx is 0.02298×50×9×9=93.069,
        // and the adjustment adds a sixth of the other span moment: 93.069+65.529/6=103.991. The
        // support moments M0x and M0y pass through the adjustment unchanged.
        const CalcOutcome outcome = CalcBottomSlab(BottomInputs{});
        QVERIFY(outcome.accepted());
        QCOMPARE(outcome.result.icon, MessageIcon::Information);
        QCOMPARE(outcome.result.title, u"计算结果"_s);
        QCOMPARE(outcome.result.field, QString());
        QCOMPARE(outcome.result.text, u"底板计算结果\r\n"
                                      "底板的计算类型为四边固支\r\n"
                                      "线荷载q=50KN/m；Lx=9m；Ly=10.2m\r\n"
                                      "Lx/Ly=0.882\r\n"
                                      "Min(Lx,Ly)=9m\r\n"
                                      "在矩形荷载下，查表得：\r\n"
                                      "Mx=0.02298×50×9×9=93.069KN-M\r\n"
                                      "My=0.01618×50×9×9=65.529KN-M\r\n"
                                      "M0x=-0.06014×50×9×9=-243.567KN-M\r\n"
                                      "M0y=-0.05445×50×9×9=-220.523KN-M\r\n"
                                      "调整后得：\r\n"
                                      "Mx=(93.069+65.529/6)=103.991KN-M\r\n"
                                      "My=(65.529+93.069/6)=81.041KN-M\r\n"
                                      "M0x=-243.567KN-M\r\n"
                                      "M0y=-220.523KN-M"_s);
        // The same numbers as in the box, but the names carry the report's markup tokens (LDx,
        // MU0Dx) and the text closes with three breaks.
        QCOMPARE(ReportText(outcome.report), u"底板计算结果\r\n"
                                             "底板的计算类型为四边固支\r\n"
                                             "线荷载q=50KN/m；LDx=9m；LDy=10.2m\r\n"
                                             "LDx/LDy=0.882\r\n"
                                             "Min(LDx,LDy)=9m\r\n"
                                             "在矩形荷载下，查表得：\r\n"
                                             "MDx=0.02298×50×9×9=93.069KN-M\r\n"
                                             "MDy=0.01618×50×9×9=65.529KN-M\r\n"
                                             "MU0Dx=-0.06014×50×9×9=-243.567KN-M\r\n"
                                             "MU0Dy=-0.05445×50×9×9=-220.523KN-M\r\n"
                                             "调整后得：\r\n"
                                             "MDx=(93.069+65.529/6)=103.991KN-M\r\n"
                                             "MDy=(65.529+93.069/6)=81.041KN-M\r\n"
                                             "MU0Dx=-243.567KN-M\r\n"
                                             "MU0Dy=-220.523KN-M\r\n\r\n\r\n"_s);
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("La");
        QTest::addColumn<QString>("Lb");
        QTest::addColumn<QString>("Q");
        // The ratio as displayed, to three decimals. The table lookup works with the unrounded
        // ratio, as the 0.54999 row shows.
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("shorter");
        QTest::addColumn<QStringList>("coefficients"); // Mx, My, M0x, M0y
        // The moments before the adjustment, each computed from the coefficient as written. In the
        // single precision row 0.05700×50×5.025×5.025=71.964, whereas the unrounded 0.057005 would
        // give 71.971.
        QTest::addColumn<QStringList>("moments");
        QTest::addColumn<QStringList>("converted"); // Mx', My'

        // 9/10.2=0.88235 lies between the two rows, at t=(0.88235-0.85)/0.05, about 0.647.
        QTest::newRow("defaults: rows 85 and 90")
            << u"9"_s << u"10.2"_s << u"50"_s << u"0.882"_s << u"9"_s
            << QStringList{u"0.02298"_s, u"0.01618"_s, u"-0.06014"_s, u"-0.05445"_s}
            << QStringList{u"93.069"_s, u"65.529"_s, u"-243.567"_s, u"-220.523"_s}
            << QStringList{u"103.991"_s, u"81.041"_s};
        // 6/10 meets a row exactly, so its coefficients appear unchanged: 0.03670×50×6×6=66.060,
        // then 66.060+13.680/6=68.340.
        QTest::newRow("exact row 60")
            << u"6"_s << u"10"_s << u"50"_s << u"0.600"_s << u"6"_s
            << QStringList{u"0.03670"_s, u"0.00760"_s, u"-0.07930"_s, u"-0.05710"_s}
            << QStringList{u"66.060"_s, u"13.680"_s, u"-142.740"_s, u"-102.780"_s}
            << QStringList{u"68.340"_s, u"24.690"_s};
        // The lowest ratio the table accepts; 4.9/10 in the refusals falls just below it.
        QTest::newRow("0.5 passes, row 50")
            << u"4"_s << u"8"_s << u"50"_s << u"0.500"_s << u"4"_s
            << QStringList{u"0.04000"_s, u"0.00380"_s, u"-0.08290"_s, u"-0.05700"_s}
            << QStringList{u"32.000"_s, u"3.040"_s, u"-66.320"_s, u"-45.600"_s}
            << QStringList{u"32.507"_s, u"8.373"_s};
        // The highest accepted ratio. Both directions have equal coefficients, so both adjusted
        // moments are 22+22/6=25.667.
        QTest::newRow("square, row 100, Lmin from Ly")
            << u"5"_s << u"5"_s << u"50"_s << u"1.000"_s << u"5"_s
            << QStringList{u"0.01760"_s, u"0.01760"_s, u"-0.05130"_s, u"-0.05130"_s}
            << QStringList{u"22.000"_s, u"22.000"_s, u"-64.125"_s, u"-64.125"_s}
            << QStringList{u"25.667"_s, u"25.667"_s};
        // t=(0.57-0.55)/0.05=0.4, so Mx is 0.03850-0.4×0.00180=0.03778. M0y is the same in both
        // rows and stays at -0.05710.
        QTest::newRow("0.57: rows 55 and 60, t 0.4")
            << u"5.7"_s << u"10"_s << u"50"_s << u"0.570"_s << u"5.7"_s
            << QStringList{u"0.03778"_s, u"0.00640"_s, u"-0.08056"_s, u"-0.05710"_s}
            << QStringList{u"61.374"_s, u"10.397"_s, u"-130.870"_s, u"-92.759"_s}
            << QStringList{u"63.107"_s, u"20.626"_s};
        // Shown as 0.550 yet still interpolated from the lower pair of rows. With t=0.9998 the
        // coefficients round to those of row 55, while the moments use the span 5.4999.
        QTest::newRow("0.54999: rows 50 and 55")
            << u"5.4999"_s << u"10"_s << u"50"_s << u"0.550"_s << u"5.4999"_s
            << QStringList{u"0.03850"_s, u"0.00560"_s, u"-0.08140"_s, u"-0.05710"_s}
            << QStringList{u"58.229"_s, u"8.470"_s, u"-123.113"_s, u"-86.361"_s}
            << QStringList{u"59.641"_s, u"18.175"_s};
        // -0.057005000109… in double, -0.0570049994 in single: the M0y coefficient is written
        // from single precision.
        QTest::newRow("M0y coefficient through single precision")
            << u"5.025"_s << u"10"_s << u"50"_s << u"0.502"_s << u"5.025"_s
            << QStringList{u"0.03992"_s, u"0.00389"_s, u"-0.08283"_s, u"-0.05700"_s}
            << QStringList{u"50.400"_s, u"4.911"_s, u"-104.575"_s, u"-71.964"_s}
            << QStringList{u"51.219"_s, u"13.311"_s};
        // The load and span line copies the texts with their blanks, and the products repeat 5e1.
        // The shorter span is written from its number, hence a bare 9.
        QTest::newRow("grouped and padded texts shown as typed")
            << u" 9 "_s << u"10.2"_s << u"5e1"_s << u"0.882"_s << u"9"_s
            << QStringList{u"0.02298"_s, u"0.01618"_s, u"-0.06014"_s, u"-0.05445"_s}
            << QStringList{u"93.069"_s, u"65.529"_s, u"-243.567"_s, u"-220.523"_s}
            << QStringList{u"103.991"_s, u"81.041"_s};
    }

    void workedExamples()
    {
        QFETCH(QString, La);
        QFETCH(QString, Lb);
        QFETCH(QString, Q);
        QFETCH(QString, ratio);
        QFETCH(QString, shorter);
        QFETCH(QStringList, coefficients);
        QFETCH(QStringList, moments);
        QFETCH(QStringList, converted);

        const CalcOutcome outcome = CalcBottomSlab({La, Lb, Q});
        QVERIFY(outcome.accepted());
        const QStringList display = Lines(outcome.result.text);
        // The indices below rest on this layout: five heading lines, the table's line, four
        // moments from index 6, the adjustment's heading at 10 and four final moments from 11.
        QCOMPARE(display.size(), 15);
        QCOMPARE(display[2], u"线荷载q="_s + Q + u"KN/m；Lx="_s + La + u"m；Ly="_s + Lb + u"m"_s);
        QCOMPARE(display[3], u"Lx/Ly="_s + ratio);
        QCOMPARE(display[4], u"Min(Lx,Ly)="_s + shorter + u"m"_s);
        const QStringList labels{u"Mx="_s, u"My="_s, u"M0x="_s, u"M0y="_s};
        // The load appears as typed, the shorter span as formatted, twice because the moment grows
        // with its square.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(display[6 + i], labels[i] + coefficients[i] + u"×"_s + Q + u"×"_s + shorter +
                                         u"×"_s + shorter + u"="_s + moments[i] + u"KN-M"_s);
        // Each span moment takes a sixth of the other, so the two operands swap places in the next
        // check.
        QCOMPARE(display[11], u"Mx=("_s + moments[0] + u"+"_s + moments[1] + u"/6)="_s +
                                  converted[0] + u"KN-M"_s);
        QCOMPARE(display[12], u"My=("_s + moments[1] + u"+"_s + moments[0] + u"/6)="_s +
                                  converted[1] + u"KN-M"_s);
        QCOMPARE(display[13], u"M0x="_s + moments[2] + u"KN-M"_s);
        QCOMPARE(display[14], u"M0y="_s + moments[3] + u"KN-M"_s);

        // The report carries the same numbers under its own labels, and ends in three breaks.
        const QStringList report = Lines(ReportText(outcome.report));
        // The box's 15 lines plus three empty entries from the closing breaks.
        QCOMPARE(report.size(), 18);
        // mid(3) cuts off the box's label Mx=, leaving the part that both texts share.
        QCOMPARE(report[6], u"MDx="_s + display[6].mid(3));
        QCOMPARE(report[14], u"MU0Dy="_s + moments[3] + u"KN-M"_s);
        QVERIFY(ReportText(outcome.report).endsWith(u"KN-M\r\n\r\n\r\n"_s));
    }

    // Leading numbers would read both spans as 1 and take Ly; the shorter span is La.
    void shorterSpanAsTheLocaleReadsIt()
    {
        const CalcOutcome outcome = CalcBottomSlab({u"1,000"_s, u"1,200"_s, u"50"_s});
        QVERIFY(outcome.accepted());
        const QStringList display = outcome.result.text.split(u"\r\n"_s);
        // The spans read as 1000 and 1200, a ratio of 0.833. The shorter span is written without
        // grouping, while the moment in the next check carries grouping commas.
        QCOMPARE(display[4], u"Min(Lx,Ly)=1000m"_s);
        QCOMPARE(display[6], u"Mx=0.02543×50×1000×1000=1,271,500.000KN-M"_s);
    }

    // The range check reads the spans as the locale does, decimal comma and grouping included;
    // the range itself stays.
    void rangeCheckReadsTheSpansAsTheLocaleDoes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("La");
        QTest::addColumn<QString>("Lb");
        QTest::addColumn<QString>("ratioLine"); // empty when refused as out of range

        // 4,9 means 4.9 here, and 4.9/9=0.544 is within the range.
        QTest::newRow("decimal comma") << u"de_DE"_s << u"4,9"_s << u"9"_s << u"Lx/Ly=0,544"_s;
        // In German the point groups digits: 1000/1200=0.833. Read as decimals the ratio would be
        // the same, so the decimal comma rows are the ones that tell the two readings apart.
        QTest::newRow("grouped with points")
            << u"de_DE"_s << u"1.000"_s << u"1.200"_s << u"Lx/Ly=0,833"_s;
        QTest::newRow("grouped with commas")
            << u"zh_CN"_s << u"900"_s << u"1,000"_s << u"Lx/Ly=0.900"_s;
        // 4.9/10=0.49 is just below the lower limit.
        QTest::newRow("decimal comma below 0.5") << u"de_DE"_s << u"4,9"_s << u"10"_s << QString();
        // 1100/1000=1.1 is above the upper limit. Leading numbers alone would read 1 and 1 and let
        // it pass.
        QTest::newRow("grouped above 1") << u"zh_CN"_s << u"1,100"_s << u"1,000"_s << QString();
    }

    void rangeCheckReadsTheSpansAsTheLocaleDoes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, La);
        QFETCH(QString, Lb);
        QFETCH(QString, ratioLine);
        QLocale::setDefault(QLocale(locale));
        const CalcOutcome outcome = CalcBottomSlab({La, Lb, u"50"_s});
        // Restored right after the call and before any check can leave the function, so that a
        // failure here does not pass the German locale on to later slots.
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        // A refused row has no result text to look at; the title tells a range refusal from an
        // input error.
        if (ratioLine.isEmpty()) {
            QCOMPARE(outcome.refusal.size(), 1);
            QCOMPARE(outcome.refusal.front().title, u"超出范围"_s);
            return;
        }
        // value(0) gives a default message when the list is empty, where front() would have
        // undefined behaviour.
        QVERIFY2(outcome.accepted(), qPrintable(outcome.refusal.value(0).text));
        QCOMPARE(Lines(outcome.result.text).value(3), ratioLine);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("La");
        QTest::addColumn<QString>("Lb");
        QTest::addColumn<QString>("Q");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The input the message points to. It stays empty for a range refusal, which concerns both
        // spans together.
        QTest::addColumn<QString>("field");

        const QString input = u"输入错误"_s;
        const QString range = u"超出范围"_s;
        const QString qText = u"线荷载q的值应为数字,请检查输入是否有误！"_s;
        const QString lxText = u"Lx的值应为数字,请检查输入是否有误！"_s;
        const QString lyText = u"Ly的值应为数字,请检查输入是否有误！"_s;
        const QString rangeText = u"板的长宽比超出范围,请按单向板计算，或重新输入！"_s;
        const QString overflowText = u"输入的数值过大，计算结果溢出,请检查输入是否有误！"_s;

        // The load is tested first, then Lx, then Ly; only the first failure is shown.
        QTest::newRow("all three wrong: q first")
            << u"x"_s << u"y"_s << u""_s << input << qText << u"Q"_s;
        QTest::newRow("spans wrong: Lx first")
            << u"9m"_s << u""_s << u"50"_s << input << lxText << u"La"_s;
        // A comma followed by a single digit is no valid grouping, so the text is not a number.
        QTest::newRow("Ly wrong") << u"9"_s << u"10,2.5"_s << u"50"_s << input << lyText << u"Lb"_s;
        // The first span alone tells nothing about the ratio; the unreadable second span is
        // reported before any range is considered.
        QTest::newRow("non-numeric beats range")
            << u"20"_s << u"abc"_s << u"50"_s << input << lyText << u"Lb"_s;
        QTest::newRow("0.49") << u"4.9"_s << u"10"_s << u"50"_s << range << rangeText << QString();
        QTest::newRow("1.05") << u"10.5"_s << u"10"_s << u"50"_s << range << rangeText << QString();
        // 10/9 is refused, not turned round by swapping the spans.
        QTest::newRow("Lx longer than Ly")
            << u"10"_s << u"9"_s << u"50"_s << range << rangeText << QString();
        // This row and the next two cover the quotients 0, infinity and 0/0. They count as out of
        // range, not as input errors.
        QTest::newRow("Lx zero") << u"0"_s << u"5"_s << u"50"_s << range << rangeText << QString();
        QTest::newRow("Ly zero") << u"5"_s << u"0"_s << u"50"_s << range << rangeText << QString();
        QTest::newRow("both zero")
            << u"0"_s << u"0"_s << u"50"_s << range << rangeText << QString();
        // The leading numbers give 0.6, the converted spans 0.0006: the lookup has no row.
        QTest::newRow("leading number and conversion disagree")
            << u"0.6"_s << u"1,000"_s << u"50"_s << range << rangeText << QString();
        // Negative values, after the numbers and in their order, before the span ratio.
        QTest::newRow("q negative") << u"9"_s << u"10.2"_s << u"-50"_s << input
                                    << u"线荷载q的值不能为负,请检查输入是否有误！"_s << u"Q"_s;
        // -9/-10.2 is a positive 0.882 that the range would accept, so the signs have to be tested
        // before the ratio.
        QTest::newRow("both spans negative") << u"-9"_s << u"-10.2"_s << u"50"_s << input
                                             << u"Lx的值不能为负,请检查输入是否有误！"_s << u"La"_s;
        // The load -0 does not count as negative, so the message names Ly and not the load.
        QTest::newRow("Ly negative") << u"9"_s << u"-10.2"_s << u"-0"_s << input
                                     << u"Ly的值不能为负,请检查输入是否有误！"_s << u"Lb"_s;
        // Lx is negative and Ly unreadable: the unreadable text wins, although Lx comes earlier in
        // the window.
        QTest::newRow("numbers before signs")
            << u"-9"_s << u"x"_s << u"50"_s << input << lyText << u"Lb"_s;
        // 0.02298×1e308×81 is about 1.86e308, above the largest double of about 1.80e308. The
        // field named is the largest input.
        QTest::newRow("moment overflows")
            << u"9"_s << u"10.2"_s << u"1e308"_s << input << overflowText << u"Q"_s;
        // 1e39 fits a double but exceeds the single precision limit of about 3.4e38. Ly is named
        // because 1.1e39 is the largest of the three values.
        QTest::newRow("shorter span overflows single precision")
            << u"1e39"_s << u"1.1e39"_s << u"50"_s << input << overflowText << u"Lb"_s;
        // Three equal values and a ratio of 1, so only the window's order can decide which field
        // is named.
        QTest::newRow("tie: first in window order")
            << u"1e300"_s << u"1e300"_s << u"1e300"_s << input << overflowText << u"La"_s;
    }

    void refusals()
    {
        QFETCH(QString, La);
        QFETCH(QString, Lb);
        QFETCH(QString, Q);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, field);

        const CalcOutcome outcome = CalcBottomSlab({La, Lb, Q});
        // A refusal is a single message even when several inputs are wrong.
        QCOMPARE(outcome.refusal.size(), 1);
        const Message &box = outcome.refusal.front();
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        QCOMPARE(box.field, field);
        // A refused calculation leaves no text for the report.
        QVERIFY(outcome.report.isEmpty());
    }

    // Refused by the table's span ratio alone, a slab the plate reaches is offered the plate.
    void plateOffer_data()
    {
        QTest::addColumn<BottomInputs>("inputs");
        QTest::addColumn<bool>("offered");
        QTest::newRow("in the table") << BottomInputs{} << false;
        // 6/20=0.3 is too slender for the table but within the plate's reach.
        QTest::newRow("long slab") << BottomInputs{u"6"_s, u"20"_s, u"50"_s} << true;
        QTest::newRow("Lx longer than Ly") << BottomInputs{u"10"_s, u"9"_s, u"50"_s} << true;
        QTest::newRow("zero span") << BottomInputs{u"0"_s, u"5"_s, u"50"_s} << false;
        // 0.6/1000=0.0006: the ratio refuses it in the table, and the plate does not reach it
        // either, so there is no offer.
        QTest::newRow("beyond the plate's reach")
            << BottomInputs{u"0.6"_s, u"1,000"_s, u"50"_s} << false;
        // The span ratio alone would earn an offer, but the unreadable load is refused first.
        QTest::newRow("a wrong load first") << BottomInputs{u"6"_s, u"20"_s, u"q"_s} << false;
        QTest::newRow("overflow is no range")
            << BottomInputs{u"9"_s, u"10.2"_s, u"1e308"_s} << false;
    }

    void plateOffer()
    {
        QFETCH(BottomInputs, inputs);
        QFETCH(bool, offered);
        const CalcOutcome outcome = CalcBottomSlab(inputs);
        QCOMPARE(outcome.offer.has_value(), offered);
        if (offered) {
            QCOMPARE(*outcome.offer, PlateOffer());
            QCOMPARE(outcome.refusal.size(), 1);
            QCOMPARE(outcome.refusal.front().title, u"超出范围"_s);
            // An offer has to lead somewhere: the same inputs fail with the tables and succeed
            // with the plate.
            QVERIFY(!CalcBottomSlab(inputs, CoefficientMethod::Tables).accepted());
            QVERIFY(CalcBottomSlab(inputs, CoefficientMethod::Plate).accepted());
        }
    }

    // By plate theory: the slab's own lines, the table's line replaced by the plate's and the
    // method named before the coefficients, each written to four significant digits and taken
    // as written.
    void plateSlab_data()
    {
        QTest::addColumn<QString>("La");
        QTest::addColumn<QString>("Lb");
        // Left empty where no fixed line is expected; those rows rely on the computed comparison
        // alone.
        QTest::addColumn<QString>("Mx"); // the line of Mx in the box
        // 0.04181×50×6×6=75.258.
        QTest::newRow("long slab") << u"6"_s << u"20"_s << u"Mx=0.04181×50×6×6=75.258KN-M"_s;
        QTest::newRow("Lx the longer span") << u"20"_s << u"6"_s << QString();
        // 0.882 would be in the table, yet an explicit request for the plate must not fall back on
        // it.
        QTest::newRow("in the table, asked for the plate") << u"9"_s << u"10.2"_s << QString();
    }

    void plateSlab()
    {
        QFETCH(QString, La);
        QFETCH(QString, Lb);
        QFETCH(QString, Mx);
        const BottomInputs inputs{La, Lb, u"50"_s};
        const CalcOutcome outcome = CalcBottomSlab(inputs, CoefficientMethod::Plate);
        QVERIFY(outcome.accepted());
        // Run a second time for what the texts do not give as numbers: the count of series terms
        // and the shorter span.
        const Computed<SlabMoments> m = ComputeBottomSlab(inputs, CoefficientMethod::Plate);
        QVERIFY(m && m->plate);
        const QStringList lines = Lines(outcome.result.text);
        // The method's line takes the place of the table's line and a heading follows it, so the
        // moments begin at index 7 instead of 6.
        QCOMPARE(lines.value(5),
                 u"板理论（Ritz法）：四边固支（CCCC），μ=0，级数%1项"_s.arg(m->plate->terms));
        QCOMPARE(lines.value(6), u"在矩形荷载下，按板理论计算得："_s);
        QVERIFY(!ReportText(outcome.report).contains(u"查表"_s));
        QVERIFY(ReportText(outcome.report).contains(lines.value(5) + u"\r\n"_s + lines.value(6)));

        // The dereferenced numbers require that the spans in the data rows parse.
        const PanelColumnValues plate = PlateColumnValues(PanelTableOf(SlabCoefficientTable),
                                                          *ParseNumber(La), *ParseNumber(Lb));
        const QString lmin = FormatGeneral(m->shorterSpan);
        const QStringList names{u"Mx="_s, u"My="_s, u"M0x="_s, u"M0y="_s};
        for (qsizetype i = 0; i < 4; ++i) {
            // The coefficient is rounded to its written digits before the multiplication; the
            // unrounded value could change the last decimals of the moment.
            const Coefficient written = PlateCoefficient(plate.values[size_t(i)]);
            // The 50 repeats the load given in the inputs above.
            const double moment = written.value * 50 * m->shorterSpan * m->shorterSpan;
            QCOMPARE(lines.value(7 + i), names[i] + written.text + u"×50×"_s + lmin + u"×"_s +
                                             lmin + u"="_s + FormatFixed(moment, 3) + u"KN-M"_s);
        }
        // The loop uses the program's own plate functions, so this literal line is the check that
        // does not depend on them.
        if (!Mx.isEmpty())
            QCOMPARE(lines.value(7), Mx);
    }

    // The four moments of the result box after the adjustment, by name and value as shown.
    void shownMoments_data()
    {
        QTest::addColumn<BottomInputs>("inputs");
        QTest::addColumn<QStringList>("moments");
        QTest::newRow("defaults") << BottomInputs{}
                                  << QStringList{u"Mx=103.991"_s, u"My=81.041"_s, u"M0x=-243.567"_s,
                                                 u"M0y=-220.523"_s};
        QTest::newRow("row 0.60") << BottomInputs{u"6"_s, u"10"_s, u"50"_s}
                                  << QStringList{u"Mx=68.340"_s, u"My=24.690"_s, u"M0x=-142.740"_s,
                                                 u"M0y=-102.780"_s};
    }

    void shownMoments()
    {
        QFETCH(BottomInputs, inputs);
        QFETCH(QStringList, moments);
        const Computed<SlabMoments> computed = ComputeBottomSlab(inputs);
        QVERIFY(computed);
        QStringList written;
        for (const ShownMoment &m : computed->moments) {
            QCOMPARE(m.element, StructuralElement::BottomSlab);
            QCOMPARE(m.load, LoadCase::SlabLoad);
            // The stored value must equal its own text read back, with no tolerance: 103.991, not
            // the longer sum behind it. A text that does not parse also fails, as an empty
            // optional equals no number.
            QVERIFY(m.value.value == ParseNumber(m.value.text));
            written.append(m.name + u"="_s + m.value.text);
        }
        // Compares the order too: Mx, My, M0x, M0y.
        QCOMPARE(written, moments);
    }

    // A typed text whose blanks hold a line break is a number; the report writes the break as a
    // blank wherever it copies the text, the box shows it as typed.
    void lineBreakInATypedText()
    {
        const CalcOutcome plain = CalcBottomSlab({u"9"_s, u"10.2"_s, u"50"_s});
        const CalcOutcome broken = CalcBottomSlab({u"9"_s, u"10.2\r\n"_s, u" 50\n"_s});
        QVERIFY(broken.accepted());
        // A break copied into the report would split a paragraph and raise this count.
        QCOMPARE(ReportParagraphs(broken.report).size(), ReportParagraphs(plain.report).size());
        // The typed blank before 50 and the one that replaces the break both remain, once in each
        // of the four moment lines.
        QCOMPARE(ReportText(broken.report).count(u" 50 ×"_s), 4);
        // Each character of the break becomes a blank of its own: two after 10.2 for \r\n, one
        // after 50 for \n.
        QVERIFY(ReportText(broken.report).contains(u"线荷载q= 50 KN/m；LDx=9m；LDy=10.2  m"_s));
        QVERIFY(broken.result.text.contains(u"线荷载q= 50\nKN/m；Lx=9m；Ly=10.2\r\nm"_s));
    }

    void fieldsNameTheControlsWithTheirDefaults()
    {
        const BottomInputs defaults;
        QStringList names;
        // Each field pairs a control's name with a pointer to its member, so the default text can
        // be read through the table.
        for (const InputField<BottomInputs> &f : BottomFields()) {
            names.append(QString::fromUtf16(f.name));
            QVERIFY(!(defaults.*f.text).isEmpty());
        }
        // The order matters as well: it is La, Lb, Q, and the overflow tie among the refusals
        // expects the first of them.
        QCOMPARE(names, (QStringList{u"La"_s, u"Lb"_s, u"Q"_s}));
        QCOMPARE(defaults.La, u"9"_s);
        QCOMPARE(defaults.Lb, u"10.2"_s);
        QCOMPARE(defaults.Q, u"50"_s);
    }
};

// Runs the tests with a core application only, so no display is needed. The moc include that
// follows is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestBottomCalc)
#include "tst_bottomcalc.moc"
