// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/calcoutcome.h"
#include "kernel/calculation.h"
#include "kernel/computed.h"
#include "kernel/inputfield.h"

#include <QString>

#include <tuple>

// The inputs of the anti-flotation window, as typed.
struct FlotationInputs
{
    QString Areas = QStringLiteral("100"); // area A of the bottom slab, m²
    QString Gb1 = QStringLiteral("5000");  // weight G1 of the bottom slab, kN
    QString GB2 = QStringLiteral("2000");  // weight G2 of the roof slab, kN
    QString Gb3 = QStringLiteral("500");   // weight G3 of the walls, kN
    QString Gb4 = QStringLiteral("500");   // weight G4 of the equipment, kN
    QString Gb5 = QStringLiteral("500");   // other weights G5, kN
    QString H = QStringLiteral("5");       // groundwater level above the underside of the slab, m
};

InputFields<FlotationInputs> FlotationFields();

// How the safety factor stands against 1.05, compared in single precision.
enum class FactorAgainstLimit { Below, Equal, Above };

// The numbers of one anti-flotation check, each in single precision, its arithmetic included.
struct FlotationCheck
{
    float A;                  // area of the bottom slab, m²
    float H;                  // groundwater level above the underside of the slab, m
    float G1, G2, G3, G4, G5; // weights, kN
    float F;                  // buoyancy A·H·γw, kN
    float weight;             // ΣG, kN
    float Kf;                 // ΣG/F
    FactorAgainstLimit comparison;

    // Kf ≥ 1.05: the tank is safe against buoyancy.
    bool satisfied() const { return comparison != FactorAgainstLimit::Below; }

    auto numbers() const { return std::tie(A, H, G1, G2, G3, G4, G5, F, weight, Kf); }
};

// The numeric step: the checks of the inputs (numbers, none negative, then a buoyancy to compare
// with), then F = A·H·γw, ΣG and Kf = ΣG/F against 1.05, refused when a number overflows.
Computed<FlotationCheck> ComputeFlotation(const FlotationInputs &inputs);

// The texts of the result box (a question box) and of the anti-flotation report section.
CalcOutcome RenderFlotation(const FlotationInputs &inputs, const FlotationCheck &check);

// Both steps, as the window's button runs them.
CalcOutcome CalcFlotation(const FlotationInputs &inputs);

// The flotation check as the registry lists it.
const Calculation &FlotationCalculation();
