// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/boundarytype.h"
#include "kernel/computed.h"
#include "kernel/shownmoment.h"
#include "plates/coefficienttable.h"
#include "plates/platemethod.h"
#include "wall/wallinputs.h"
#include "wall/wallpressures.h"

#include <QList>

#include <array>
#include <span>
#include <tuple>

// The moments of one load by table column, kN·m per metre, unrounded.
using ColumnMoments = std::array<double, kMaxCoefficientColumns>;

// The coefficients a wall calculation reads: looked up in the tables of its type, or calculated
// by plate theory (with what its report says of the method).
struct WallCoefficients
{
    CoefficientSet uniform;    // Rec1 …
    CoefficientSet triangular; // Trigon1 …
    std::optional<PlateMethod> plate = {};
    double cornerDepth = 0; // type A by plate theory: M0xz is taken this far below the top, m
};

// The numbers of one wall calculation, from which its texts are written. Each moment is a
// coefficient times a load times the square of the span; the earth pressure is a uniform part Pa
// and a triangular part Pb − Pa, the water inside a triangular load 10·Hw.
struct WallMoments
{
    BoundaryType type = BoundaryType::A;
    WallPressures pressures{};
    float loadDifference = 0; // Pb − Pa, single precision

    CoefficientSet uniformCoefficients;    // Rec1 …, five-decimal texts from the tables
    CoefficientSet triangularCoefficients; // Trigon1 …
    std::optional<PlateMethod> plate = {}; // by plate theory instead
    double cornerDepth = 0;                // see WallCoefficients

    // The span every moment is taken on: type A the horizontal span Lx as typed; types B and C
    // the shorter side rounded to three decimals (Ly on a tie).
    RoundedText span;
    double spanSquared = 0;
    double uniformLoad = 0;    // Pa·L², kN·m
    double triangularLoad = 0; // (Pb − Pa)·L²
    double waterLoad = 0;      // 10·Hw·L²
    double waterPressure = 0;  // P = 10·Hw, at the bottom, kN/m²

    ColumnMoments uniform{};    // Rec·Pa·L²
    ColumnMoments triangular{}; // Trigon·(Pb − Pa)·L²
    ColumnMoments water{};      // Trigon·10·Hw·L²

    // The earth-pressure moments of the two parts added, handed on as three-decimal texts: types
    // A and B by column; type C Mx, My, M0x, M0y at the top edge, M0y at the bottom edge.
    std::array<RoundedText, 6> superposed;
    // Span moments converted to Poisson's ratio 1/6 from the superposed texts: type B Mx, My,
    // Mxmax, Mymax; type C Mx, My; none for type A.
    std::array<RoundedText, 4> converted;

    // Every moment of the result box, in its order: those of the earth pressure outside, then
    // those of the water inside.
    QList<ShownMoment> moments;

    std::span<const ShownMoment> earthMoments() const;
    std::span<const ShownMoment> waterMoments() const;

    auto numbers() const
    {
        return std::tie(pressures, loadDifference, uniformCoefficients, triangularCoefficients,
                        cornerDepth, span, spanSquared, uniformLoad, triangularLoad, waterLoad,
                        waterPressure, uniform, triangular, water, superposed, converted, moments);
    }
};

// The numeric step of one wall type: its input checks (numbers, then the side ratio of its
// tables), then the moments, refused when one overflows.
Computed<WallMoments> ComputeWallTypeA(const WallInputs &inputs);
Computed<WallMoments> ComputeWallTypeB(const WallInputs &inputs);
Computed<WallMoments> ComputeWallTypeC(const WallInputs &inputs);

// The numeric step of the wall button: the range check of the type first, then its calculation.
// With CoefficientMethod::Plate any panel with a side ratio up to kPlateRatioReach: the
// coefficients are the plate's values of the type's table columns (plates/panelcolumns.h; type A
// at ν = 1/6 of q·Lx², B and C at ν = 0 of q·Lmin², then the type's own μ = 1/6 conversion),
// written by PlateCoefficient, and WallMoments::plate names the method. A panel beyond the
// plate's reach (a zero span included) is refused with the type's range message.
Computed<WallMoments> ComputeWall(BoundaryType type, const WallInputs &inputs,
                                  CoefficientMethod method = CoefficientMethod::Tables);

// The texts of the result box and of the wall section of the report, with its two drawings,
// written from the numbers and the inputs they were computed from.
CalcOutcome RenderWall(const WallInputs &inputs, const WallMoments &moments);
