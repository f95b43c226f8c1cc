// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crack/crackwidthcheck.h"

float EffectiveDepth(double h)
{
    // Each limit belongs to the lower step, so h0 drops just past it: h = 100 gives 80, h = 101
    // gives 76.
    const double deduction = h <= 100 ? 20 : h <= 800 ? 25 : h <= 1500 ? 45 : 50;
    return float(h - deduction);
}

CrackWidthCheck CheckCrackWidth(const CrackSection &section, const CrackMaterials &materials,
                                double mk)
{
    const BarArrangement &bars = materials.bars;
    CrackWidthCheck c{};
    c.section = section;
    c.materials = materials;
    c.mk = mk;
    c.h0 = EffectiveDepth(section.h);
    c.ate = 500 * section.h;
    c.ratio = double(bars.As) / c.ate;
    // With h = 550, Ate is 275000; As = 1375 gives a ratio of 0.005, raised here to 0.01. σsk does
    // not use ρte, but ψ and Wmax do.
    c.rho = float(c.ratio) < 0.01 ? 0.01f : float(c.ratio);
    // The factor 1000000 turns kN·m into N·mm.
    c.sigma = float(mk * 1000000 / (double(c.h0) * 0.87 * double(bars.As)));
    c.psiRaw = float(1.1 - 0.65 * double(materials.ftk) / (double(c.rho) * double(c.sigma)));
    c.psi = c.psiRaw < 0.2 ? 0.2f : c.psiRaw > 1 ? 1.0f : c.psiRaw;
    c.wmax = float((1.9 * section.cover + 0.08 * double(bars.deq) / double(c.rho)) *
                   (2.1 * double(c.psi) * double(c.sigma)) / double(materials.steel.Es));
    c.satisfied = c.wmax <= kCrackWidthLimit;
    return c;
}
