// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "materials/grades.h"

#include <tuple>

// The crack-width check of a one-metre strip of a slab in bending under the characteristic
// moment Mk, by the code formula for members in bending, against the limit 0.2 mm. Numbers in,
// numbers out; the texts are written from the result (crack/crackcalc.h).

inline constexpr float kCrackWidthLimit = 0.2f; // mm, compared in single precision

// The section of the strip, mm.
struct CrackSection
{
    double h;     // thickness
    double cover; // concrete cover C
};

// The effective depth h0: the distance from the compressed face to the bar centre line grows in
// steps with the thickness.
float EffectiveDepth(double h);

// The materials: the concrete's characteristic tensile strength ftk (N/mm²), the reinforcement
// grade and the bars per metre width.
struct CrackMaterials
{
    float ftk;
    Reinforcement steel;
    BarArrangement bars;

    auto numbers() const { return std::tie(ftk, steel.Es, steel.nu, bars.As, bars.deq); }
};

// Each quantity is held in single precision; the products before it are formed in double.
struct CrackWidthCheck
{
    CrackSection section;
    CrackMaterials materials;
    double mk;      // kN·m per metre width
    float h0;       // mm
    double ate;     // mm², 0.5·b·h with b = 1000 mm
    double ratio;   // As / Ate, before the lower bound of ρte
    float rho;      // ρte, at least 0.01
    float sigma;    // σsk, N/mm²
    float psiRaw;   // ψ before its bounds
    float psi;      // ψ, between 0.2 and 1
    float wmax;     // mm
    bool satisfied; // Wmax ≤ 0.2

    auto numbers() const
    {
        return std::tie(section.h, section.cover, materials, mk, h0, ate, ratio, rho, sigma, psiRaw,
                        psi, wmax);
    }
};

// Meaningful for h0 > 0, As > 0 and Mk ≠ 0 (the text entry refuses other inputs); a result too
// large for its precision holds an infinite number, which AllFinite (kernel/finite.h) tells.
CrackWidthCheck CheckCrackWidth(const CrackSection &section, const CrackMaterials &materials,
                                double mk);
