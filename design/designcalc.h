// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design/designinputs.h"
#include "design/designresult.h"
#include "kernel/calcoutcome.h"
#include "kernel/calculation.h"
#include "kernel/computed.h"

#include <optional>
#include <span>

// The face in tension: a moment of zero counts as positive. On the wall, positive earth-pressure
// moments stretch the inner face and positive water-pressure moments the outer face; on the
// bottom slab, under the ground reaction, positive moments stretch the top face; on the cover
// slab, loaded from above, the bottom face.
TensionFace FaceInTension(LoadCase loadCase, double moment);

// One moment to design: its row as its calculation shows it (Mk = |shown.value|), the face in
// tension, the design moment M and the moment Mq of the crack width (both magnitudes, kN·m), and
// the section's thickness h and cover c (mm).
struct DesignMoment
{
    ShownMoment shown;
    TensionFace face = TensionFace::Inner;
    double M = 0;
    double Mq = 0;
    double h = 0;
    double c = 0;
};

// The row of one moment: the lightest of the 9 × 12 bar arrangements that holds for strength
// under M, the least ratio and the crack width under Mq within wlim (mm); none when a number
// overflows.
std::optional<DesignRow> DesignRowOf(const DesignMoment &moment, const DesignMaterials &materials,
                                     double wlim);

// The reinforcement of every moment, in the order given (the wall's in its result box's order,
// then the bottom slab's): for each, the lightest of the 9 × 12 bar arrangements that holds for
// strength, the least ratio and the crack width. A refusal when the checks fail (an empty list:
// nothing to design) or when a number overflows.
Computed<DesignResult> ComputeDesign(const DesignInputs &inputs,
                                     std::span<const ShownMoment> moments);

// The design with the texts of its result box and of its report section.
CalcOutcome CalcDesign(const DesignInputs &inputs, std::span<const ShownMoment> moments);

// The reinforcement design as the registry lists it: it works on the moments that the
// calculations of the report hand on.
const Calculation &DesignCalculation();
