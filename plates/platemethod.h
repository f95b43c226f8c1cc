// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/calcoutcome.h"
#include "kernel/calculation.h"
#include "plates/coefficienttable.h"
#include "plates/panelcolumns.h"

#include <QString>
#include <QStringView>

// How a calculation that reads the coefficient tables finds its panel's coefficients: from the
// tables, or by plate theory (plates/panelcolumns.h) where the tables end. The box that refuses a
// panel beyond the tables offers the plate; the run keeps the choice in its listed field
// "method" (table, the default, or plate), which no window shows.
enum class CoefficientMethod { Tables, Plate };

inline constexpr QStringView kMethodField = u"method";

FieldSpec MethodFieldSpec();
CoefficientMethod MethodOf(const FieldTexts &texts);

// The plate is offered for panels whose longer side is at most this many times the shorter (of
// positive spans): beyond any tank, and well within the series' accuracy, which keeps the beam
// limits of long panels to 1e-6 up to a ratio of 1e8.
inline constexpr double kPlateRatioReach = 1000;
bool PlateReaches(double lx, double ly);

// The second answer of a box that refuses a panel beyond the tables.
CalcOffer PlateOffer();

// A plate coefficient as it is handed on: as many decimals as keep four significant digits, at
// least five (the tables' own) and at most kMaxPlateDecimals, and the number read back from that
// text. A long type A wall's coefficients of q·Lx² are small; the twelfth decimal lies below the
// series' convergence (1e-5 of q·Lmin², 1e-11 of q·Lx² at the ratio 1000). A value that
// rounds to nothing at the most decimals is written as the tables write zero, 0.00000.
inline constexpr int kMaxPlateDecimals = 12;
Coefficient PlateCoefficient(double value);

// The coefficients of a table's columns by plate theory, as a table lookup hands them on.
CoefficientSet PlateCoefficientSet(const PanelColumnValues &plate, float lRatio);

// What a section calculated by plate theory says of its method.
struct PlateMethod
{
    PlateEdges edges;
    double nu = 0;
    int terms = 0;
};

PlateMethod PlateMethodOf(const PanelTable &table, const PanelColumnValues &plate);

// The line that names the method: "板理论（Ritz法）：左、右、下边固支，上边自由（CCCF），μ=1/6，
// 级数783项".
QString PlateMethodLine(const PlateMethod &method);
