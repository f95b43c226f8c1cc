// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/calcoutcome.h"
#include "kernel/calculation.h"
#include "kernel/computed.h"
#include "kernel/inputfield.h"
#include "kernel/numberformat.h"
#include "kernel/shownmoment.h"
#include "plates/platemethod.h"

#include <QList>
#include <QString>

#include <array>
#include <tuple>

// The inputs of the bottom-slab window, as typed.
struct BottomInputs
{
    QString La = QStringLiteral("9");    // span Lx, m
    QString Lb = QStringLiteral("10.2"); // span Ly, m
    QString Q = QStringLiteral("50");    // uniform load q, kN/m on a one-metre strip
};

InputFields<BottomInputs> BottomFields();

// The numbers of one bottom-slab calculation: a slab fixed on four edges under a uniform load q,
// each moment a coefficient of the slab table times q·Lmin². Moments are in kN·m per metre, in
// the order of the table: Mx, My in the spans, M0x, M0y at the middles of the edges parallel to
// Ly and to Lx.
struct SlabMoments
{
    float ratio = 0;                         // Lx/Ly, five decimals, as the table is read
    float shorterSpan = 0;                   // Lmin, m, single precision
    std::array<RoundedText, 4> coefficients; // five decimals from the table
    std::optional<PlateMethod> plate = {};   // by plate theory instead (PlateCoefficient)
    // For Poisson's ratio 0, handed on as their three-decimal texts.
    std::array<RoundedText, 4> unadjusted;
    // The span moments adjusted to Poisson's ratio 1/6: Mx + My/6 and My + Mx/6.
    std::array<RoundedText, 2> adjusted;

    // The moments of the result box after the adjustment, in its order: Mx, My, M0x, M0y.
    QList<ShownMoment> moments;

    auto numbers() const
    {
        return std::tie(ratio, shorterSpan, coefficients, unadjusted, adjusted, moments);
    }
};

// The numeric step: the checks of the window's button (numbers, none negative, then a two-way
// span ratio), then the moments, refused when one overflows. With CoefficientMethod::Plate any
// side ratio up to kPlateRatioReach (else the same range message): the four coefficients are
// the plate's, fixed on four edges at ν = 0 (plates/panelcolumns.h), written by
// PlateCoefficient, then adjusted to μ = 1/6 as from the table; SlabMoments::plate names the
// method.
Computed<SlabMoments> ComputeBottomSlab(const BottomInputs &inputs,
                                        CoefficientMethod method = CoefficientMethod::Tables);

// The names the texts give the slab: the heading line and the line of its edge condition. The
// bottom slab's own, or those of another slab fixed on four edges (the whole tank's cover).
struct SlabNames
{
    const char16_t *heading;
    const char16_t *kind;
};

inline constexpr SlabNames kBottomSlabNames{u"底板计算结果", u"底板的计算类型为四边固支"};

// The texts of the result box and of the bottom-slab report section.
CalcOutcome RenderBottomSlab(const BottomInputs &inputs, const SlabMoments &moments,
                             const SlabNames &names = kBottomSlabNames);

// Both steps, as the window's button runs them. From the table, a slab beyond it that the plate
// reaches is refused with the offer of the plate (PlateOffer).
CalcOutcome CalcBottomSlab(const BottomInputs &inputs,
                           CoefficientMethod method = CoefficientMethod::Tables);

// The bottom slab as the registry lists it.
const Calculation &BottomCalculation();
