// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tankcases.h"

#include <QJsonDocument>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// The derivation of the whole tank against values worked out by hand, each rounded half away
// from zero to four decimals as it is computed and taken rounded by the later formulas.
class TestTankDerivation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void derived_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QByteArray>("expected");

        // L 12, B 6, H 4.5, tw 350, tb 400, tc 200, c 0.5, top 1, hs 0.5, dw 1.0, Hw 4.0, φ 30,
        // γ 18, γ' 19.1, q 10.
        // Lx = 12 + 0.35, 6 + 0.35; Ly = 4.5 + 0.2 + 0.1; d0 = 0.5 + 0.1. dw ≥ d0:
        // H1 = min(0.4, 4.8), H2 = 4.8 − 0.4, q' = 10 + 18 × 0.6 = 20.8.
        // A = 13.7 × 7.7 = 105.49; Af = 12.7 × 6.7 = 85.09; Gw = 25 × 0.35 × 4.5 × 2 × 18.7 =
        // 1472.625; Gc = 25 × 0.2 × 85.09 = 425.45; Gs = 85.09 × 18 × 0.5 = 765.81; Qt = 850.9.
        // qb = 3514.785 / 105.49 = 33.31865…; g1 = 1898.075 / 105.49 = 17.99294…; g2 = 7.25955…;
        // q3 = 8.06617…; qc = 5 + 9 + 10.
        // dbase = 0.5 + 0.2 + 4.5 + 0.4 = 5.6; Hf = 4.6; ht = 5.2; Gt = 20.4 × (18 + 19.1 × 4.2)
        // = 2003.688; G1 = 25 × 0.4 × 105.49 = 1054.9; G5 = 765.81 + 2003.688 = 2769.498.
        // pk = (1054.9 + 425.45 + 1472.625 + 0 + 2769.498 + 2880 + 850.9 + 204) / 105.49 =
        // 9657.373 / 105.49 = 91.54776…; b = 7.7 → 6; γb = 9.1; γm = (18 + 9.1 × 4.6) / 5.6 =
        // 10.68928…; fa = 150 + 0.3 × 9.1 × 3 + 1.6 × 10.6893 × 5.1 = 245.41469….
        QTest::newRow("default tank")
            << QStringList()
            << R"({"Lx_L": 12.35, "Lx_B": 6.35, "Ly": 4.8, "type": "B", "d0": 0.6, "H1": 0.4,
                   "H2": 4.4, "Qeff": 20.8, "La": 6.35, "Lb": 12.35, "A_base": 105.49,
                   "A_foot": 85.09, "A_top": 85.09, "G_wall": 1472.625, "G_cover": 425.45,
                   "G_soilTop": 765.81, "G_soilToe": 2003.688, "q_b": 33.3187, "g1": 17.9929,
                   "g2": 7.2596, "q3": 8.0662, "q_c": 24, "d_base": 5.6, "H_f": 4.6,
                   "p_k": 91.5478, "b": 6, "gamma_b": 9.1, "gamma_m": 10.6893,
                   "f_a": 245.4147})"_ba;
        // dw 0.3 < d0 0.6: H1 = 0, H2 = Ly, q' = 10 + 18 × 0.3 + 9.1 × 0.3 + 10 × 0.3 × 3 =
        // 27.13. Gs = 85.09 × (5.4 + 19.1 × 0.2) = 784.5298; qc = 5 + 9.22 + 10. Gt = 20.4 ×
        // (5.4 + 19.1 × 4.9) = 2019.396; γm = (5.4 + 9.1 × 5.3) / 5.6 = 9.57678…;
        // fa = 150 + 8.19 + 1.6 × 9.5768 × 5.1 = 236.33670….
        QTest::newRow("groundwater above the walls' top")
            << QStringList{u"dw=0.3"_s}
            << R"({"d0": 0.6, "H1": 0, "H2": 4.8, "Qeff": 27.13, "G_soilTop": 784.5298,
                   "q_b": 33.4961, "g2": 7.437, "q_c": 24.22, "H_f": 5.3, "G_soilToe": 2019.396,
                   "p_k": 91.8741, "gamma_b": 9.1, "gamma_m": 9.5768, "f_a": 236.3367})"_ba;
        // Open: type A, tc counts 0, d0 0, Ly = 4.5 + 0.2; q' = q; no cover: At = 0, qb = g1 =
        // 1472.625 / 105.49; dbase = 4.9, ht = 4.5: Gt = 20.4 × (18 + 19.1 × 3.5) = 1730.94.
        QTest::newRow("open tank")
            << QStringList{u"top=0"_s, u"hs=0"_s}
            << R"({"Ly": 4.7, "type": "A", "d0": 0, "H1": 1, "H2": 3.7, "Qeff": 10, "A_top": 0,
                   "G_cover": 0, "G_soilTop": 0, "q_b": 13.9599, "g1": 13.9599, "g2": 0,
                   "q3": 0, "q_c": null, "d_base": 4.9, "H_f": 3.9, "G_soilToe": 1730.94,
                   "p_k": 69.6034, "gamma_m": 10.9163, "f_a": 235.0408})"_ba;
        // dw 10 below the base (5.6): H1 = Ly, H2 = 0, Hf < 0; γb = γm = γ; Gt = 20.4 × 18 × 5.2;
        // fa = 150 + 0.3 × 18 × 3 + 1.6 × 18 × 5.1 = 313.08.
        QTest::newRow("no groundwater")
            << QStringList{u"dw=10"_s}
            << R"({"H1": 4.8, "H2": 0, "Qeff": 20.8, "H_f": -4.4, "G_soilToe": 1909.44,
                   "p_k": 90.6543, "gamma_b": 18, "gamma_m": 18, "f_a": 313.08})"_ba;
        // A cover fixed on four edges: type C; the derivation is that of the default tank.
        QTest::newRow("fixed cover")
            << QStringList{u"top=2"_s} << R"({"type": "C", "Ly": 4.8, "q_b": 33.3187})"_ba;
        // Half away from zero at the fourth decimal: L + tw = 1.00005 + 0.35 = 1.35005 → 1.3501.
        QTest::newRow("a tie rounds away from zero")
            << QStringList{u"L=1.00005"_s, u"B=1"_s} << R"({"Lx_L": 1.3501, "La": 1.35})"_ba;
    }

    void derived()
    {
        QFETCH(QStringList, changes);
        QFETCH(QByteArray, expected);
        const TankInputs inputs = TankRetyped(changes);
        QVERIFY(!CheckTankInputs(inputs));
        const QJsonObject derived = TankDerivedJson(DeriveTank(TankNumbersOf(inputs)));
        const QJsonObject wanted = QJsonDocument::fromJson(expected).object();
        QVERIFY(!wanted.isEmpty());
        for (auto it = wanted.begin(); it != wanted.end(); ++it) {
            QVERIFY2(derived.contains(it.key()), qPrintable(it.key()));
            QVERIFY2(derived.value(it.key()) == it.value(),
                     qPrintable(it.key() + u": "_s +
                                derived.value(it.key()).toVariant().toString() + u" against "_s +
                                it.value().toVariant().toString()));
        }
        // K is used and shown unrounded: tan²(30°) = 1/3.
        QCOMPARE(FormatGeneral(derived.value(u"K"_s).toDouble()), u"0.333333333333333"_s);
    }
};

QTEST_GUILESS_MAIN(TestTankDerivation)
#include "tst_tankderivation.moc"
