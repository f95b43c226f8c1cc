// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/numberformat.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <tuple>

// The moment-coefficient tables of two-way slabs: each moment is a tabulated coefficient times a
// load times the square of a span, read by the panel's side ratio.

enum class SideRatioKind { LyOverLx, LxOverLy };

// The side ratio a / b of two typed lengths, written with five decimals and read back as a 32-bit
// float, as the tables are keyed. None when it cannot be formed (a zero or huge divisor).
std::optional<float> SideRatio(QStringView a, QStringView b);

inline constexpr int kMaxCoefficientColumns = 7;

struct CoefficientRow
{
    int key; // side ratio in hundredths
    std::array<float, kMaxCoefficientColumns> values;
};

// A part of a table is read when its tested ratio lies in [low, high] (or [low, high) when
// `highIncluded` is false); it is then keyed by `keyedBy`. Parts are tried in order.
struct CoefficientPart
{
    SideRatioKind testedBy;
    double low;
    double high;
    bool highIncluded;
    SideRatioKind keyedBy;
    std::span<const CoefficientRow> rows;
};

struct CoefficientTable
{
    int columns;
    // Interpolation divides by this step; 0 means by the distance of the two enclosing keys.
    double step;
    std::span<const CoefficientPart> parts;
};

struct CoefficientReading
{
    std::array<double, kMaxCoefficientColumns> values{};
    int columns = 0;
    float lRatio = 0; // Ly/Lx, printed in the wall reports
};

// The coefficients for the panel Lx × Ly: the row itself when the rounded ratio is a key,
// otherwise a linear interpolation between the two enclosing rows. None when no part of the
// table covers the panel's ratio. The texts must be numbers.
std::optional<CoefficientReading> ReadCoefficients(const CoefficientTable &table, QStringView lx,
                                                   QStringView ly);

// A coefficient as it is handed on: five decimals, and the number read back from that text.
using Coefficient = RoundedText;

inline Coefficient RoundedCoefficient(double value)
{
    return RoundedFixed(value, 5);
}

struct CoefficientSet
{
    std::array<Coefficient, kMaxCoefficientColumns> at;
    int columns = 0;  // the table's; the others stay empty
    float lRatio = 0; // Ly/Lx, printed in the wall reports

    const Coefficient &operator[](int column) const { return at[size_t(column)]; }
    auto numbers() const { return std::tie(at, lRatio); }
};

std::optional<CoefficientSet> LookupCoefficients(const CoefficientTable &table, QStringView lx,
                                                 QStringView ly);
