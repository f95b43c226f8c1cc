// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// Every entry of the coefficient tables beside the plate solution of its panel, read as the
// program reads the tables (the panels as plates/platecoefficients.h states them).

struct TableCheckRow
{
    QString table;   // "A uniform", "C triangular", …
    QString keyedBy; // "Ly/Lx" or "Lx/Ly"
    double ratio = 0;
    QString column; // as plates/coefficienttables.h names it
    double tableValue = 0;
    double plateValue = 0;
    // False for type A's M0xz: the corner where the free edge meets a fixed side is singular,
    // and its plate value is Mx on the side kM0xzBelowTop·Lmin below the top
    // (plates/platecoefficients.h).
    bool compared = true;

    double difference() const { return plateValue - tableValue; }
};

std::vector<TableCheckRow> TableCheckRows();
