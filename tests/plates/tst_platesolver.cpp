// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/platesolver.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

PlateProblem Problem(const char *edges, double lxOverLy, double nu, double hydrostatic = 0,
                     double depth = 1)
{
    PlateProblem p;
    p.Lx = lxOverLy;
    p.Ly = 1;
    p.edges = *ParseEdges(QString::fromLatin1(edges));
    p.nu = nu;
    p.load = hydrostatic > 0 ? PlateLoad::Hydrostatic(hydrostatic, depth) : PlateLoad::Uniform();
    return p;
}

// Every coefficient of a result by name, for comparing two results whole.
QList<std::pair<QString, double>> Coefficients(const PlateResult &r, bool withSingularMax)
{
    QList<std::pair<QString, double>> c = {{u"Mx"_s, r.Mx},
                                           {u"My"_s, r.My},
                                           {u"Mxmax"_s, r.Mxmax.value},
                                           {u"Mymax"_s, r.Mymax.value},
                                           {u"Mxpeak"_s, r.Mxpeak.value},
                                           {u"Mypeak"_s, r.Mypeak.value},
                                           {u"w"_s, r.w.value}};
    const QStringList names = {u"Left"_s, u"Right"_s, u"Bottom"_s, u"Top"_s};
    for (size_t s = 0; s < 4; ++s) {
        if (r.M0[s])
            c.append({u"M0"_s + names[qsizetype(s)], *r.M0[s]});
        if (r.M0Min[s] && withSingularMax)
            c.append({u"M0Min"_s + names[qsizetype(s)], r.M0Min[s]->value});
        if (r.MFree[s])
            c.append({u"MFree"_s + names[qsizetype(s)], *r.MFree[s]});
        if (r.reactions[s]) {
            c.append({u"total"_s + names[qsizetype(s)], r.reactions[s]->total});
            if (withSingularMax)
                c.append({u"max"_s + names[qsizetype(s)], r.reactions[s]->max.value});
        }
    }
    return c;
}

double Named(const PlateResult &r, const QString &name)
{
    for (const auto &[n, v] : Coefficients(r, true)) {
        if (n == name)
            return v;
    }
    return std::nan("");
}

} // namespace

