// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plates/panelcolumns.h"

#include <QString>

#include <vector>

// Every entry of the coefficient tables beside the plate solution of its panel, read as the
// program reads the tables (plates/panelcolumns.h says how each column is read off the plate).

struct TableCheckRow
{
    QString table;   // "A uniform", "C triangular", …
    QString caption; // the table as the windows name it
    QString keyedBy; // "Ly/Lx" or "Lx/Ly"
    double ratio = 0;
    QString column;        // as plates/coefficienttables.h names it
    QString columnCaption; // as the windows name it
    double tableValue = 0;
    double plateValue = 0;
    // False for type A's M0xz (PanelColumn::nearCorner): the corner where the free edge meets a
    // fixed side is singular, and its plate value is Mx on the side kM0xzBelowTop·Lmin below the
    // top.
    bool compared = true;

    double difference() const { return plateValue - tableValue; }
};

// Where a table and the plate agree: to the tables' rounding.
inline constexpr double kTableAgreement = 0.0005;

// One row of a table that the program reads (the first part whose range holds the row's panel
// is read), whose panel the check solves.
struct TableCheckPanel
{
    const PanelTable *table;
    const CoefficientPart *part;
    const CoefficientRow *row;
};

// Every panel of the check, table by table, part by part, row by row.
std::vector<TableCheckPanel> TableCheckPanels();

// The entries of one panel's row, solved (a plate solution: some milliseconds).
std::vector<TableCheckRow> TableCheckRowsOf(const TableCheckPanel &panel);

// The entries of every panel, in order.
std::vector<TableCheckRow> TableCheckRows();
