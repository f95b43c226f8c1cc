#pragma once

#include "kernel/inputfield.h"
#include "kernel/message.h"

#include <QString>

// The inputs of the bottom-slab window, as typed.
struct BottomInputs
{
    QString La = QStringLiteral("9");    // span Lx, m
    QString Lb = QStringLiteral("10.2"); // span Ly, m
    QString Q = QStringLiteral("50");    // uniform load q, kN/m on a one-metre strip
};

InputFields<BottomInputs> BottomFields();

// The bottom slab, fixed on four edges under a uniform load: the checks of the window's button
// (numbers, then a two-way span ratio), the four moments, the span moments converted to
// Poisson's ratio 1/6, and the texts of the result box and of the bottom-slab report section.
CalcOutcome CalcBottomSlab(const BottomInputs &inputs);