class TestPlateSolver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Classical values and the beam limits of long panels.
    void references_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<double>("ratio"); // Lx/Ly
        QTest::addColumn<double>("nu");
        QTest::addColumn<double>("hydrostatic"); // 0: uniform
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");

        const auto row = [](const char *name, const char *edges, double ratio, double nu,
                            double hydrostatic, const char *coefficient, double expected,
                            double tolerance) {
            QTest::newRow(name) << QString::fromLatin1(edges) << ratio << nu << hydrostatic
                                << QString::fromLatin1(coefficient) << expected << tolerance;
        };
        row("clamped square, centre", "CCCC", 1, 0.3, 0, "Mx", 0.0229, 0.0003);
        row("clamped square, edge", "CCCC", 1, 0.3, 0, "M0Left", -0.0513, 0.0003);
        row("clamped square, deflection", "CCCC", 1, 0.3, 0, "w", 0.00126, 0.00001);
        row("simple square, centre", "SSSS", 1, 0.3, 0, "Mx", 0.0479, 0.0003);
        row("simple square, deflection", "SSSS", 1, 0.3, 0, "w", 0.00406, 0.00001);
        row("clamped 0.5, Mx", "CCCC", 0.5, 0, 0, "Mx", 0.0400, 0.0003);
        row("clamped 0.5, My", "CCCC", 0.5, 0, 0, "My", 0.0038, 0.0003);
        row("clamped 0.5, M0x", "CCCC", 0.5, 0, 0, "M0Left", -0.0829, 0.0003);
        row("clamped 0.5, M0y", "CCCC", 0.5, 0, 0, "M0Bottom", -0.0570, 0.0003);
        // Strips of q·Ly² at mid-length: a cantilever, a propped cantilever, a fixed beam.
        row("long, top free", "CCCF", 20, 1.0 / 6, 1, "M0Bottom", -1.0 / 6, 0.01 / 6);
        row("long, top simple", "CCCS", 20, 1.0 / 6, 1, "M0Bottom", -1.0 / 15, 0.01 / 15);
        row("long, fixed, bottom", "CCCC", 20, 0, 1, "M0Bottom", -1.0 / 20, 0.01 / 20);
        row("long, fixed, top", "CCCC", 20, 0, 1, "M0Top", -1.0 / 30, 0.01 / 30);
        // Its uniform reaction per unit length, q·Ly/2, and the total of a side, q·Lx·Ly/2.
        row("long simple strip, reaction", "FFSS", 20, 0, 0, "maxBottom", 0.5, 1e-5);
        row("long simple strip, total", "FFSS", 20, 0, 0, "totalBottom", 10, 1e-4);
        // A strip on its free-edged ends keeps the beam's q·L²/8 in the middle.
        row("simple strip, centre", "SSFF", 3, 0, 0, "Mx", 9.0 / 8, 1e-5);
    }
    void references()
    {
        QFETCH(QString, edges);
        QFETCH(double, ratio);
        QFETCH(double, nu);
        QFETCH(double, hydrostatic);
        QFETCH(QString, coefficient);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const PlateResult r =
            SolvePlate(Problem(edges.toLatin1().constData(), ratio, nu, hydrostatic));
        const double value = Named(r, coefficient);
        QVERIFY2(
            std::abs(value - expected) <= tolerance,
            qPrintable(
                u"%1 = %2, expected %3"_s.arg(coefficient).arg(value, 0, 'g', 8).arg(expected)));
    }

    // The linear part of a hydrostatic load is antisymmetric about mid-height: a plate alike
    // at top and bottom carries half the uniform load's centre values under it.
    void hydrostaticHalf()
    {
        const PlateResult uniform = SolvePlate(Problem("SSSS", 1, 0.3));
        const PlateResult hydrostatic = SolvePlate(Problem("SSSS", 1, 0.3, 1));
        QVERIFY(std::abs(hydrostatic.Mx - uniform.Mx / 2) < 1e-9);
        QVERIFY(std::abs(hydrostatic.My - uniform.My / 2) < 1e-9);
        QVERIFY(std::abs(hydrostatic.solution.at({0.5, 0.5}).w - uniform.w.value / 2) < 1e-10);
    }

    // A finer series (spans two thirds as long, the halving layers with them) changes no
    // coefficient by more than 1e-5, the totals of reactions (which grow with a long side) by
    // more than 1e-5 of themselves. Left out where a side meets a free edge: its largest
    // reaction per unit length and its most negative moment, which lie within a few hundredths
    // of Lmin of that corner, where the Kirchhoff reaction grows without bound and the moment
    // falls steeply to the corner's value; these settle to about 3e-5 only.
    void refinement_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("nu");
        QTest::addColumn<double>("hydrostatic");
        QTest::addColumn<double>("depth");
        const auto row = [](const char *edges, double ratio, double nu, double hydrostatic,
                            double depth) {
            QTest::addRow("%s %g nu %g load %g depth %g", edges, ratio, nu, hydrostatic, depth)
                << QString::fromLatin1(edges) << ratio << nu << hydrostatic << depth;
        };
        row("CCCF", 1, 1.0 / 6, 0, 1);
        row("CCCF", 1.0 / 0.3, 1.0 / 6, 1, 1);
        row("CCCF", 0.5, 1.0 / 6, 1, 1);
        row("CCCF", 20, 1.0 / 6, 1, 1);
        row("CCCS", 1.6, 0, 0, 1);
        row("CCCS", 0.6, 0, 1, 1);
        row("CCCC", 0.5, 0, 0, 1);
        row("CCCC", 2, 0, 1, 1);
        row("CCCC", 20, 0, 1, 1);
        row("CCCC", 0.05, 0.2, 0, 1);
        row("CCSS", 2, 0, 1, 0.4);
        row("SSSS", 1, 0.3, 1, 1);
        row("SFCF", 1.5, 0.3, 0, 1);
        row("FFCS", 0.8, 0.2, 1, 0.7);
    }
    void refinement()
    {
        QFETCH(QString, edges);
        QFETCH(double, ratio);
        QFETCH(double, nu);
        QFETCH(double, hydrostatic);
        QFETCH(double, depth);
        const PlateProblem p = Problem(edges.toLatin1().constData(), ratio, nu, hydrostatic, depth);
        const bool freeEdge = edges.contains(u'F');
        const auto coarse = Coefficients(SolvePlate(p), !freeEdge);
        const auto fine = Coefficients(SolvePlate(p, 1), !freeEdge);
        QCOMPARE(coarse.size(), fine.size());
        for (qsizetype k = 0; k < coarse.size(); ++k) {
            const double tolerance = coarse[k].first.startsWith(u"total")
                                         ? 1e-5 * std::max(1.0, coarse[k].second)
                                         : 1e-5;
            QVERIFY2(std::abs(coarse[k].second - fine[k].second) <= tolerance,
                     qPrintable(u"%1: %2 then %3"_s.arg(coarse[k].first)
                                    .arg(coarse[k].second, 0, 'g', 9)
                                    .arg(fine[k].second, 0, 'g', 9)));
        }
    }

    // The supported edges carry the whole load: their totals, corner forces shared, add up.
    void equilibrium_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("depth"); // of a hydrostatic part added to a uniform one
        QTest::addColumn<double>("load");  // ∫∫ p, in q·Lmin²
        QTest::newRow("simple square") << u"SSSS"_s << 1.0 << 1.0 << 1.5;
        QTest::newRow("type A") << u"CCCF"_s << 1.5 << 0.5 << 1.5 * 1.25;
        QTest::newRow("corners S-F") << u"SSSF"_s << 0.7 << 1.0 << 1.5 / 0.7;
        QTest::newRow("two adjacent") << u"SFSF"_s << 1.0 << 1.0 << 1.5;
    }
    void equilibrium()
    {
        QFETCH(QString, edges);
        QFETCH(double, ratio);
        QFETCH(double, depth);
        QFETCH(double, load);
        PlateProblem p = Problem(edges.toLatin1().constData(), ratio, 0.3);
        p.load = PlateLoad::Uniform() + PlateLoad::Hydrostatic(1, depth);
        const PlateResult r = SolvePlate(p);
        double total = 0;
        for (const auto &reaction : r.reactions) {
            if (reaction)
                total += reaction->total;
        }
        QVERIFY2(std::abs(total - load) < 1e-5 * load, qPrintable(QString::number(total, 'g', 9)));
    }

    // Positions come back in the problem's unit; the coefficients do not depend on it.
    void units()
    {
        PlateProblem p = Problem("CCCF", 4, 1.0 / 6, 1);
        const PlateResult unit = SolvePlate(p);
        p.Lx = 20;
        p.Ly = 5;
        const PlateResult metres = SolvePlate(p);
        QCOMPARE(metres.Mxpeak.value, unit.Mxpeak.value);
        QCOMPARE(metres.Mxpeak.at.x, 5 * unit.Mxpeak.at.x);
        QCOMPARE(metres.Mxpeak.at.y, 5 * unit.Mxpeak.at.y);
        QCOMPARE(metres.solution.at({10, 5}).Mx, *unit.MFree[size_t(Side::Top)]);
        QCOMPARE(*metres.MFree[size_t(Side::Top)], *unit.MFree[size_t(Side::Top)]);
        QVERIFY(metres.terms > 0);
    }

    void parseEdges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parsed"); // empty: refused
        QTest::newRow("type A") << u"CCCF"_s << u"CCCF"_s;
        QTest::newRow("lower case") << u"sscf"_s << u"SSCF"_s;
        QTest::newRow("short") << u"CCC"_s << QString();
        QTest::newRow("long") << u"CCCCC"_s << QString();
        QTest::newRow("other letter") << u"CCCX"_s << QString();
    }
    void parseEdges()
    {
        QFETCH(QString, text);
        QFETCH(QString, parsed);
        const std::optional<PlateEdges> edges = ParseEdges(text);
        QCOMPARE(edges ? EdgesText(*edges) : QString(), parsed);
    }

    void faults_data()
    {
        QTest::addColumn<double>("lx");
        QTest::addColumn<double>("nu");
        QTest::addColumn<QString>("edges");
        QTest::addColumn<double>("depth");
        QTest::addColumn<QString>("fault");
        QTest::newRow("fine") << 2.0 << 0.2 << u"CCCF"_s << 1.0 << QString();
        QTest::newRow("zero span")
            << 0.0 << 0.2 << u"CCCF"_s << 1.0 << u"the spans Lx and Ly must be positive"_s;
        QTest::newRow("nu 0.5") << 2.0 << 0.5 << u"CCCF"_s << 1.0
                                << u"Poisson's ratio must lie in [0, 0.5)"_s;
        QTest::newRow("negative nu")
            << 2.0 << -0.1 << u"CCCF"_s << 1.0 << u"Poisson's ratio must lie in [0, 0.5)"_s;
        QTest::newRow("one support")
            << 2.0 << 0.2 << u"CFFF"_s << 1.0 << u"at least two edges must be supported (C or S)"_s;
        QTest::newRow("depth 0") << 2.0 << 0.2 << u"CCCF"_s << 0.0
                                 << u"the depth of a hydrostatic load must lie in (0, Ly]"_s;
        QTest::newRow("depth above") << 2.0 << 0.2 << u"CCCF"_s << 1.2
                                     << u"the depth of a hydrostatic load must lie in (0, Ly]"_s;
    }
    void faults()
    {
        QFETCH(double, lx);
        QFETCH(double, nu);
        QFETCH(QString, edges);
        QFETCH(double, depth);
        QFETCH(QString, fault);
        PlateProblem p = Problem(edges.toLatin1().constData(), lx, nu, 1, depth);
        QCOMPARE(PlateProblemFault(p), fault);
    }
};

QTEST_GUILESS_MAIN(TestPlateSolver)
#include "tst_platesolver.moc"
