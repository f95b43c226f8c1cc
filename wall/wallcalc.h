// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/boundarytype.h"
#include "kernel/calcoutcome.h"
#include "kernel/calculation.h"
#include "wall/wallinputs.h"
#include "wall/wallmoments.h"

// One wall calculation: its numbers (wall/wallmoments.h), then the texts of the result box and of
// the wall section of the report. A refusal carries every box in order.
CalcOutcome CalcWallTypeA(const WallInputs &inputs);
CalcOutcome CalcWallTypeB(const WallInputs &inputs);
CalcOutcome CalcWallTypeC(const WallInputs &inputs);

// The range message of a type, when the typed spans are numbers, not negative, whose side ratio
// lies outside the type's tables (a zero span included); none otherwise.
std::optional<Message> WallRangeCheck(BoundaryType type, const WallInputs &inputs);

// The wall button: the range check of the type, then its calculation. From the tables, a panel
// beyond them that the plate reaches is refused with the offer of the plate (PlateOffer).
CalcOutcome CalcWall(BoundaryType type, const WallInputs &inputs,
                     CoefficientMethod method = CoefficientMethod::Tables);

// The wall panel as the registry lists it.
const Calculation &WallCalculation();
