// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "materials/designmaterials.h"
#include "materials/grades.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the design values that DesignMaterialsOf returns for a concrete grade paired with a steel
// grade. Values taken from the concrete or the steel alone are compared bit for bit, while those
// worked out from both are compared with a tolerance. The remaining tests check that the grade
// lists are covered, that grades outside them are refused, and that the default locale has no
// influence on the decimals.
class TestDesignMaterials : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Table values compare exactly: each is the double of its decimal number.
    void concrete_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("fc");
        QTest::addColumn<double>("ft");
        QTest::addColumn<double>("ftk");
        QTest::addColumn<double>("alpha1");
        QTest::addColumn<double>("beta1");
        QTest::addColumn<double>("epsilonCu");
        QTest::newRow("C20") << u"C20"_s << 9.6 << 1.10 << 1.54 << 1.0 << 0.80 << 0.0033;
        QTest::newRow("C30") << u"C30"_s << 14.3 << 1.43 << 2.01 << 1.0 << 0.80 << 0.0033;
        QTest::newRow("C40") << u"C40"_s << 19.1 << 1.71 << 2.40 << 1.0 << 0.80 << 0.0033;
        QTest::newRow("C50") << u"C50"_s << 23.1 << 1.89 << 2.65 << 1.0 << 0.80 << 0.0033;
        // Above C50 the factors fall in steps: one step of 0.01 here, three for C65. The strain is
        // written as a calculation, 0.0033 less 5 × 1e-5 = 0.00325, because it is compared with ==
        // and a typed decimal could be a neighbouring double.
        QTest::newRow("C55") << u"C55"_s << 25.3 << 1.96 << 2.74 << 0.99 << 0.79
                             << 0.0033 - 5 * 1e-5;
        QTest::newRow("C65") << u"C65"_s << 29.7 << 2.09 << 2.93 << 0.97 << 0.77
                             << 0.0033 - 15 * 1e-5;
    }

    void concrete()
    {
        QFETCH(QString, grade);
        QFETCH(double, fc);
        QFETCH(double, ft);
        QFETCH(double, ftk);
        QFETCH(double, alpha1);
        QFETCH(double, beta1);
        QFETCH(double, epsilonCu);
        // The function needs both grades; the steel is held fixed so that only the concrete varies
        // between rows.
        const std::optional<DesignMaterials> m = DesignMaterialsOf(grade, u"HRB335");
        // Has to come before the members are read: a failed QVERIFY leaves the function, so an
        // empty optional is not dereferenced.
        QVERIFY(m);
        // Plain == is used because QCOMPARE on doubles accepts a small relative difference, about
        // 1 in 10^12.
        QVERIFY(m->fc == fc);
        QVERIFY(m->ft == ft);
        QVERIFY(m->ftk == ftk); // 2.01, not the single-precision 2.01f widened
        QVERIFY(m->alpha1 == alpha1);
        QVERIFY(m->beta1 == beta1);
        QVERIFY(m->epsilonCu == epsilonCu);
    }

    void reinforcement_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("fy");
        QTest::addColumn<double>("Es");
        QTest::addColumn<double>("nu");
        QTest::newRow("HPB235") << u"HPB235"_s << 210.0 << 210000.0 << 0.7;
        QTest::newRow("HRB335") << u"HRB335"_s << 300.0 << 200000.0 << 1.0;
        QTest::newRow("HRB400") << u"HRB400"_s << 360.0 << 200000.0 << 1.0;
    }

    void reinforcement()
    {
        QFETCH(QString, grade);
        QFETCH(double, fy);
        QFETCH(double, Es);
        QFETCH(double, nu);
        const std::optional<DesignMaterials> m = DesignMaterialsOf(u"C30", grade);
        QVERIFY(m);
        QVERIFY(m->fy == fy);
        QVERIFY(m->Es == Es);
        QVERIFY(m->nu == nu);
    }

    // ξb = β1 / (1 + fy / (Es εcu)), αs,max = ξb (1 − 0.5 ξb), ρmin = max(0.002, 0.45 ft / fy).
    void derived_data()
    {
        QTest::addColumn<QString>("concrete");
        QTest::addColumn<QString>("steel");
        QTest::addColumn<double>("xiB");
        QTest::addColumn<double>("alphaSMax");
        QTest::addColumn<double>("rhoMin");
        // 0.8 / (1 + 300/660) = 0.55; 0.55 × 0.725; 0.45 × 1.43 / 300 = 0.002145.
        QTest::newRow("C30 HRB335") << u"C30"_s << u"HRB335"_s << 0.55 << 0.39875 << 0.002145;
        // 0.8 / (1 + 360/660) = 0.517647…; 0.45 × 1.27 / 360 = 0.0015875 < 0.002.
        QTest::newRow("C25 HRB400") << u"C25"_s << u"HRB400"_s << 0.517647058823529
                                    << 0.517647058823529 * (1 - 0.5 * 0.517647058823529) << 0.002;
        // εcu = 0.00315: 0.77 / (1 + 210/661.5) = 0.584457831…; 0.45 × 2.09 / 210.
        QTest::newRow("C65 HPB235") << u"C65"_s << u"HPB235"_s << 0.584457831325301
                                    << 0.413662353026564 << 0.00447857142857143;
    }

    void derived()
    {
        QFETCH(QString, concrete);
        QFETCH(QString, steel);
        QFETCH(double, xiB);
        QFETCH(double, alphaSMax);
        QFETCH(double, rhoMin);
        const std::optional<DesignMaterials> m = DesignMaterialsOf(concrete, steel);
        QVERIFY(m);
        // The tolerance of QCOMPARE is wanted here: the expected values are decimals of about
        // fifteen digits, or come from a differently ordered calculation, and may differ from the
        // result in the last bits.
        QCOMPARE(m->xiB, xiB);
        QCOMPARE(m->alphaSMax, alphaSMax);
        QCOMPARE(m->rhoMin, rhoMin);
    }

    // Every grade of the crack window's lists has its design values, and only those.
    void gradesOfTheCrackLists()
    {
        // Goes through every pairing of the two lists, so a grade added to either without design
        // values fails here, with the pair as the message, such as C30HRB335.
        for (const QString &concrete : ConcreteGrades()) {
            for (const QString &steel : ReinforcementGrades())
                QVERIFY2(DesignMaterialsOf(concrete, steel), qPrintable(concrete + steel));
        }
        QVERIFY(!DesignMaterialsOf(u"C70", u"HRB335"));
        // Grades are matched with their case, so the lower-case spelling finds nothing.
        QVERIFY(!DesignMaterialsOf(u"C30", u"hrb335"));
    }

    // The decimal values do not depend on how the locale writes numbers.
    void decimalsUnderAnotherLocale()
    {
        // German writes the decimal mark as a comma and groups with the point, so a table text
        // such as "2.01" read through the default locale would not give 2.01.
        QLocale::setDefault(QLocale(u"de_DE"_s));
        const std::optional<DesignMaterials> m = DesignMaterialsOf(u"C30", u"HPB235");
        // Restored before the first check, because a failed QVERIFY returns at once and would
        // leave the German locale to the tests after it; this class has no cleanup of its own.
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        QVERIFY(m);
        QVERIFY(m->ftk == 2.01);
        QVERIFY(m->nu == 0.7);
    }
};

QTEST_GUILESS_MAIN(TestDesignMaterials)
#include "tst_designmaterials.moc"
