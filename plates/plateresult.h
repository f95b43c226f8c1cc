// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plates/platefield.h"
#include "plates/platesolver.h"

// The coefficients of a solved plate, internal to plates/: positions in Lmin, no solution
// attached.
PlateResult ResultOf(const PlateField &field);
