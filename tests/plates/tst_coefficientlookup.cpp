// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/coefficienttables.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Checks how two spans typed as text become plate coefficients: the side ratio is formed and
// rounded, and the coefficients are read from a table row or interpolated between rows. Data rows
// give a table's name and the spans; the lookup slots turn the name into a table through
// TableNamed, then expect either given texts and values or an empty result. Another slot walks the
// tables' own rows and needs no typed expectations. The spans are read in the default locale,
// which initTestCase sets before the other slots run.
const CoefficientTable *TableNamed(const QString &name)
{
    // Static, so the map is built at the first call and kept for the data rows that follow.
    static const QHash<QString, const CoefficientTable *> tables = {
        {u"UniformA"_s, &kUniformA}, {u"TriangularA"_s, &kTriangularA},
        {u"UniformB"_s, &kUniformB}, {u"TriangularB"_s, &kTriangularB},
        {u"UniformC"_s, &kUniformC}, {u"TriangularC"_s, &kTriangularC},
    };
    // A name that is not a key gives a null pointer, and the callers dereference the result. A
    // table name in a data row must therefore match one of the six keys exactly.
    return tables.value(name);
}

} // namespace

// Qt Test pairs a slot with the one named like it plus _data and runs it once per row; a slot
// without such a partner runs once. Renaming one of a pair without the other separates the test
// from its rows.
class TestCoefficientLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The grouped number "1,000" in sideRatioIsRoundedToFiveDecimals is read by this locale's
    // rules, so the result must not depend on the machine's own settings.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Worked examples of every table; types B and C with the plate-theory readings.
    void lookup_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("lx");
        QTest::addColumn<QString>("ly");
        QTest::addColumn<QStringList>("expected"); // every column, or the first ones

        // Keeps the rows short by taking plain literals. The values are streamed in the order and
        // with the types of the columns added above, as Qt Test requires.
        const auto row = [](const char *name, const char *table, const char *lx, const char *ly,
                            const QStringList &expected) {
            QTest::newRow(name) << QString::fromLatin1(table) << QString::fromLatin1(lx)
                                << QString::fromLatin1(ly) << expected;
        };
        // Here Ly/Lx is 9.8/6.6 = 1.48485 after rounding and Lx/Ly is 0.67347. The other
        // "defaults" rows use the same panel.
        row("A uniform, defaults", "UniformA", "6.6", "9.8",
            {u"-0.06157"_s, u"0.04330"_s, u"0.03825"_s, u"0.01139"_s, u"-0.07916"_s,
             u"-0.05688"_s});
        row("A triangular, defaults", "TriangularA", "6.6", "9.8",
            {u"-0.00155"_s, u"0.00658"_s, u"0.01828"_s, u"0.00718"_s, u"-0.03853"_s,
             u"-0.04193"_s});
        // 3/10 is exactly 0.30, the lower end of table A; the last rows below use 10/5 = 2.00, its
        // upper end. Only the leading columns listed are compared.
        row("A first row", "UniformA", "10", "3", {u"-0.03450"_s});
        row("A first row, triangular", "TriangularA", "10", "3", {u"-0.00790"_s});
        row("A last row", "UniformA", "5", "10", {u"-0.06370"_s});
        row("A last row, triangular", "TriangularA", "5", "10",
            {u"-0.00110"_s, u"0.00470"_s, u"0.02040"_s});
        row("A ratio equal to a key", "UniformA", "3", "1.5",
            {u"-0.06070"_s, u"0.02500"_s, u"0.01160"_s});
        row("A key 1.75", "UniformA", "4", "7",
            {u"-0.06250"_s, u"0.04310"_s, u"0.04020"_s, u"0.00990"_s, u"-0.08190"_s});
        row("A wide interval", "UniformA", "10", "16",
            {u"-0.06196"_s, u"0.04322"_s, u"0.03912"_s, u"0.01074"_s, u"-0.08040"_s});
        row("A wide interval, triangular", "TriangularA", "10", "16",
            {u"-0.00134"_s, u"0.00606"_s, u"0.01892"_s});
        row("A just below 1.00", "UniformA", "1", "0.99999",
            {u"-0.06320"_s, u"0.04270"_s, u"0.03040"_s, u"0.01330"_s, u"-0.06620"_s});
        row("B uniform, defaults", "UniformB", "6.6", "9.8",
            {u"0.03596"_s, u"0.03630"_s, u"0.00840"_s, u"0.01212"_s, u"-0.07846"_s, u"-0.05720"_s});
        row("B triangular, defaults", "TriangularB", "6.6", "9.8",
            {u"0.01733"_s, u"0.01774"_s, u"0.00468"_s, u"0.00925"_s, u"-0.03844"_s, u"-0.04198"_s});
        row("B square, uniform", "UniformB", "4", "4",
            {u"0.02270"_s, u"0.02310"_s, u"0.01680"_s, u"0.01800"_s, u"-0.06000"_s, u"-0.05500"_s});
        row("B square, triangular", "TriangularB", "4", "4",
            {u"0.01050"_s, u"0.01050"_s, u"0.00850"_s, u"0.00950"_s, u"-0.02860"_s, u"-0.03470"_s});
        // B reads a panel with either side twice the other, 10 × 5 here and 5 × 10 below. One step
        // further, 10 × 4.9 or 4.9 × 10, is refused in outsideTheTable_data.
        row("B wide, uniform", "UniformB", "10", "5", {u"0.00990"_s});
        row("B wide, triangular", "TriangularB", "10", "5", {u"0.00440"_s});
        row("B tall, uniform", "UniformB", "5", "10",
            {u"0.04080"_s, u"0.04090"_s, u"0.00280"_s, u"0.00890"_s, u"-0.08360"_s, u"-0.05690"_s});
        row("B tall, triangular", "TriangularB", "5", "10",
            {u"0.02020"_s, u"0.02250"_s, u"0.00170"_s, u"0.00880"_s, u"-0.04160"_s, u"-0.04580"_s});
        // 5/5.1 rounds to 0.98039, which lies 0.6078 of the way from 0.95 to 1.00. The first
        // column falls from 0.02470 (the 9.5 × 10 row) to 0.02270 (the square), so it gives
        // 0.02470 − 0.6078 × 0.00200 = 0.02348.
        row("B near square, uniform", "UniformB", "5", "5.1",
            {u"0.02348"_s, u"0.02392"_s, u"0.01649"_s, u"0.01769"_s, u"-0.06122"_s});
        row("B near square, triangular", "TriangularB", "5", "5.1",
            {u"0.01089"_s, u"0.01089"_s, u"0.00838"_s, u"0.00946"_s, u"-0.02919"_s});
        row("B row 0.75 of part 1, uniform", "UniformB", "6", "8",
            {u"0.03310"_s, u"0.03350"_s, u"0.01090"_s});
        row("B row 0.75 of part 2, triangular", "TriangularB", "6", "8",
            {u"0.01580"_s, u"0.01590"_s, u"0.00590"_s});
        // Two printed entries of the uniform part 1 broke their columns; these are the mended ones.
        row("B mended 0.90", "UniformB", "9", "10", {u"0.02680"_s, u"0.02730"_s, u"0.01490"_s});
        row("B mended 0.95", "UniformB", "9.5", "10",
            {u"0.02470"_s, u"0.02520"_s, u"0.01600"_s, u"0.01720"_s, u"-0.06310"_s, u"-0.05580"_s});
        row("C uniform, defaults", "UniformC", "6.6", "9.8",
            {u"0.03337"_s, u"0.01034"_s, u"-0.07514"_s, u"-0.05701"_s});
        // The sixth column is the top edge, the seventh the bottom edge where the load is largest.
        row("C triangular, defaults", "TriangularC", "6.6", "9.8",
            {u"0.01668"_s, u"0.01740"_s, u"0.00522"_s, u"0.00949"_s, u"-0.03760"_s, u"-0.01507"_s,
             u"-0.04194"_s});
        row("C square, uniform", "UniformC", "4", "4",
            {u"0.01760"_s, u"0.01760"_s, u"-0.05130"_s, u"-0.05130"_s});
        row("C square, triangular", "TriangularC", "4", "4",
            {u"0.00880"_s, u"0.00880"_s, u"0.00880"_s, u"0.01000"_s, u"-0.02570"_s, u"-0.01790"_s,
             u"-0.03340"_s});
        row("C first row, uniform", "UniformC", "5", "10",
            {u"0.04000"_s, u"0.00380"_s, u"-0.08290"_s});
        row("C first row of part 2", "TriangularC", "5", "10",
            {u"0.02000"_s, u"0.02250"_s, u"0.00190"_s, u"0.00880"_s, u"-0.04140"_s, u"-0.01120"_s,
             u"-0.04580"_s});
        row("C near square, uniform", "UniformC", "5", "5.1", {u"0.01846"_s});
        row("C near square, triangular", "TriangularC", "5", "5.1",
            {u"0.00923"_s, u"0.00927"_s, u"0.00872"_s, u"0.01000"_s, u"-0.02641"_s});
        row("C keyed by Lx/Ly", "UniformC", "6", "9", {u"0.03370"_s});
        row("C keyed by Lx/Ly, triangular", "TriangularC", "6", "9", {u"0.01683"_s});
        // This shape has values in the triangular table only: the uniform table C refuses the same
        // 10 × 5 panel in outsideTheTable_data.
        row("C wide panel, part 1", "TriangularC", "10", "5",
            {u"0.00190"_s, u"0.00500"_s, u"0.02000"_s, u"0.02070"_s, u"-0.02850"_s, u"-0.03310"_s,
             u"-0.04980"_s});
    }

    void lookup()
    {
        QFETCH(QString, table);
        QFETCH(QString, lx);
        QFETCH(QString, ly);
        QFETCH(QStringList, expected);
        const std::optional<CoefficientSet> set = LookupCoefficients(*TableNamed(table), lx, ly);
        // QVERIFY leaves the slot when it fails, so the dereferences below are reached only with a
        // result.
        QVERIFY(set);
        QStringList actual;
        // The loop runs over the expected list, not the table's columns, so a row may give just
        // the first few coefficients.
        for (qsizetype c = 0; c < expected.size(); ++c)
            actual.append((*set)[int(c)].text);
        QCOMPARE(actual, expected);
        // The number handed on must be the one printed, not an interpolated value with more digits
        // than its text.
        for (qsizetype c = 0; c < expected.size(); ++c)
            QCOMPARE((*set)[int(c)].value, expected[c].toDouble());
        // The set reports Ly/Lx whichever ratio the table is keyed by; SideRatio divides its first
        // argument by its second.
        QCOMPARE(set->lRatio, *SideRatio(ly, lx));
    }

    void outsideTheTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("lx");
        QTest::addColumn<QString>("ly");
        // 2.9999/10 = 0.29999 survives the rounding to five decimals and stays below 0.30. The
        // next row is its twin at the upper end, where 2.00001 stays above 2.00.
        QTest::newRow("A below 0.30") << u"UniformA"_s << u"10"_s << u"2.9999"_s;
        QTest::newRow("A above 2.00") << u"TriangularA"_s << u"1"_s << u"2.00001"_s;
        // Ly/Lx would divide by zero, and SideRatio gives no ratio for that.
        QTest::newRow("A zero span") << u"UniformA"_s << u"0"_s << u"5"_s;
        QTest::newRow("B too wide") << u"UniformB"_s << u"10"_s << u"4.9"_s;
        QTest::newRow("B too tall") << u"TriangularB"_s << u"4.9"_s << u"10"_s;
        QTest::newRow("C uniform, wide panel") << u"UniformC"_s << u"10"_s << u"5"_s;
        // Lx/Ly rounds to 0.50000 while Ly/Lx rounds to 2.00002.
        QTest::newRow("C triangular, ratios disagree")
            << u"TriangularC"_s << u"4.99996"_s << u"10"_s;
        QTest::newRow("C zero span") << u"TriangularC"_s << u"5"_s << u"0"_s;
    }

    void outsideTheTable()
    {
        QFETCH(QString, table);
        QFETCH(QString, lx);
        QFETCH(QString, ly);
        // An empty optional is the refusal; nothing is extrapolated past the end rows.
        QVERIFY(!LookupCoefficients(*TableNamed(table), lx, ly));
    }

    void tableEndsIncluded()
    {
        QVERIFY(LookupUniformA(u"10"_s, u"3"_s));
        QVERIFY(LookupUniformA(u"5"_s, u"10"_s));
        // The limits apply to the rounded ratio, so a span slightly past the end still counts as
        // the end row.
        QVERIFY(LookupUniformA(u"1"_s, u"2.000004"_s)); // rounds to 2.00000
        QVERIFY(LookupUniformC(u"4.99996"_s, u"10"_s)); // only its triangular partner refuses
    }

    // Halfway between two rows of any part of any table, every coefficient is the mean of the
    // two rows' values: the right part is chosen, the right rows enclose the ratio, and falling
    // columns interpolate as rising ones do.
    void halfwayBetweenRowsIsTheMean()
    {
        // New rows or parts in these tables are covered without any change here.
        for (const CoefficientTable *table :
             {&kUniformA, &kTriangularA, &kUniformB, &kTriangularB, &kUniformC, &kTriangularC}) {
            for (const CoefficientPart &part : table->parts) {
                // Written as i + 1 < size so that an empty part, whose unsigned size minus one
                // would wrap round, simply gives no pairs.
                for (size_t i = 0; i + 1 < part.rows.size(); ++i) {
                    const CoefficientRow &low = part.rows[i];
                    const CoefficientRow &high = part.rows[i + 1];
                    // Keys are in hundredths, so dividing their sum by 200 gives the middle as a
                    // ratio: keys 50 and 60 would give 110/200 = 0.55000.
                    const QString r = QString::number((low.key + high.key) / 200.0, 'f', 5);
                    const bool byLyOverLx = part.keyedBy == SideRatioKind::LyOverLx;
                    // One span is 1 and the other is the ratio itself, so the quotient this part
                    // is keyed by comes out as r: Ly = r with Lx = 1, or the other way round.
                    const std::optional<CoefficientReading> reading =
                        ReadCoefficients(*table, byLyOverLx ? u"1"_s : r, byLyOverLx ? r : u"1"_s);
                    QVERIFY2(reading, qPrintable(r));
                    for (int c = 0; c < table->columns; ++c) {
                        // ReadCoefficients is compared here without rounding to printed decimals,
                        // hence the tight tolerance of 1e-7.
                        const double mean =
                            (double(low.values[size_t(c)]) + double(high.values[size_t(c)])) / 2;
                        QVERIFY2(std::abs(reading->values[size_t(c)] - mean) < 1e-7,
                                 qPrintable(u"ratio %1, column %2"_s.arg(r).arg(c + 1)));
                    }
                }
            }
        }
    }

    void sideRatioIsRoundedToFiveDecimals()
    {
        // 1.484848… rounds up to 1.48485, and the swapped spans give 0.673469…, rounded to
        // 0.67347.
        QCOMPARE(*SideRatio(u"9.8"_s, u"6.6"_s), 1.48485f);
        QCOMPARE(*SideRatio(u"6.6"_s, u"9.8"_s), 0.67347f);
        QCOMPARE(*SideRatio(u"1,000"_s, u"1"_s), 1000.0f); // the locale's grouping is read
        QVERIFY(!SideRatio(u"5"_s, u"0"_s));
        // Both spans are valid numbers, but their quotient 1e600 is beyond the range of a double,
        // so no ratio is given.
        QVERIFY(!SideRatio(u"1e300"_s, u"1e-300"_s));
    }
};

// Runs without a window system. The moc include after it is needed because a class with Q_OBJECT
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCoefficientLookup)
#include "tst_coefficientlookup.moc"
