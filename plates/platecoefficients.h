// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plates/coefficienttable.h"
#include "plates/platesolver.h"

#include <QStringView>

#include <optional>
#include <span>
#include <vector>

// The coefficient tables as plate problems: which edges, load and Poisson's ratio each table
// holds, and which plate value each of its columns is. Type A (three edges fixed, the top free)
// at ν = 1/6 in q·Lx², types B (the top simply supported) and C (all fixed; the bottom slab reads
// its uniform table) at ν = 0 in q·Lmin². The triangular tables are the hydrostatic load, largest
// at the bottom edge.

// The plate value of a column, a coefficient of q·Lmin².
using PlateColumnValue = double (*)(const PlateResult &, const PlateProblem &);

struct PlateColumn
{
    const char16_t *name; // as plates/coefficienttables.h names the column
    PlateColumnValue value;
};

struct PlateTable
{
    const char16_t *name; // "A uniform", "C triangular", …
    const CoefficientTable *table;
    const char16_t *edges; // left, right, bottom, top
    bool hydrostatic;
    double nu;
    bool ofLx; // coefficients of q·Lx² rather than q·Lmin²
    std::vector<PlateColumn> columns;

    PlateProblem problem(double lx, double ly) const;
    // The column values of the solved panel, in the table's unit.
    std::vector<double> values(const PlateResult &result, const PlateProblem &problem) const;
};

std::span<const PlateTable> PlateTables();

// Type A's M0xz is singular at the corner itself: its plate value is Mx on the fixed side this
// far (times Lmin) below the free top.
inline constexpr double kM0xzBelowTop = 0.05;

// A panel's coefficients by the plate solution instead of the table: every column the table
// has, each written with as many decimals as keep four significant digits (at least five), for
// any side ratio. None when the spans cannot make a plate (zero, or beyond any double).
struct PlateCoefficientSet
{
    CoefficientSet set;
    int terms = 0; // of the series solved for
    double nu = 0;
    const char16_t *edges = u"";
};

std::optional<PlateCoefficientSet> PlateCoefficients(const CoefficientTable &table, double lx,
                                                     double ly);

// A plate coefficient as it is handed on: four significant digits, at least five decimals.
Coefficient RoundedPlateCoefficient(double value);
