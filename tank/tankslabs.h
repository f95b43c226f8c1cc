// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bottom/bottomcalc.h"
#include "kernel/computed.h"
#include "tank/tankderivation.h"
#include "tank/tankparts.h"

#include <array>
#include <tuple>

// The slabs of the tank: the bottom slab fixed on its four edges, and the cover fixed (top 2) or
// simply supported (top 1) on them, each on the spans La × Lb under a uniform load.
enum class SlabSupport { Fixed, SimplySupported };

// A slab simply supported on four edges by the plate solution with ν = 1/6: Mx and My at the
// centre, each a coefficient of q·Lmin² (Lmin = La) written with five decimals and read back,
// the moments with three.
struct SupportedSlabMoments
{
    double ratio = 0; // La/Lb
    double shorterSpan = 0;
    std::array<RoundedText, 2> coefficients;
    std::array<RoundedText, 2> moments;
    int terms = 0; // of the plate solution's series

    auto numbers() const { return std::tie(ratio, shorterSpan, coefficients, moments); }
};

// One calculation of a slab on the window texts `inputs`: the bottom slab's (tables or plate
// solution) for a fixed slab, the plate solution for a simply supported one.
struct SlabRun
{
    SlabSupport support = SlabSupport::Fixed;
    CoefficientMethod method = CoefficientMethod::Tables;
    BottomInputs inputs;
    SlabMoments fixed;              // of a fixed slab
    SupportedSlabMoments supported; // of a simply supported one
    QList<ShownMoment> moments;     // as its box shows them, of the slab's element

    auto numbers() const { return std::tie(fixed, supported, moments); }
};

// A slab of the tank under its whole load, with its moments combined from those of its parts.
struct TankSlab
{
    SlabRun whole;
    QList<CombinedMoment> combined;

    auto numbers() const { return std::tie(whole, combined); }
};

// The one place that says how a slab of the tank is calculated (La ≤ Lb, q in kN/m²).
Computed<SlabRun> ComputeTankSlab(SlabSupport support, const BottomInputs &inputs);

// The bottom slab under the net upward load q_b, parts g1, g2, q3: M = γG·M1 + γE·M2 + γQ·M3,
// Mq = M1 + M2 + ψq·M3.
Computed<TankSlab> ComputeTankBottom(const TankNumbers &numbers, const TankDerived &derived);

// The cover under q_c, parts its own weight, the soil and the live load, combined alike. Only
// for a covered tank.
Computed<TankSlab> ComputeTankCover(const TankNumbers &numbers, const TankDerived &derived);
