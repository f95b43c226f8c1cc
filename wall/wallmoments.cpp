// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallmoments.h"

#include "wall/wallsection.h"

#include <algorithm>

// Computes the numbers the wall types share and keeps the list of shown moments. MomentsByColumn
// comes first: it stores the pressures, the coefficients and the span, and multiplies them out by
// column. SetShorterSideLoads and AddWaterMoments read what it stored, so they must follow it.
// Earth moments must be appended before water moments, because earthMoments and waterMoments split
// the list at its first WaterInside entry.
WallMoments MomentsByColumn(BoundaryType type, const WallValues &v, WallCoefficients coefficients,
                            RoundedText span)
{
    WallMoments m;
    m.type = type;
    m.pressures = ComputeWallPressures(v);
    const WallPressures &p = m.pressures;
    m.loadDifference = float(p.Pb - double(p.Pa));
    m.uniformCoefficients = std::move(coefficients.uniform);
    m.triangularCoefficients = std::move(coefficients.triangular);
    m.plate = coefficients.plate;
    m.cornerDepth = coefficients.cornerDepth;
    m.span = std::move(span);
    m.moments.reserve(qsizetype(2) * kMaxCoefficientColumns);
    // Each coefficient enters as the number read back from its text.
    const double l = m.span.value;
    const float d = m.loadDifference;
    for (size_t i = 0; i < size_t(m.uniformCoefficients.columns); ++i)
        m.uniform[i] = m.uniformCoefficients.at[i].value * p.Pa * l * l;
    // The water inside is a triangular load too, so it shares these coefficients, with 10·Hw in
    // place of Pb − Pa: Hw 5 gives 50 kN/m².
    for (size_t j = 0; j < size_t(m.triangularCoefficients.columns); ++j) {
        const double coefficient = m.triangularCoefficients.at[j].value;
        m.triangular[j] = coefficient * d * l * l;
        m.water[j] = coefficient * v.hw * 10 * l * l;
    }
    return m;
}

RoundedText ShorterSide(const WallValues &v)
{
    // Compared as the locale reads them: leading numbers would take Ly "6,5" for shorter than
    // Lx "6,4" where the decimal point is a comma.
    return RoundedFixed(v.ly <= v.lx ? v.ly : v.lx, 3);
}

void SetShorterSideLoads(WallMoments &m, double hw)
{
    // The loads use the span as rounded, not the typed sides: 6.6 by 9.8 gives L = 6.6 and L² =
    // 43.56.
    const double l = m.span.value;
    m.spanSquared = l * l;
    m.uniformLoad = m.pressures.Pa * l * l;
    m.triangularLoad = m.loadDifference * l * l;
    m.waterLoad = hw * 10 * l * l;
    m.waterPressure = 10 * hw;
}

RoundedText PoissonConverted(const RoundedText &own, const RoundedText &other)
{
    // Own 12.000 and other 6.000 give 13.000. The result is rounded again to three decimals.
    return RoundedFixed(own.value + 1.0 / 6.0 * other.value, 3);
}

void AddShownMoment(WallMoments &m, LoadCase load, const QString &name, const RoundedText &value)
{
    m.moments.append({StructuralElement::Wall, load, name, value});
}

void AddWaterMoments(WallMoments &m, std::span<const QString> names)
{
    // The names set how many moments are added, so there must be no more of them than triangular
    // columns.
    for (size_t j = 0; j < names.size(); ++j)
        AddShownMoment(m, LoadCase::WaterInside, names[j], RoundedFixed(m.water[j], 3));
}

std::span<const ShownMoment> WallMoments::earthMoments() const
{
    // Without water moments the search ends at cend: this span then holds the whole list and that
    // of waterMoments is empty.
    const auto water = std::ranges::find(moments, LoadCase::WaterInside, &ShownMoment::load);
    return {moments.cbegin(), water};
}

std::span<const ShownMoment> WallMoments::waterMoments() const
{
    const auto water = std::ranges::find(moments, LoadCase::WaterInside, &ShownMoment::load);
    return {water, moments.cend()};
}
