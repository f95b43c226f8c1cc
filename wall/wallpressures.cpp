// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallpressures.h"

#include <cmath>

WallPressures ComputeWallPressures(const WallValues &v)
{
    // The angle is converted with 3.1415926, not the exact π: the printed pressures follow it.
    constexpr double kPi = 3.1415926;
    const float t = float(std::tan(kPi / 4 - v.phi * kPi / 360));
    WallPressures p;
    p.K = float(double(t) * double(t));
    p.Pa = float(v.q * p.K);
    p.Pw = float(v.h2 * 10);
    p.Pc = float(v.gamma * v.h1 * p.K + p.Pa);
    p.Pv = float(v.h2 * (v.gammaSat - 10) * p.K);
    p.Pb = float((double(p.Pv) + p.Pc) + p.Pw);
    return p;
}
