// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "wall/wallinputs.h"

#include <tuple>

// Lateral pressures on the wall, kN/m², each held in single precision as the derivation prints
// and reuses them. Water weighs 10 kN/m³ throughout.
struct WallPressures
{
    float K;  // earth-pressure coefficient tan²(45° − φ/2)
    float Pa; // live load on the ground, constant over the height
    float Pw; // groundwater at the bottom of the wall (b)
    float Pc; // earth at the groundwater level
    float Pv; // submerged earth at b
    float Pb; // total at b

    auto numbers() const { return std::tie(K, Pa, Pw, Pc, Pv, Pb); }
};

WallPressures ComputeWallPressures(const WallValues &v);
