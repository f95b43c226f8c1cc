// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallpressures.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Checks the wall pressures computed from input texts, at two friction angles and then for the
// coefficient K alone. Each test fills WallInputs, converts it with WallInputValues and passes the
// result to ComputeWallPressures.
class TestWallPressures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void pressures_data()
    {
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QStringList>("expected"); // Pa, Pw, Pc, Pv, Pb with two decimals
        // At φ = 30°, K = 1/3 scales the three values that depend on it: 10.00 becomes 3.33, 28.00
        // becomes 9.33 and 45.50 becomes 15.17. Pw stays at 50.00, and Pb = 50.00 + 9.33 + 15.17 =
        // 74.50 leaves Pa out.
        QTest::newRow("defaults") << u"30"_s
                                  << QStringList{u"3.33"_s, u"50.00"_s, u"9.33"_s, u"15.17"_s,
                                                 u"74.50"_s};
        // φ = 0: K = 1, so Pa = q and Pv = H2·(γ'−10).
        QTest::newRow("no friction")
            << u"0"_s << QStringList{u"10.00"_s, u"50.00"_s, u"28.00"_s, u"45.50"_s, u"123.50"_s};
    }

    void pressures()
    {
        QFETCH(QString, phi);
        QFETCH(QStringList, expected);
        WallInputs in;
        in.JD = phi;
        const WallPressures p = ComputeWallPressures(WallInputValues(in));
        const QStringList actual{FormatFixed(p.Pa, 2), FormatFixed(p.Pw, 2), FormatFixed(p.Pc, 2),
                                 FormatFixed(p.Pv, 2), FormatFixed(p.Pb, 2)};
        QCOMPARE(actual, expected);
    }

    void pressureCoefficientInSinglePrecision()
    {
        const WallPressures p = ComputeWallPressures(WallInputValues(WallInputs{}));
        QCOMPARE(p.K, 0.3333333f);
        WallInputs vertical;
        vertical.JD = u"90"_s; // 45° − φ/2 is 0 up to the rounding of π
        // QCOMPARE's tolerance for floats is relative and useless next to zero, hence an absolute
        // bound.
        QVERIFY(std::abs(ComputeWallPressures(WallInputValues(vertical)).K) < 1e-12f);
    }
};

QTEST_GUILESS_MAIN(TestWallPressures)
#include "tst_wallpressures.moc"
