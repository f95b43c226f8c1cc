// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/calcoutcome.h"
#include "kernel/finite.h"
#include "kernel/inputfield.h"

#include <QList>

#include <utility>
#include <variant>

// The numeric step of a calculation: either its refusal (the boxes in the order they are shown;
// nothing computed) or its numeric result, from which the texts are written.
template <class Result> class Computed
{
public:
    Computed(Result result)
        : m_value(std::move(result))
    {}

    static Computed Refused(QList<Message> boxes)
    {
        Q_ASSERT(!boxes.isEmpty());
        return Computed(std::in_place_index<0>, std::move(boxes));
    }
    static Computed Refused(Message box) { return Refused(QList<Message>{std::move(box)}); }

    bool accepted() const { return std::holds_alternative<Result>(m_value); }
    explicit operator bool() const { return accepted(); }

    // Only when accepted.
    const Result &operator*() const { return std::get<Result>(m_value); }
    const Result *operator->() const { return &std::get<Result>(m_value); }

    // Only when refused.
    const QList<Message> &refusal() const { return std::get<QList<Message>>(m_value); }

private:
    Computed(std::in_place_index_t<0> refusal, QList<Message> boxes)
        : m_value(refusal, std::move(boxes))
    {}

    std::variant<QList<Message>, Result> m_value;
};

// A result with a number too large for its type is refused like a mistyped field, with the focus
// on the input that most likely made it overflow (OverflowRefusal); no text ever shows inf or nan.
template <class Result, class Inputs>
Computed<Result> RefusedUnlessFinite(Result result, InputFields<Inputs> fields,
                                     const Inputs &inputs)
{
    if (!AllFinite(result))
        return Computed<Result>::Refused(OverflowRefusal(fields, inputs));
    return result;
}

// Compute, then render: the refusal as it is, or the texts written from the numeric result.
template <class Result, class Render>
CalcOutcome Rendered(const Computed<Result> &computed, Render render)
{
    if (!computed)
        return CalcOutcome::Refused(computed.refusal());
    return render(*computed);
}
