#pragma once

#include "kernel/inputfield.h"
#include "kernel/message.h"

#include <QString>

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

// The safety of the tank against buoyancy: the checks of the inputs, F = A·H·γw, ΣG, Kf = ΣG/F
// against 1.05, and the texts of the result box (a question box) and of the anti-flotation
// report section.
CalcOutcome CalcFlotation(const FlotationInputs &inputs);
