// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/boundarytype.h"
#include "tank/tankinputs.h"

#include <optional>
#include <tuple>

// Every derived value is rounded half away from zero to four decimals of its 15-digit form when
// it is computed, and later formulas take the rounded value (so that an engineer who follows the
// report with its printed numbers gets the same digits); K alone is used unrounded.
double RoundedDerived(double value);

// Unit weights, kN/m³.
inline constexpr double kConcreteWeight = 25;
inline constexpr double kWaterWeight = 10;

// The values the tank derives from its inputs, in m, kN, kN/m² and kN/m³.
struct TankDerived
{
    double tw = 0, tb = 0, tc = 0; // thicknesses in m (tc 0 when open)
    // The walls: horizontal spans along L and along B, the common vertical span, the edge type.
    double LxL = 0, LxB = 0, Ly = 0;
    BoundaryType type = BoundaryType::A;
    double d0 = 0;              // depth of the walls' top below the ground
    double K = 0;               // tan²(45° − φ/2), unrounded
    bool waterAboveTop = false; // the groundwater stands above the walls' top (dw < d0)
    double H1 = 0, H2 = 0;      // the wall window's ground-to-water and water-to-bottom depths
    double Qeff = 0;            // the surcharge the wall window takes: q' = q + soil above the top
    double QeffPermanent = 0;   // q' − q: the same without the live load

    // The bottom slab: spans, areas, weights, the net upward load and its parts.
    double La = 0, Lb = 0;
    double Abase = 0, Afoot = 0, Atop = 0;
    double Gwall = 0, Gcover = 0, GsoilTop = 0;
    double Qtop = 0; // live load on the cover, kN (not rounded: no other calculation takes it)
    double qb = 0, g1 = 0, g2 = 0, q3 = 0;

    // The cover under its own weight, the soil on it and the live load; none when open.
    std::optional<double> qc;
    double qcSelf = 0, qcSoil = 0;

    // Flotation: the depth of the base below the ground, the head of the groundwater over it, the
    // height of the soil on the toe, the weights.
    double dbase = 0, Hf = 0;
    double ht = 0; // not rounded: only G_soilToe takes it
    double GsoilToe = 0;
    double G1 = 0, G5 = 0;

    // Bearing (GB 50007).
    double pk = 0, bRaw = 0, b = 0, gammaB = 0, gammaM = 0, fa = 0;
    double waterLoad = 0;    // 10·Hw·L·B, kN
    double toeSurcharge = 0; // q·(A_base − A_foot), kN

    bool flotation() const { return Hf > 0; }

    auto numbers() const
    {
        return std::tie(LxL, LxB, Ly, d0, K, H1, H2, Qeff, QeffPermanent, La, Lb, Abase, Afoot,
                        Atop, Gwall, Gcover, GsoilTop, Qtop, qb, g1, g2, q3, qcSelf, qcSoil, dbase,
                        Hf, ht, GsoilToe, G1, G5, pk, bRaw, b, gammaB, gammaM, fa, waterLoad,
                        toeSurcharge);
    }
};

// Points 3, 5, 6, 7 and 8 of the tank's derivation, from inputs that passed the checks. A value
// may overflow; the caller checks.
TankDerived DeriveTank(const TankNumbers &n);
