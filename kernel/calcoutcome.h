// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/inputfield.h"
#include "kernel/message.h"
#include "kernel/reportlines.h"

#include <QList>

#include <optional>

// Another way to calculate what a refusal refuses: the refusal's last box offers `answer` beside
// its 确定, and the calculation taken that way runs on its texts with `texts` put over them.
struct CalcOffer
{
    QString answer;
    FieldTexts texts;

    friend bool operator==(const CalcOffer &, const CalcOffer &) = default;
};

// What one run of a calculation produces: either the refusal (the boxes in the order they are
// shown; nothing computed, nothing stored), perhaps with an offer of another way, or the result
// box and the lines of its report section.
struct CalcOutcome
{
    QList<Message> refusal;
    Message result;
    ReportLines report;
    std::optional<CalcOffer> offer = {};

    bool accepted() const { return refusal.isEmpty(); }

    static CalcOutcome Refused(QList<Message> boxes) { return {std::move(boxes), {}, {}}; }
    static CalcOutcome Refused(Message box) { return Refused(QList<Message>{std::move(box)}); }
};
