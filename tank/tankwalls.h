// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/computed.h"
#include "tank/tankderivation.h"
#include "tank/tankparts.h"
#include "wall/wallinputs.h"
#include "wall/wallmoments.h"

#include <array>
#include <tuple>

// The two walls of the tank: along L (L向壁板) and along B (B向壁板).
enum class TankPanel { AlongL, AlongB };

// One wall: the wall calculation of the tank's edge type on the derived texts (q' the whole
// surcharge), the same with the permanent surcharge q' − q alone, and its moments combined.
struct TankWall
{
    TankPanel panel = TankPanel::AlongL;
    CoefficientMethod method = CoefficientMethod::Tables;
    WallInputs inputs;
    WallInputs permanentInputs;
    WallMoments moments;
    WallMoments permanent;
    QList<CombinedMoment> combined; // in the result box's order: earth, then water

    auto numbers() const { return std::tie(moments, permanent, combined); }
};

// The one place that says how a wall of the tank is calculated: the tables within their range,
// else the plate solution (its method set on `wall`).
Computed<WallMoments> ComputeTankWall(BoundaryType type, const WallInputs &inputs, TankWall &wall);

// Both walls, or the refusal of one of their calculations.
Computed<std::array<TankWall, 2>>
ComputeTankWalls(const TankInputs &inputs, const TankNumbers &numbers, const TankDerived &derived);
