// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// Every entry of the coefficient tables beside the plate solution of its panel, read as the
// program reads the tables: type A (three edges fixed, the top free) at ν = 1/6 in q·Lx², types
// B (the top simply supported) and C (all fixed; the bottom slab reads its uniform table) at
// ν = 0 in q·Lmin². The triangular tables are the hydrostatic load, largest at the bottom edge.

struct TableCheckRow
{
    QString table;   // "A uniform", "C triangular", …
    QString keyedBy; // "Ly/Lx" or "Lx/Ly"
    double ratio = 0;
    QString column; // as plates/coefficienttables.h names it
    double tableValue = 0;
    double plateValue = 0;
    // False for type A's M0xz: the corner where the free edge meets a fixed side is singular,
    // and its plate value is Mx on the side kM0xzBelowTop·Lmin below the top.
    bool compared = true;

    double difference() const { return plateValue - tableValue; }
};

inline constexpr double kM0xzBelowTop = 0.05;

std::vector<TableCheckRow> TableCheckRows();
