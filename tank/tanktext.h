// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/textlines.h"
#include "tank/tankcalc.h"

#include <QList>
#include <QString>

// The texts of the whole tank, written from its numbers (tank/tankcalc.h): the report part in
// its order, and the summary that its result box and its report both show.

// Derived values as the report shows them: FormatGeneral of the rounded value.
QString DerivedText(double value);

// The load case of a wall's moment as the texts name it: "土压力", "水压力"; empty for a slab.
QString LoadCaseWord(LoadCase load);

// A moment's load case and name: "土压力 MDx" in a report (with its tokens), "土压力 Mx" in a box;
// a slab's name alone.
QString MomentWords(LoadCase load, const QString &name, TextKind kind);

// The element of a design row as the texts name it: "L向壁板", "B向壁板", "底板", "顶板".
QString TankElementWord(TankElement element);

// The inputs, the derivation of the walls' texts with the section drawing, and the walls'
// sections with their combinations.
void AppendTankInputs(TextLines &report, const TankInputs &inputs, const TankResult &result);
void AppendWallDerivation(TextLines &report, const TankResult &result);
void AppendWalls(TextLines &report, const TankResult &result);

// The bottom slab's and the cover's derivation, sections and combinations.
void AppendBottom(TextLines &report, const TankResult &result);
void AppendCover(TextLines &report, const TankResult &result);

// The flotation's derivation and section, the bearing check, the steel and the summary.
void AppendFlotation(TextLines &report, const TankResult &result);
void AppendBearing(TextLines &report, const TankResult &result);
void AppendSteel(TextLines &report, const TankResult &result);

// One line of the summary: what, the moment or check, the bars or result, the verdict.
struct SummaryRow
{
    QString item;
    QString content;
    QString outcome;
    QString verdict;
};

// For each element and face the governing design row (the largest steel; a row without bars
// first), then the flotation and the bearing. `kind` says whom the texts are for: a box writes
// no markup tokens.
QList<SummaryRow> TankSummary(const TankResult &result, TextKind kind);
