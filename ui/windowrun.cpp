// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowrun.h"

#include "project/registry.h"
#include "ui/messageboxes.h"
#include "ui/showrefusal.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// Runs a calculation for a window and deals with its refusal. A refusal with an offer is put as a
// question, and taking it changes the texts and runs the calculation once more; any other refusal
// is only shown. The caller gets a result only from an accepted run.
constexpr char16_t kOk[] = u"确定";

CalcOutcome RunWaiting(const Calculation &calculation, const FieldTexts &texts,
                       const QList<CalculationRun> &calculated)
{
    // Restored before any box is shown, so the wait cursor covers the calculation alone.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    CalcOutcome outcome = RunCalculation(calculation, texts, calculated);
    QGuiApplication::restoreOverrideCursor();
    return outcome;
}

// The boxes of a refusal that offers another way, the last one asking; whether it was taken.
bool OfferTaken(MessageBoxes &boxes, QWidget *window, const QList<Message> &refusal,
                const CalcOffer &offer)
{
    // The refusal must hold at least one message; with exactly one, nothing is shown here and it
    // is asked at once.
    ShowRefusal(boxes, window, refusal.first(refusal.size() - 1));
    const Message &last = refusal.last();
    const int answer = boxes.ask(last, {offer.answer, QString::fromUtf16(kOk)}, 1);
    FocusRefusedField(window, last.field);
    return answer == 0;
}

} // namespace

std::optional<WindowRun> RunFromWindow(MessageBoxes &boxes, QWidget *window,
                                       const Calculation &calculation, CalculationRun run,
                                       const QList<CalculationRun> &calculated)
{
    CalcOutcome outcome = RunWaiting(calculation, run.texts, calculated);
    if (!outcome.accepted() && outcome.offer) {
        if (!OfferTaken(boxes, window, outcome.refusal, *outcome.offer))
            return std::nullopt;
        // `run` is a copy of the caller's, and the result carries these changed texts.
        run.texts.insert(outcome.offer->texts);
        outcome = RunWaiting(calculation, run.texts, calculated);
    }
    // An offer in the second outcome is not put to the user.
    if (!outcome.accepted()) {
        ShowRefusal(boxes, window, outcome.refusal);
        return std::nullopt;
    }
    return WindowRun{std::move(run), std::move(outcome)};
}
