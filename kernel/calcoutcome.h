// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"
#include "kernel/reportlines.h"

#include <QList>

// What one run of a calculation produces: either the refusal (the boxes in the order they are
// shown; nothing computed, nothing stored) or the result box and the lines of its report section.
struct CalcOutcome
{
    QList<Message> refusal;
    Message result;
    ReportLines report;

    bool accepted() const { return refusal.isEmpty(); }

    static CalcOutcome Refused(QList<Message> boxes) { return {std::move(boxes), {}, {}}; }
    static CalcOutcome Refused(Message box) { return Refused(QList<Message>{std::move(box)}); }
};
