#pragma once

#include "crack/crackmaterials.h"
#include "kernel/inputfield.h"
#include "kernel/message.h"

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

// The crack-width check of a one-metre slab strip: the checks of the inputs, the crack width by
// the code formula for members in bending, and the texts of the result box and of the crack-width
// report section.
CalcOutcome CalcCrackWidth(const CrackInputs &inputs);
