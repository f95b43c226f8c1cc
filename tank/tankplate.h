// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bottom/bottomcalc.h"
#include "kernel/computed.h"
#include "kernel/reportlines.h"
#include "wall/wallmoments.h"

#include <QString>

// The panels of the tank beyond the coefficient tables: the plate solution in their place, in
// the tables' columns, so that the wall and bottom-slab calculations write their sections as
// they do from a table.

// What the method line of such a section names: the edges (left, right, bottom, top: C fixed,
// S simply supported, F free), Poisson's ratio and the terms of the series.
struct PlateNote
{
    QString edges;
    double nu = 0;
    int terms = 0;
    bool cornerMoment = false; // type A: M0xz taken below the free top

    bool operator==(const PlateNote &) const = default;
};

// A wall of `type` beyond its tables, and the bottom slab (fixed on four edges) beyond its own.
Computed<WallMoments> PlateWallMoments(BoundaryType type, const WallInputs &inputs,
                                       PlateNote &note);
Computed<SlabMoments> PlateSlabMoments(const BottomInputs &inputs, PlateNote &note);

// A section written from plate coefficients: its lines that say the coefficients come from the
// tables say the plate solution instead, each followed by the method line.
ReportLines PlateSection(const ReportLines &section, const PlateNote &note);

// The method line alone.
QString PlateMethodLine(const PlateNote &note);
