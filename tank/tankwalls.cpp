// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankwalls.h"

#include "kernel/numberformat.h"
#include "wall/wallcalc.h"

namespace {

// The wall window's texts of one wall: φ, γ, γ' and Hw as typed, the derived values as the
// locale writes them, so that they read back exactly.
WallInputs WallTexts(const TankInputs &in, const TankDerived &d, double lx, double surcharge)
{
    WallInputs wall;
    wall.JD = in.JD;
    wall.ZD = in.ZD;
    wall.ZD1 = in.ZD1;
    wall.Q = FormatGeneral(surcharge);
    wall.H1 = FormatGeneral(d.H1);
    wall.H2 = FormatGeneral(d.H2);
    wall.Hw = in.Hw;
    wall.Lx = FormatGeneral(lx);
    wall.Ly = FormatGeneral(d.Ly);
    return wall;
}

// Earth case: M = γE·Mg + γQ·(E − Mg), Mq = Mg + ψq·(E − Mg); water case: Mg = W, M = γE·W,
// Mq = W.
QList<CombinedMoment> Combined(const WallMoments &all, const WallMoments &permanent,
                               const TankNumbers &n)
{
    QList<CombinedMoment> combined;
    for (qsizetype i = 0; i < all.moments.size(); ++i) {
        const ShownMoment &shown = all.moments[i];
        const double e = shown.value.value;
        const bool earth = shown.load == LoadCase::EarthOutside;
        const double g = earth ? permanent.moments[i].value.value : e;
        combined.append({shown,
                         {g, 0, 0},
                         RoundedDerived(n.gE * g + n.gQ * (e - g)),
                         RoundedDerived(g + n.psiQ * (e - g))});
    }
    return combined;
}

} // namespace

Computed<WallMoments> ComputeTankWall(BoundaryType type, const WallInputs &in, TankWall &wall)
{
    wall.method = WallRangeCheck(type, in) ? CoefficientMethod::Plate : CoefficientMethod::Tables;
    // Only spans no tank has lie beyond the plate too: the tank's overflow.
    if (wall.method == CoefficientMethod::Plate &&
        !PlateReaches(ParseNumber(in.Lx).value_or(0), ParseNumber(in.Ly).value_or(0)))
        return Computed<WallMoments>::Refused(OverflowError({}));
    return ComputeWall(type, in, wall.method);
}

Computed<std::array<TankWall, 2>> ComputeTankWalls(const TankInputs &in, const TankNumbers &n,
                                                   const TankDerived &d)
{
    using Walls = std::array<TankWall, 2>;
    Walls walls;
    for (const TankPanel panel : {TankPanel::AlongL, TankPanel::AlongB}) {
        TankWall &wall = walls[size_t(panel)];
        wall.panel = panel;
        const double lx = panel == TankPanel::AlongL ? d.LxL : d.LxB;
        wall.inputs = WallTexts(in, d, lx, d.Qeff);
        wall.permanentInputs = WallTexts(in, d, lx, d.QeffPermanent);
        const Computed<WallMoments> all = ComputeTankWall(d.type, wall.inputs, wall);
        if (!all)
            return Computed<Walls>::Refused(all.refusal());
        // The spans are the same: so are the method and the coefficients.
        TankWall permanentRun = wall;
        const Computed<WallMoments> permanent =
            ComputeTankWall(d.type, wall.permanentInputs, permanentRun);
        if (!permanent)
            return Computed<Walls>::Refused(permanent.refusal());
        wall.moments = *all;
        wall.permanent = *permanent;
        wall.combined = Combined(wall.moments, wall.permanent, n);
    }
    return walls;
}
