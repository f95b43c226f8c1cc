// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crack/crackcalc.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the lists offered for the crack calculation and the lookups behind them: concrete tensile
// strength, reinforcement properties, and the steel area and equivalent diameter of single or
// paired bars. Grades and bar pairs are found by exact text, and a miss gives an empty result. The
// last test puts the chosen texts together into the sentence that describes the tension
// reinforcement.
class TestGrades : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void listsInWindowOrder()
    {
        QCOMPARE(ConcreteGrades(), (QStringList{u"C20"_s, u"C25"_s, u"C30"_s, u"C35"_s, u"C40"_s,
                                                u"C45"_s, u"C50"_s, u"C55"_s, u"C60"_s, u"C65"_s}));
        QCOMPARE(ReinforcementGrades(), (QStringList{u"HPB235"_s, u"HRB335"_s, u"HRB400"_s}));
        // Entries with a slash are pairs of two diameters; they stand among the single sizes, and
        // the comparison covers their order too.
        QCOMPARE(
            BarDiameters(),
            (QStringList{u"3"_s,  u"4"_s,     u"5"_s,  u"6"_s,     u"6/8"_s, u"10"_s, u"10/12"_s,
                         u"12"_s, u"12/14"_s, u"14"_s, u"14/16"_s, u"16"_s,  u"18"_s, u"20"_s,
                         u"22"_s, u"25"_s,    u"28"_s, u"32"_s,    u"36"_s,  u"40"_s, u"50"_s}));
        QCOMPARE(BarSpacings(),
                 (QStringList{u"70"_s,  u"75"_s,  u"80"_s,  u"85"_s,  u"90"_s,  u"95"_s,
                              u"100"_s, u"110"_s, u"120"_s, u"125"_s, u"130"_s, u"140"_s,
                              u"150"_s, u"160"_s, u"170"_s, u"180"_s, u"190"_s, u"200"_s,
                              u"220"_s, u"240"_s, u"250"_s, u"260"_s, u"280"_s, u"300"_s}));
    }

    void defaultsAreListEntries()
    {
        // Each default text has to match a list entry character for character, so changing a list
        // or a default alone can break this test.
        const CrackInputs defaults;
        QVERIFY(ConcreteGrades().contains(defaults.Com_Con));
        QVERIFY(ReinforcementGrades().contains(defaults.Com_rein));
        QVERIFY(BarDiameters().contains(defaults.D_steel));
        QVERIFY(BarSpacings().contains(defaults.Distance));
        QStringList names;
        for (const InputField<CrackInputs> &f : CrackFields())
            names.append(QString::fromUtf16(f.name));
        QCOMPARE(names, (QStringList{u"M"_s, u"B"_s, u"C"_s, u"Com_Con"_s, u"Com_rein"_s,
                                     u"D_steel"_s, u"Distance"_s}));
    }

    void concreteStrength_data()
    {
        QTest::addColumn<QString>("grade");
        // The column type is float, so row values need the f suffix: test data must have exactly
        // the type of its column. The strengths here are single precision, and 2.01f widened is
        // not the double 2.01.
        QTest::addColumn<float>("ftk");
        QTest::newRow("C20") << u"C20"_s << 1.54f;
        QTest::newRow("C30") << u"C30"_s << 2.01f;
        QTest::newRow("C40") << u"C40"_s << 2.40f;
        QTest::newRow("C50") << u"C50"_s << 2.65f;
        QTest::newRow("C65") << u"C65"_s << 2.93f;
    }

    void concreteStrength()
    {
        QFETCH(QString, grade);
        QFETCH(float, ftk);
        const std::optional<float> value = ConcreteTensileStrength(grade);
        QVERIFY(value);
        QCOMPARE(*value, ftk);
    }

    void reinforcement_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<float>("Es");
        QTest::addColumn<float>("nu");
        // The words carry their own closing comma, so a sentence built from them needs no
        // separator and has no stray comma when the grade is unknown.
        QTest::addColumn<QString>("words");
        QTest::newRow("HPB235") << u"HPB235"_s << 210000.0f << 0.7f << u"一级钢筋，"_s;
        QTest::newRow("HRB335") << u"HRB335"_s << 200000.0f << 1.0f << u"二级钢筋，"_s;
        QTest::newRow("HRB400") << u"HRB400"_s << 200000.0f << 1.0f << u"三级钢筋，"_s;
    }

    void reinforcement()
    {
        QFETCH(QString, grade);
        QFETCH(float, Es);
        QFETCH(float, nu);
        QFETCH(QString, words);
        const std::optional<Reinforcement> steel = ReinforcementOf(grade);
        QVERIFY(steel);
        QCOMPARE(steel->Es, Es);
        QCOMPARE(steel->nu, nu);
        QCOMPARE(QString::fromUtf16(steel->words), words);
    }

    void gradesAreMatchedExactly()
    {
        QVERIFY(!ConcreteTensileStrength(u"c30"));
        // Nothing is trimmed before matching, so one trailing blank is enough for a miss.
        QVERIFY(!ConcreteTensileStrength(u"C30 "));
        QVERIFY(!ConcreteTensileStrength(u"C70"));
        QVERIFY(!ReinforcementOf(u"hrb335"));
        QVERIFY(!ReinforcementOf(u""));
    }

    // As and deq per metre width, held in single precision.
    void bars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<float>("nu");
        QTest::addColumn<float>("As");
        QTest::addColumn<float>("deq");

        // The equivalent diameter is the sum of the squares over the sum of the diameters: (36 +
        // 64) / (6 + 8) = 7.14.
        QTest::newRow("6/8 at 100") << u"6/8"_s << 100.0 << 1.0f << 393.0f << float(100.0 / 14);
        QTest::newRow("8/10 typed, not listed")
            << u"8/10"_s << 100.0 << 1.0f << 644.0f << float(164.0 / 18);
        QTest::newRow("10/12") << u"10/12"_s << 200.0 << 1.0f << 479.0f << float(244.0 / 22);
        QTest::newRow("12/14") << u"12/14"_s << 125.0 << 1.0f << 1068.0f << float(340.0 / 26);
        // The area grows as the spacing shrinks: 355 × 500 / 150 = 1183.33. The diameter is also
        // divided by ν: 452 / (0.7 × 30) = 21.52. ν goes in as a float, so the expected value
        // widens 0.7f; the double 0.7 would give a slightly different divisor.
        QTest::newRow("14/16 at 150, HPB235")
            << u"14/16"_s << 150.0 << 0.7f << float(500.0 / 150 * 355)
            << float(452 / (double(0.7f) * 30));
    }

    void bars()
    {
        QFETCH(QString, text);
        QFETCH(double, spacing);
        QFETCH(float, nu);
        QFETCH(float, As);
        QFETCH(float, deq);
        const BarPair *pair = FindBarPair(text);
        // FindBarPair returns a null pointer for a text it does not know, so this check has to
        // stand before the dereference.
        QVERIFY(pair);
        const BarArrangement bars = PairBars(*pair, spacing, nu);
        QCOMPARE(bars.As, As);
        QCOMPARE(bars.deq, deq);
    }

    void singleBars()
    {
        // 1000/100 × (20² × 3.14)/4 and 20/ν; an 11 mm bar is not listed but accepted.
        QCOMPARE(SingleBars(20, 100, 1.0f).As, 3140.0f);
        QCOMPARE(SingleBars(20, 100, 1.0f).deq, 20.0f);
        // The smoother bar counts as a thicker one: 20 / 0.7 = 28.57. As above, the float is
        // widened so that both sides divide by the same number.
        QCOMPARE(SingleBars(20, 100, 0.7f).deq, float(20 / double(0.7f)));
        QCOMPARE(SingleBars(11, 100, 1.0f).As, 949.85f);
        // A single diameter is no pair, and neither is a combination outside the table or a known
        // one with a leading blank. All three give null.
        QVERIFY(!FindBarPair(u"11"));
        QVERIFY(!FindBarPair(u"6/10"));
        QVERIFY(!FindBarPair(u" 6/8"));
    }

    void tensionReinforcementText_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults") << u"HRB335"_s << u"20"_s << u"100"_s
                                  << u"受拉区主筋为二级钢筋，直径20mm，间距100mm"_s;
        // The blank before 150 is kept in the expected sentence: the texts go in as typed, without
        // being parsed or trimmed.
        QTest::newRow("pair, as typed") << u"HPB235"_s << u"14/16"_s << u" 150"_s
                                        << u"受拉区主筋为一级钢筋，直径14/16mm，间距 150mm"_s;
        QTest::newRow("HRB400") << u"HRB400"_s << u"8/10"_s << u"200"_s
                                << u"受拉区主筋为三级钢筋，直径8/10mm，间距200mm"_s;
        // An unknown grade is no error here: its words are left out and the rest of the sentence
        // is still written.
        QTest::newRow("unknown grade adds no words")
            << u"HRB500"_s << u"20"_s << u"100"_s << u"受拉区主筋为直径20mm，间距100mm"_s;
    }

    void tensionReinforcementText()
    {
        QFETCH(QString, grade);
        QFETCH(QString, bars);
        QFETCH(QString, spacing);
        QFETCH(QString, expected);
        // Starts from the default inputs, and only the three texts that vary in the rows are
        // replaced.
        CrackInputs inputs;
        inputs.Com_rein = grade;
        inputs.D_steel = bars;
        inputs.Distance = spacing;
        QCOMPARE(TensionReinforcementText(inputs), expected);
    }
};

QTEST_GUILESS_MAIN(TestGrades)
#include "tst_grades.moc"
