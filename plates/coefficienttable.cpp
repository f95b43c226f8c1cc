// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/coefficienttable.h"

#include <cmath>
#include <limits>

// Turns a panel's two typed spans into tabulated coefficients by way of its side ratio.
// LookupCoefficients calls ReadCoefficients, which forms both ratios with SideRatio, takes the
// first part of the table whose range holds the tested one, and has Interpolate match or blend
// rows there; rounding to five decimals comes last. A ratio goes through five-decimal text into a
// float so that it can equal a key: 3.6 / 3 gives the float of key 120. Text that is no number, or
// a zero divisor, gives nullopt, which the callers pass on.
std::optional<float> SideRatio(QStringView a, QStringView b)
{
    const std::optional<double> x = ParseNumber(a);
    const std::optional<double> y = ParseNumber(b);
    if (!x || !y || *y == 0)
        return std::nullopt;
    const double ratio = *x / *y;
    if (!std::isfinite(ratio) || std::abs(ratio) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(RoundedFixed(ratio, 5).value);
}

namespace {

double KeyValue(int hundredths)
{
    return hundredths * 0.01;
}

std::optional<CoefficientReading> Interpolate(const CoefficientTable &table,
                                              const CoefficientPart &part, float r)
{
    CoefficientReading reading;
    reading.columns = table.columns;
    const auto rows = part.rows;
    for (const CoefficientRow &row : rows) {
        // Both sides are floats here: as doubles, 120 * 0.01 and the widened float of 1.2 differ
        // in their last digits, and the row would be missed.
        if (float(KeyValue(row.key)) == r) {
            for (int c = 0; c < table.columns; ++c)
                reading.values[size_t(c)] = double(row.values[size_t(c)]);
            return reading;
        }
    }
    const double ratio = double(r);
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const CoefficientRow &low = rows[i];
        const CoefficientRow &high = rows[i + 1];
        const double kLow = KeyValue(low.key);
        const double kHigh = KeyValue(high.key);
        // A ratio equal to a key has already returned, so strict bounds suffice; the keys must
        // ascend for a pair to enclose anything.
        if (!(kLow < ratio && ratio < kHigh))
            continue;
        // With keys 100 and 105, a step of 0.05 and ratio 1.02, the result lies 0.02 / 0.05 = 0.4
        // of the way from the low row to the high one.
        const double step = table.step > 0 ? table.step : kHigh - kLow;
        for (int c = 0; c < table.columns; ++c) {
            const double vLow = double(low.values[size_t(c)]);
            const double vHigh = double(high.values[size_t(c)]);
            reading.values[size_t(c)] = vLow + (vHigh - vLow) * (ratio - kLow) / step;
        }
        return reading;
    }
    return std::nullopt;
}

} // namespace

std::optional<CoefficientReading> ReadCoefficients(const CoefficientTable &table, QStringView lx,
                                                   QStringView ly)
{
    const std::optional<float> lyOverLx = SideRatio(ly, lx);
    const std::optional<float> lxOverLy = SideRatio(lx, ly);
    // Both quotients are required even if the part uses one, so a zero in either span ends the
    // lookup.
    if (!lyOverLx || !lxOverLy)
        return std::nullopt;
    const auto ratio = [&](SideRatioKind kind) {
        return kind == SideRatioKind::LyOverLx ? *lyOverLx : *lxOverLy;
    };
    for (const CoefficientPart &part : table.parts) {
        const double tested = double(ratio(part.testedBy));
        const bool inside =
            tested >= part.low && (part.highIncluded ? tested <= part.high : tested < part.high);
        if (!inside)
            continue;
        std::optional<CoefficientReading> reading = Interpolate(table, part, ratio(part.keyedBy));
        if (reading)
            reading->lRatio = *lyOverLx;
        // The first part that holds the ratio decides: if its rows do not enclose the keyed ratio,
        // the empty reading is returned and later parts are not tried.
        return reading;
    }
    return std::nullopt;
}

std::optional<CoefficientSet> LookupCoefficients(const CoefficientTable &table, QStringView lx,
                                                 QStringView ly)
{
    const std::optional<CoefficientReading> reading = ReadCoefficients(table, lx, ly);
    if (!reading)
        return std::nullopt;
    CoefficientSet set;
    set.columns = reading->columns;
    set.lRatio = reading->lRatio;
    for (int c = 0; c < reading->columns; ++c)
        set.at[size_t(c)] = RoundedCoefficient(reading->values[size_t(c)]);
    return set;
}
