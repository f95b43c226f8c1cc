// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>

// The bars the design tries: every diameter (mm) at every spacing (mm) of a one-metre strip.
inline constexpr std::array<int, 9> kDesignDiameters = {10, 12, 14, 16, 18, 20, 22, 25, 28};
inline constexpr std::array<int, 12> kDesignSpacings = {100, 110, 120, 125, 130, 140,
                                                        150, 160, 170, 180, 190, 200};

inline constexpr int kLargestDesignDiameter =
    *std::max_element(kDesignDiameters.begin(), kDesignDiameters.end());
inline constexpr int kClosestDesignSpacing =
    *std::min_element(kDesignSpacings.begin(), kDesignSpacings.end());
