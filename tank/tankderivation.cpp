// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankderivation.h"

#include "kernel/numberformat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The unit weight of soil over a height h of which the part below the groundwater level (at the
// depth dw below the layer's top) is saturated: γ·min(h, dw) + γ'·max(0, h − dw), kN/m².
double SoilWeight(const TankNumbers &n, double h)
{
    return n.gamma * std::min(h, n.dw) + n.gammaSat * std::max(0.0, h - n.dw);
}

void DeriveWalls(const TankNumbers &n, TankDerived &d)
{
    const auto r = RoundedDerived;
    d.LxL = r(n.L + d.tw);
    d.LxB = r(n.B + d.tw);
    d.Ly = r(n.H + d.tb / 2 + d.tc / 2);
    d.type = n.top == TankTop::Open              ? BoundaryType::A
             : n.top == TankTop::SimplySupported ? BoundaryType::B
                                                 : BoundaryType::C;
    d.d0 = n.covered() ? r(n.hs + d.tc / 2) : 0;
    const double t = std::tan(std::numbers::pi / 4 - n.phi * std::numbers::pi / 360);
    d.K = t * t;
    d.waterAboveTop = n.dw < d.d0;
    if (!d.waterAboveTop) {
        d.H1 = r(std::min(n.dw - d.d0, d.Ly));
        d.H2 = r(d.Ly - d.H1);
        d.Qeff = r(n.Q + n.gamma * d.d0);
    } else {
        // The soil and water above the walls' top as a surcharge: Q'·K is the pressure there.
        const double above = d.d0 - n.dw;
        d.H1 = 0;
        d.H2 = d.Ly;
        d.Qeff = r(n.Q + n.gamma * n.dw + (n.gammaSat - kWaterWeight) * above +
                   kWaterWeight * above / d.K);
    }
    d.QeffPermanent = r(d.Qeff - n.Q);
}

void DeriveSlabs(const TankNumbers &n, TankDerived &d)
{
    const auto r = RoundedDerived;
    d.La = r(std::min(n.L, n.B) + d.tw);
    d.Lb = r(std::max(n.L, n.B) + d.tw);
    d.Abase = r((n.L + 2 * d.tw + 2 * n.c) * (n.B + 2 * d.tw + 2 * n.c));
    d.Afoot = r((n.L + 2 * d.tw) * (n.B + 2 * d.tw));
    d.Atop = n.covered() ? d.Afoot : 0;
    d.Gwall = r(kConcreteWeight * d.tw * n.H * 2 * (n.L + n.B + 2 * d.tw));
    d.Gcover = r(kConcreteWeight * d.tc * d.Atop);
    d.GsoilTop = r(d.Atop * SoilWeight(n, n.hs));
    d.Qtop = n.Q * d.Atop;
    // The slab's own weight and the water on it stand on the ground directly.
    d.qb = r((d.Gwall + d.Gcover + d.GsoilTop + d.Qtop) / d.Abase);
    d.g1 = r((d.Gwall + d.Gcover) / d.Abase);
    d.g2 = r(d.GsoilTop / d.Abase);
    d.q3 = r(d.Qtop / d.Abase);
    if (n.covered()) {
        d.qcSelf = r(kConcreteWeight * d.tc);
        d.qcSoil = r(SoilWeight(n, n.hs));
        d.qc = r(d.qcSelf + d.qcSoil + n.Q);
    }
}

void DeriveFlotation(const TankNumbers &n, TankDerived &d)
{
    const auto r = RoundedDerived;
    d.dbase = n.covered() ? r(n.hs + d.tc + n.H + d.tb) : r(n.H + d.tb);
    d.Hf = r(d.dbase - n.dw);
    d.ht = n.H + d.tc + n.hs;
    d.GsoilToe = r((d.Abase - d.Afoot) * SoilWeight(n, d.ht));
    d.G1 = r(kConcreteWeight * d.tb * d.Abase);
    d.G5 = r(d.GsoilTop + d.GsoilToe);
}

void DeriveBearing(const TankNumbers &n, TankDerived &d)
{
    const auto r = RoundedDerived;
    // Surcharge on the cover and on the toe; none on an open water surface.
    d.waterLoad = kWaterWeight * n.Hw * n.L * n.B;
    d.toeSurcharge = n.Q * (d.Abase - d.Afoot);
    d.pk = r((d.G1 + d.Gcover + d.Gwall + n.G4 + d.G5 + d.waterLoad + d.Qtop + d.toeSurcharge) /
             d.Abase);
    d.bRaw = std::min(n.L, n.B) + 2 * d.tw + 2 * n.c;
    d.b = r(std::clamp(d.bRaw, 3.0, 6.0));
    const double buoyant = n.gammaSat - kWaterWeight;
    d.gammaB = r(n.dw >= d.dbase ? n.gamma : buoyant);
    d.gammaM =
        r((n.gamma * std::min(n.dw, d.dbase) + buoyant * std::max(0.0, d.dbase - n.dw)) / d.dbase);
    d.fa =
        r(n.fak + n.etab * d.gammaB * (d.b - 3) + n.etad * d.gammaM * std::max(0.0, d.dbase - 0.5));
}

} // namespace

double RoundedDerived(double value)
{
    return RoundedFixed(value, 4).value;
}

TankDerived DeriveTank(const TankNumbers &n)
{
    TankDerived d;
    d.tw = n.tw / 1000;
    d.tb = n.tb / 1000;
    d.tc = n.covered() ? n.tc / 1000 : 0;
    DeriveWalls(n, d);
    DeriveSlabs(n, d);
    DeriveFlotation(n, d);
    DeriveBearing(n, d);
    return d;
}
