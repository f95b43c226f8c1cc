// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plates/coefficienttable.h"
#include "plates/platesolver.h"

#include <array>
#include <span>

// The coefficient tables as plate problems: each table is one panel's edge condition under one
// load, and each of its columns a value of the plate's result, as the tables define them. Type A
// (three edges fixed, the top free) at ν = 1/6 in q·Lx²; types B (the top simply supported) and
// C (all fixed; the bottom slab reads its uniform table) at ν = 0 in q·Lmin². The triangular
// tables are the hydrostatic load, largest at the bottom edge. Mx and My are at the centre;
// Mxmax and Mymax the largest along the vertical centre line x = Lx/2; M0x the middle of the side
// edges, M0y of the bottom edge (of the top edge for type C's "M0y top"); type A's Mox the
// middle of its free edge and M0xz (see kM0xzBelowTop) a side edge near its free end.

// The corner where type A's free edge meets a fixed side is singular, so M0xz is taken as Mx on
// the side kM0xzBelowTop·Lmin below the top.
inline constexpr double kM0xzBelowTop = 0.05;

using ColumnReading = double (*)(const PlateResult &result, const PlateProblem &problem);

struct PanelColumn
{
    const char16_t *name;    // as plates/coefficienttables.h names it
    const char16_t *caption; // as the windows name it
    ColumnReading value;     // of q·Lmin²
    bool nearCorner = false; // type A's M0xz, read near the singular corner (kM0xzBelowTop)
};

struct PanelTable
{
    const char16_t *name;    // "A uniform", as the command line names it
    const char16_t *caption; // as the windows name it
    const CoefficientTable *table;
    const char16_t *edges; // left, right, bottom, top (ParseEdges)
    bool hydrostatic;
    double nu;
    bool ofLx; // coefficients of q·Lx² rather than q·Lmin²
    std::span<const PanelColumn> columns;
};

// The six wall-panel tables, in the order of plates/coefficienttables.h.
std::span<const PanelTable> PanelTables();

// The table of the edge condition and load of `table`.
const PanelTable &PanelTableOf(const CoefficientTable &table);

// The plate of the table's panel Lx × Ly (positive spans in one unit).
PlateProblem PanelProblem(const PanelTable &table, double lx, double ly);

// The plate's values of the table's columns for the panel, in the table's terms, with the
// solution they come from.
struct PanelColumnValues
{
    std::array<double, kMaxCoefficientColumns> values{};
    int columns = 0;
    PlateResult result;
};

PanelColumnValues PlateColumnValues(const PanelTable &table, double lx, double ly);
