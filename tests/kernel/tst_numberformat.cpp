// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/numberformat.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Checks number texts in both directions: FormatFixed and FormatGeneral write them, ParseNumber
// and LeadingNumber read them, and a round trip joins RoundedFixed to ParseNumber. The functions
// take no locale argument, so the default locale is state shared by the whole class. Tests that
// need another locale set it before their first call, and zh_CN is put back between data rows.
class TestNumberFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }
    // Runs after each data row, also after a failed one. A failed QCOMPARE returns from the test
    // function at once, so a reset at the end of that function would be skipped and the next test
    // would run in the wrong locale.
    void cleanup() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void formatFixed_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        // The double 103.99049999999999 is the tie 103.9905 at 15 significant digits.
        QTest::newRow("tie after 15 digits")
            << u"zh_CN"_s << 93.069 + 65.529 / 6 << 3 << u"103.991"_s;
        QTest::newRow("grouping") << u"zh_CN"_s << 1779.1666666 << 2 << u"1,779.17"_s;
        QTest::newRow("trailing zero kept") << u"zh_CN"_s << -0.0345 << 5 << u"-0.03450"_s;
        // Ties go away from zero on both sides. Rounding half to even would give 0.000 here, and
        // -2 for the -2.5 of the row without decimals.
        QTest::newRow("half away up") << u"zh_CN"_s << 0.0005 << 3 << u"0.001"_s;
        QTest::newRow("half away down") << u"zh_CN"_s << -0.0005 << 3 << u"-0.001"_s;
        // The sign is dropped once all the kept digits are zero: -0.0004 at three places leaves
        // 0.000.
        QTest::newRow("rounds to zero, no minus") << u"zh_CN"_s << -0.0004 << 3 << u"0.000"_s;
        QTest::newRow("negative zero") << u"zh_CN"_s << -0.0 << 2 << u"0.00"_s;
        // The carry turns 999 into 1000, which needs a grouping mark that the unrounded integer
        // part did not, so grouping has to follow rounding.
        QTest::newRow("carry into new digit") << u"zh_CN"_s << 999.9996 << 3 << u"1,000.000"_s;
        // The first significant digit stands in the fourth decimal place, one below the last one
        // kept, and must still round up into it.
        QTest::newRow("first digit below the kept places")
            << u"zh_CN"_s << 0.0006 << 3 << u"0.001"_s;
        QTest::newRow("far below") << u"zh_CN"_s << 0.00000004 << 3 << u"0.000"_s;
        QTest::newRow("no decimals") << u"zh_CN"_s << -2.5 << 0 << u"-3"_s;
        QTest::newRow("millions") << u"zh_CN"_s << 1234567.891 << 2 << u"1,234,567.89"_s;
        // Fifteen digits are kept, rounding ...345678 to ...346, and six zeros fill the places up
        // to the units.
        QTest::newRow("beyond 15 digits pads zeros")
            << u"zh_CN"_s << 1.23456789012345678e20 << 0 << u"123,456,789,012,346,000,000"_s;
        QTest::newRow("decimal comma") << u"de_DE"_s << 1779.1666666 << 2 << u"1.779,17"_s;
        // In this locale the last three integer digits form one group and those before them go in
        // pairs: 12345678 becomes 1,23,45,678.
        QTest::newRow("indian grouping") << u"hi_IN"_s << 12345678.9 << 1 << u"1,23,45,678.9"_s;
        QTest::newRow("indian grouping, long")
            << u"hi_IN"_s << 1.23456789012345e20 << 0 << u"12,34,56,78,90,12,34,50,00,000"_s;
        QTest::newRow("C locale does not group") << u"C"_s << 1779.1666666 << 2 << u"1779.17"_s;
    }

    void formatFixed()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(FormatFixed(value, decimals), expected);
    }

    void formatGeneral_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("expected");

        // The product need not be the double nearest to 43.56; at fifteen digits the difference
        // disappears.
        QTest::newRow("square of 6.6") << 6.6 * 6.6 << false << u"43.56"_s;
        QTest::newRow("integer") << 50.0 << false << u"50"_s;
        QTest::newRow("fraction") << 0.7 << false << u"0.7"_s;
        QTest::newRow("negative") << -2.5 << false << u"-2.5"_s;
        QTest::newRow("zero") << 0.0 << false << u"0"_s;
        QTest::newRow("no grouping") << 1234567.0 << false << u"1234567"_s;
        QTest::newRow("15 digits") << 1.0 / 3 << false << u"0.333333333333333"_s;
        QTest::newRow("largest fixed") << 123456789012345.0 << false << u"123456789012345"_s;
        // Fifteen integer digits are still written out, as in the row above; 1e15 has sixteen and
        // changes to exponent form. On the small side 0.0001 stays fixed, while 0.000015 changes
        // and gets a two-digit exponent.
        QTest::newRow("large in exponent form") << 1e15 << false << u"1E+15"_s;
        QTest::newRow("small fixed") << 0.0001 << false << u"0.0001"_s;
        QTest::newRow("small in exponent form") << -0.000015 << false << u"-1.5E-05"_s;
        // Fifteen digits of the largest doubles pass the largest double: the text does not read
        // back as a number (found by fuzzing; the result checks refuse such results first).
        QTest::newRow("largest double")
            << std::numeric_limits<double>::max() << false << u"1.79769313486232E+308"_s;
        QTest::newRow("single 2.01") << double(2.01f) << true << u"2.01"_s;
        QTest::newRow("single 7 digits") << double(float(1.0 / 3)) << true << u"0.3333333"_s;
        QTest::newRow("single integer") << 200000.0 << true << u"200000"_s;
    }

    void formatGeneral()
    {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, expected);
        // The column is double for both precisions. A float widened to double narrows back to the
        // same float, so the cast loses nothing and selects the seven-digit overload: 2.01f prints
        // as 2.01 and not as the digits of its double.
        QCOMPARE(single ? FormatGeneral(float(value)) : FormatGeneral(value), expected);
    }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        // A number of the locale's form beyond the largest double: no typing mistake.
        QTest::addColumn<bool>("tooLarge");

        QTest::newRow("blanks around") << u"zh_CN"_s << u" 6.6 "_s << true << 6.6 << false;
        QTest::newRow("plus sign") << u"zh_CN"_s << u"+5"_s << true << 5.0 << false;
        QTest::newRow("minus sign") << u"zh_CN"_s << u"-5"_s << true << -5.0 << false;
        QTest::newRow("exponent") << u"zh_CN"_s << u"1e1"_s << true << 10.0 << false;
        QTest::newRow("grouping") << u"zh_CN"_s << u"1,000"_s << true << 1000.0 << false;
        // A grouping mark must be followed by a full group, so "1,00" is refused and not read as
        // 100.
        QTest::newRow("bad grouping") << u"zh_CN"_s << u"1,00"_s << false << 0.0 << false;
        QTest::newRow("empty") << u"zh_CN"_s << u""_s << false << 0.0 << false;
        QTest::newRow("blank") << u"zh_CN"_s << u"  "_s << false << 0.0 << false;
        QTest::newRow("letters") << u"zh_CN"_s << u"abc"_s << false << 0.0 << false;
        QTest::newRow("two points") << u"zh_CN"_s << u"6.6.6"_s << false << 0.0 << false;
        QTest::newRow("inf") << u"zh_CN"_s << u"inf"_s << false << 0.0 << false;
        QTest::newRow("nan") << u"zh_CN"_s << u"nan"_s << false << 0.0 << false;
        QTest::newRow("overflow") << u"zh_CN"_s << u"1e999"_s << false << 0.0 << true;
        QTest::newRow("overflow below zero") << u"zh_CN"_s << u"-1e999"_s << false << 0.0 << true;
        QTest::newRow("400 digits") << u"zh_CN"_s << QString(400, u'9') << false << 0.0 << true;
        // 399 is a multiple of three, so the zeros become 133 full groups after "1.000" and the
        // grouping stays valid. The number is about 1e402, and the decimal part must not hide that
        // it is too large.
        QTest::newRow("grouped overflow")
            << u"de_DE"_s << u"1.000"_s + QString(399, u'0').replace(u"000"_s, u".000"_s) + u",5"_s
            << false << 0.0 << true;
        // Too small for a double is refused like a typing mistake: the text is neither a number
        // nor too large.
        QTest::newRow("underflow") << u"zh_CN"_s << u"1e-999"_s << false << 0.0 << false;
        QTest::newRow("largest double") << u"zh_CN"_s << u"1e308"_s << true << 1e308 << false;
        QTest::newRow("decimal comma") << u"de_DE"_s << u"6,6"_s << true << 6.6 << false;
        // The point is the grouping mark here, so "6.6" is an incomplete group and not a decimal
        // number.
        QTest::newRow("decimal point in a comma locale")
            << u"de_DE"_s << u"6.6"_s << false << 0.0 << false;
    }

    void parseNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QFETCH(bool, tooLarge);
        QLocale::setDefault(QLocale(locale));
        const std::optional<double> parsed = ParseNumber(text);
        QCOMPARE(parsed.has_value(), numeric);
        // Refused rows carry 0.0 only to fill the column; there is no parsed value to compare, and
        // reading an empty optional is undefined.
        if (numeric)
            QCOMPARE(*parsed, value);
        QCOMPARE(IsNumberTooLarge(text), tooLarge);
    }

    // Rounded texts are read back into later products, grouping included, in every locale.
    void formattedTextReadsBack_data()
    {
        // These rows also serve groupingFollowsTheLocale, so a locale added here is tested there
        // too.
        QTest::addColumn<QString>("locale");
        for (const char *name : {"zh_CN", "de_DE", "es_ES", "fr_FR", "hi_IN", "ar_EG", "C"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void formattedTextReadsBack()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        for (double v : {0.0, -0.03450, 6.6, 1779.1666, -1234567.8912, 98765432.123, 1e17}) {
            for (int decimals : {0, 2, 3, 5}) {
                const RoundedText rounded = RoundedFixed(v, decimals);
                const std::optional<double> back = ParseNumber(rounded.text);
                QVERIFY2(back, qPrintable(rounded.text));
                QCOMPARE(*back, rounded.value);
                // Half a unit of the last kept place is the most that rounding may move the value:
                // 0.005 at two decimals. The second term allows for the digits beyond the
                // fifteenth, which count for large values such as 1e17.
                QVERIFY(std::abs(*back - v) <=
                        0.5 * std::pow(10.0, -decimals) + std::abs(v) * 1e-15);
            }
            QVERIFY(ParseNumber(FormatGeneral(v)));
        }
    }

    // The integer part is grouped exactly as QLocale groups integers, in every locale.
    void groupingFollowsTheLocale_data() { formattedTextReadsBack_data(); }

    void groupingFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const QLocale l(locale);
        // Runs through 1, 10, 73, 514 and so on, giving mixed digits at many lengths. The bound
        // keeps the values within fifteen digits, where FormatFixed drops nothing and the double
        // is exact.
        for (qlonglong v = 1; v < 100000000000000LL; v = v * 7 + 3)
            QCOMPARE(FormatFixed(double(v), 0), l.toString(v));
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");

        QTest::newRow("plain") << u"6.6"_s << 6.6;
        // Here the comma ends the number, whereas ParseNumber reads the same text as 1000 in
        // zh_CN.
        QTest::newRow("stops at grouping") << u"1,000"_s << 1.0;
        // Blanks are passed over inside the number as well as before it, so these pieces join to
        // 12.5.
        QTest::newRow("blanks skipped") << u" 1 2 . 5"_s << 12.5;
        QTest::newRow("no number") << u"abc"_s << 0.0;
        QTest::newRow("empty") << u""_s << 0.0;
        QTest::newRow("unit after") << u"-5.5m"_s << -5.5;
        QTest::newRow("exponent") << u"1e2x"_s << 100.0;
        // An exponent counts only when digits follow it; otherwise the number ends before the "e".
        QTest::newRow("exponent without digits") << u"1e+"_s << 1.0;
        QTest::newRow("second point ends") << u"1.2.3"_s << 1.2;
        QTest::newRow("lone sign") << u"-"_s << 0.0;
        QTest::newRow("leading point") << u".5"_s << 0.5;
        // Unlike ParseNumber, which returns no value for this text, the result is infinity, so a
        // caller has to expect a value that is not finite.
        QTest::newRow("overflow") << u"1e999"_s << qInf();
        QTest::newRow("underflow") << u"1e-999"_s << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
