// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design/designresult.h"
#include "kernel/computed.h"
#include "kernel/shownmoment.h"
#include "project/registry.h"

#include <QList>

// The reinforcement design of a project: every moment of the wall and bottom-slab runs the
// report holds, computed again from the texts they ran on (numbers, never the texts of their
// boxes), the wall's first. A run that its own calculation refuses now refuses the design with
// its boxes.
Computed<QList<ShownMoment>> DesignMoments(const QList<CalculationRun> &calculated);

// The design of those moments on the design's field texts: its numbers, and its run as the
// registry runs it (the texts of its result box and report section).
Computed<DesignResult> ComputeProjectDesign(const RunContext &context);
CalcOutcome RunDesign(const RunContext &context);
