// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crack/crackwidthcheck.h"
#include "kernel/calcoutcome.h"
#include "kernel/calculation.h"
#include "kernel/computed.h"
#include "kernel/inputfield.h"
#include "materials/grades.h"

#include <QString>

// The inputs of the crack-width window, as typed (the last four are combo boxes that also take
// typed text).
struct CrackInputs
{
    QString M = QStringLiteral("200");           // characteristic moment Mk, kN·m per metre width
    QString B = QStringLiteral("550");           // slab thickness h, mm
    QString C = QStringLiteral("30");            // concrete cover, mm
    QString Com_Con = QStringLiteral("C30");     // concrete grade
    QString Com_rein = QStringLiteral("HRB335"); // reinforcement grade
    QString D_steel = QStringLiteral("20");      // bar diameter d, or a pair d1/d2, mm
    QString Distance = QStringLiteral("100");    // bar spacing s, mm
};

InputFields<CrackInputs> CrackFields();

// The description of the tension bars; a grade not in its table contributes no words.
QString TensionReinforcementText(const CrackInputs &inputs);

// The verdict on the maximum crack width against the limit 0.2 mm, compared in single precision.
QString CrackWidthVerdict(float wmax);

// The numeric step: the checks of the inputs (numbers, no negative M, h or C, then meaningful
// values and known materials), then CheckCrackWidth, refused when a number overflows.
Computed<CrackWidthCheck> ComputeCrackWidth(const CrackInputs &inputs);

// The texts of the result box and of the crack-width report section.
CalcOutcome RenderCrackWidth(const CrackInputs &inputs, const CrackWidthCheck &check);

// Both steps, as the window's button runs them.
CalcOutcome CalcCrackWidth(const CrackInputs &inputs);

// The crack-width check as the registry lists it.
const Calculation &CrackCalculation();
