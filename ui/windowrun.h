// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/calculation.h"

#include <QList>

#include <optional>

class MessageBoxes;
class QWidget;

// A calculation run from a window: the texts it ran on and what came of them.
struct WindowRun
{
    CalculationRun run;
    CalcOutcome outcome;
};

// Runs the calculation on the texts of `run` (in the context of the runs the report holds) under
// the wait cursor, since a plate solution takes a moment. A refusal is shown (ShowRefusal); one
// that offers another way asks with its last box instead, beside 确定 (the default, and the
// answer of closing the box), and the way taken runs in turn on the texts with the offer's. The
// run accepted, with its outcome; none when refused.
std::optional<WindowRun> RunFromWindow(MessageBoxes &boxes, QWidget *window,
                                       const Calculation &calculation, CalculationRun run,
                                       const QList<CalculationRun> &calculated = {});
