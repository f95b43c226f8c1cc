// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designmoments.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// Within a relative 1e-9 of a value worked out by hand to ten digits or more.
bool Near(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-9 * std::abs(expected);
}

// The text that reads back as exactly this double.
QString ExactText(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

class TestDesignCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // The largest moment of the type C wall with the defaults, M0y2 = -138.293 kN·m under earth
    // pressure, designed with the defaults (C30, HRB335, h = 400, c = 30, γ = 1.27, 0.20 mm).
    void workedRow()
    {
        const DesignResult r = Designed({}, {WallEarth(u"M0y2"_s, -138.293)});
        QCOMPARE(r.rows.size(), 1);
        const DesignRow &row = r.rows.front();
        QCOMPARE(row.name, u"M0y2"_s);
        QCOMPARE(row.mkText, u"138.293"_s);
        QVERIFY(row.Mk == 138.293);
        QCOMPARE(row.face, TensionFace::Outer); // a negative earth moment stretches the outside
        QVERIFY(row.h == 400 && row.c == 30);
        // M = 1.27 × 138.293 = 175.63211 kN·m.
        QVERIFY(Near(row.M, 175.63211));
        // ρmin = max(0.002, 0.45 × 1.43 / 300 = 0.002145); As,min = 0.002145 × 1000 × 400 = 858.
        QVERIFY(Near(row.AsMin, 858));

        // Candidates by area: those below As,req ≈ 1706 fail strength's steel (18@150 gives
        // 1696.5 < 1706.3); from 20@180 (1745.3) up to 20@140 (2244.0) every one reaches the steel
        // but not the crack width (Wmax 0.336 … 0.210 > 0.2); 18@110 is the first that holds.
        QCOMPARE(row.status, DesignStatus::Ok);
        QVERIFY(row.bars);
        const DesignBars &b = *row.bars;
        QCOMPARE(b.d, 18);
        QCOMPARE(b.s, 110);
        // h0 = 400 − 30 − 18/2 = 361 mm.
        QVERIFY(b.h0 == 361);
        // αs = 175.63211 × 10⁶ / (1.0 × 14.3 × 1000 × 361²) = 175632110 / 1863590300
        //    = 0.0942439494346 ≤ αs,max = 0.39875.
        QVERIFY(Near(b.alphaS, 0.0942439494346));
        // ξ = 1 − √(1 − 2 × 0.0942439494346) = 1 − √0.811512101131 = 1 − 0.900839664497.
        QVERIFY(Near(b.xi, 0.0991603355031));
        // As,req = 1.0 × 14.3 × 1000 × 0.0991603355031 × 361 / 300 = 1706.31799989 mm².
        QVERIFY(Near(b.AsReq, 1706.31799989));
        // As = 1000/110 × π × 18²/4 = 736.363636… × π = 2313.35459037 mm² ≥ 1706.3.
        QVERIFY(Near(b.As, 2313.35459037));
        // ρte = 2313.35459037 / (0.5 × 1000 × 400) = 0.0115667729519, above 0.01.
        QVERIFY(Near(b.rhoTeRatio, 0.0115667729519));
        QVERIFY(b.rhoTe == b.rhoTeRatio);
        // σsk = 138.293 × 10⁶ / (0.87 × 361 × 2313.35459037) = 138293000 / 726555.276198
        //     = 190.340645138 N/mm².
        QVERIFY(Near(b.sigmaSk, 190.340645138));
        // ψ = 1.1 − 0.65 × 2.01 / (0.0115667729519 × 190.340645138) = 1.1 − 1.3065 / 2.20162702582
        //   = 0.506575235189, inside [0.2, 1.0].
        QVERIFY(Near(b.psiRaw, 0.506575235189));
        QVERIFY(b.psi == b.psiRaw);
        // c = 30 lies inside [20, 65]; deq = 18 / 1.0.
        QVERIFY(b.crackCover == 30);
        QVERIFY(b.deq == 18);
        // Wmax = 2.1 × 0.506575235189 × 190.340645138 / 200000 × (1.9 × 30 + 0.08 × 18 /
        //        0.0115667729519) = 0.00101242949931 × 181.494533263 = 0.183750419438 mm ≤ 0.2.
        QVERIFY(Near(b.wMax, 0.183750419438));
    }

    // The rules of the choice, one row each: h = tw, c = cw.
    void choice_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<double>("moment");
        QTest::addColumn<DesignStatus>("status");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("s");

        // As,min = 0.002145 × 1000 × 290 = 622.05: 10@130 (604.2) is short; 10@125 and 12@180
        // both give 250π × 0.8 = 628.32 exactly, and the larger spacing is taken.
        QTest::newRow("exact tie, larger spacing")
            << QStringList{u"tw=290"_s} << 10.0 << DesignStatus::Ok << 12 << 180;
        // Mk = 0: no stress, ψ = 0.2, Wmax = 0; the least ratio decides: 858 mm² → 12@130 (870.0).
        QTest::newRow("Mk = 0") << QStringList{} << 0.0 << DesignStatus::Ok << 12 << 130;
        // αs > αs,max = 0.39875 for every bar: 635 × 10⁶ / (14.3 × 1000 × 165²) = 1.63 at best.
        QTest::newRow("section") << QStringList{u"tw=200"_s} << 500.0 << DesignStatus::Section << 0
                                 << 0;
        // M = 1270: αs = 1270 × 10⁶ / (14.3 × 1000 × 556²) = 0.2873 passes with 28@100, but
        // As,req = 14.3 × 1000 × 0.3478 × 556 / 300 = 9216.4 > 6157.5, the heaviest arrangement.
        QTest::newRow("steel") << QStringList{u"tw=600"_s} << 1000.0 << DesignStatus::Steel << 28
                               << 100;
        // As,min = 0.002145 × 1000 × 3000 = 6435 > 6157.5 of 28@100: no moment needs it.
        QTest::newRow("least steel beyond 28@100")
            << QStringList{u"tw=3000"_s} << 100.0 << DesignStatus::MinimumSteel << 28 << 100;
        QTest::newRow("least steel beyond 28@100, no moment")
            << QStringList{u"tw=3000"_s} << 0.0 << DesignStatus::MinimumSteel << 28 << 100;
        // As,min = 0.002145 × 1000 × 2870 = 6156.2 ≤ 6157.5: 28@100 holds.
        QTest::newRow("least steel within 28@100")
            << QStringList{u"tw=2870"_s} << 100.0 << DesignStatus::Ok << 28 << 100;
        // Steel is reached from 20@180 on, but even 28@100 cracks 0.0509 mm > 0.05 mm.
        QTest::newRow("crack") << QStringList{u"wlim=0.05"_s} << -138.293 << DesignStatus::Crack
                               << 28 << 100;
        // The limit typed as exactly the Wmax of 18@110 (0.18375… mm) keeps it; a limit one
        // double below passes over it, and over 20@130 (0.18468 mm), to 20@125 (0.17281 mm).
        const double wmax = Designed({}, {WallEarth(u"Mx"_s, -138.293)}).rows.front().bars->wMax;
        QTest::newRow("crack limit reached exactly passes")
            << QStringList{u"wlim="_s + ExactText(wmax)} << -138.293 << DesignStatus::Ok << 18
            << 110;
        QTest::newRow("crack limit just short")
            << QStringList{u"wlim="_s + ExactText(std::nextafter(wmax, 0.0))} << -138.293
            << DesignStatus::Ok << 20 << 125;
    }

    void choice()
    {
        QFETCH(QStringList, changes);
        QFETCH(double, moment);
        QFETCH(DesignStatus, status);
        QFETCH(int, d);
        QFETCH(int, s);
        const DesignResult r = Designed(Retyped(changes), {WallEarth(u"Mx"_s, moment)});
        QCOMPARE(r.rows.size(), 1);
        const DesignRow &row = r.rows.front();
        QCOMPARE(row.status, status);
        QCOMPARE(row.bars.has_value(), status != DesignStatus::Section);
        if (row.bars) {
            QCOMPARE(row.bars->d, d);
            QCOMPARE(row.bars->s, s);
        }
    }

    void tieIsExact()
    {
        const DesignResult r = Designed(Retyped({u"tw=290"_s}), {WallEarth(u"Mx"_s, 10)});
        QVERIFY(r.rows.front().bars->As == std::numbers::pi * 200); // 250 × 10² / 125
    }

    void zeroMomentHasNoStress()
    {
        const DesignResult r = Designed({}, {WallEarth(u"Mx"_s, 0)});
        const DesignBars &b = *r.rows.front().bars;
        QVERIFY(b.sigmaSk == 0 && b.psiRaw == 0.2 && b.psi == 0.2 && b.wMax == 0);
        QVERIFY(b.alphaS == 0 && b.AsReq == 0);
        QCOMPARE(r.rows.front().face, TensionFace::Inner);
    }

    void faces_data()
    {
        QTest::addColumn<LoadCase>("loadCase");
        QTest::addColumn<double>("moment");
        QTest::addColumn<TensionFace>("face");
        QTest::newRow("earth, positive") << LoadCase::EarthOutside << 63.94 << TensionFace::Inner;
        QTest::newRow("earth, negative")
            << LoadCase::EarthOutside << -138.293 << TensionFace::Outer;
        QTest::newRow("earth, zero") << LoadCase::EarthOutside << 0.0 << TensionFace::Inner;
        QTest::newRow("water, positive") << LoadCase::WaterInside << 36.329 << TensionFace::Outer;
        QTest::newRow("water, negative") << LoadCase::WaterInside << -91.345 << TensionFace::Inner;
        QTest::newRow("water, zero") << LoadCase::WaterInside << -0.0 << TensionFace::Outer;
        QTest::newRow("slab, positive") << LoadCase::SlabLoad << 103.991 << TensionFace::Top;
        QTest::newRow("slab, negative") << LoadCase::SlabLoad << -243.567 << TensionFace::Bottom;
        QTest::newRow("slab, zero") << LoadCase::SlabLoad << 0.0 << TensionFace::Top;
        QTest::newRow("cover, positive") << LoadCase::CoverLoad << 39.259 << TensionFace::Bottom;
        QTest::newRow("cover, negative") << LoadCase::CoverLoad << -64.414 << TensionFace::Top;
        QTest::newRow("cover, zero") << LoadCase::CoverLoad << 0.0 << TensionFace::Bottom;
    }

    void faces()
    {
        QFETCH(LoadCase, loadCase);
        QFETCH(double, moment);
        QFETCH(TensionFace, face);
        QCOMPARE(FaceInTension(loadCase, moment), face);
    }

    // Rows in the order given; each element takes its own thickness and cover, Mk its text's
    // number without the sign ("1,059.376" read with the locale's conversion).
    void rowsOfBothElements()
    {
        const DesignResult r = Designed(Retyped({u"tw=1,200"_s, u"tb=600"_s, u"cb=45"_s}),
                                        {WallWater(u"M0x水"_s, -1059.376), Bottom(u"My"_s, 81.041),
                                         WallEarth(u"Mymax"_s, 29.419)});
        QCOMPARE(r.rows.size(), 3);
        const DesignRow &wall = r.rows[0];
        QCOMPARE(wall.mkText, u"1,059.376"_s);
        QVERIFY(wall.Mk == 1059.376);
        QCOMPARE(wall.face, TensionFace::Inner);
        QVERIFY(wall.h == 1200 && wall.c == 30);
        const DesignRow &slab = r.rows[1];
        QCOMPARE(slab.element, StructuralElement::BottomSlab);
        QCOMPARE(slab.loadCase, LoadCase::SlabLoad);
        QCOMPARE(slab.name, u"My"_s);
        QVERIFY(slab.h == 600 && slab.c == 45);
        QVERIFY(slab.bars && slab.bars->h0 == 600 - 45 - slab.bars->d / 2.0);
        QCOMPARE(r.rows[2].name, u"Mymax"_s);
    }

    // A row of its own moments: the strength takes M, the crack width Mq, the row shows Mk; with
    // M = γ·Mk and Mq = Mk it is the design window's row, number for number.
    void ownMoments_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("Mq");
        QTest::newRow("the window's") << 1.27 * 138.293 << 138.293;
        QTest::newRow("larger M, smaller Mq") << 190.5 << 90.25;
        QTest::newRow("no crack moment") << 60.0 << 0.0;
    }

    void ownMoments()
    {
        QFETCH(double, M);
        QFETCH(double, Mq);
        const ShownMoment shown = WallEarth(u"M0y2"_s, -138.293);
        const DesignMaterials materials = *DesignMaterialsOf(u"C30", u"HRB335");
        const std::optional<DesignRow> row =
            DesignRowOf({shown, TensionFace::Outer, M, Mq, 400, 30}, materials, 0.2);
        QVERIFY(row);
        QCOMPARE(row->mkText, u"138.293"_s);
        QVERIFY(row->Mk == 138.293 && row->M == M && row->Mq == Mq);
        QCOMPARE(row->face, TensionFace::Outer);
        QVERIFY(row->bars);
        const DesignBars &b = *row->bars;
        QVERIFY(Near(b.alphaS, M * 1e6 / (14.3 * 1000 * b.h0 * b.h0)));
        if (Mq == 0)
            QVERIFY(b.sigmaSk == 0 && b.psi == 0.2 && b.wMax == 0);
        else
            QVERIFY(Near(b.sigmaSk, Mq * 1e6 / (0.87 * b.h0 * b.As)));
        if (M == 1.27 * 138.293 && Mq == 138.293) {
            const DesignRow window = Designed({}, {shown}).rows.front();
            QCOMPARE(b.d, window.bars->d);
            QCOMPARE(b.s, window.bars->s);
            QVERIFY(b.wMax == window.bars->wMax && row->M == window.M);
        }
    }

    // The cover enters the crack width bounded to [20, 65] mm, the effective depth as typed.
    void crackCoverBounds_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<double>("crackCover");
        QTest::newRow("below") << u"15"_s << 20.0;
        QTest::newRow("inside") << u"45.5"_s << 45.5;
        QTest::newRow("above") << u"70"_s << 65.0;
    }

    void crackCoverBounds()
    {
        QFETCH(QString, cover);
        QFETCH(double, crackCover);
        const DesignResult r = Designed(Retyped({u"cw="_s + cover}), {WallEarth(u"Mx"_s, 63.94)});
        const DesignBars &b = *r.rows.front().bars;
        QVERIFY(b.crackCover == crackCover);
        QVERIFY(b.h0 == 400 - ParseNumber(cover).value() - b.d / 2.0);
    }
};

QTEST_GUILESS_MAIN(TestDesignCalc)
#include "tst_designcalc.moc"
