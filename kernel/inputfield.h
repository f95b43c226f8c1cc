// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"
#include "kernel/numberformat.h"

#include <QString>

#include <cmath>
#include <optional>
#include <span>

// One input of a calculation as its window shows it: the control's object name, the symbol and
// unit of the quantity, what it means, and the member of the inputs that holds its text (whose
// default is the window's default text).
template <class Inputs> struct InputField
{
    const char16_t *name;
    const char16_t *symbol;
    const char16_t *unit;
    const char16_t *meaning;
    QString Inputs::*text;
};

template <class Inputs> using InputFields = std::span<const InputField<Inputs>>;

// The refusal of a field whose text is not a number, with its message "X应为数字,…". A number
// too large for any calculation is no typing mistake: it is told as "X过大,…" instead.
inline Message NotANumber(const QString &field, QStringView message, QStringView text)
{
    const QString notANumber = QStringLiteral("应为数字");
    Q_ASSERT(message.contains(notANumber));
    QString said = message.toString();
    if (IsNumberTooLarge(text))
        said.replace(notANumber, QStringLiteral("过大"));
    return InputError(field, said);
}

// A field that must hold a number, and the message of the box when it does not.
template <class Inputs> struct NumberCheck
{
    QString Inputs::*text;
    const char16_t *field;
    const char16_t *message;

    bool passes(const Inputs &inputs) const { return ParseNumber(inputs.*text).has_value(); }
    Message refusal(const Inputs &inputs) const
    {
        return NotANumber(QString::fromUtf16(field), message, inputs.*text);
    }
};

// The box of the first check that fails, in order; none when every field holds a number.
template <class Inputs>
std::optional<Message> FirstNonNumber(std::span<const NumberCheck<Inputs>> checks,
                                      const Inputs &inputs)
{
    for (const NumberCheck<Inputs> &check : checks) {
        if (!check.passes(inputs))
            return check.refusal(inputs);
    }
    return std::nullopt;
}

// A quantity that cannot be negative, and the message of the box when it is (zero passes).
template <class Inputs> struct SignCheck
{
    QString Inputs::*text;
    const char16_t *field;
    const char16_t *message;

    // Only for texts that passed their number check.
    bool passes(const Inputs &inputs) const { return !(*ParseNumber(inputs.*text) < 0); }
    Message refusal() const
    {
        return InputError(QString::fromUtf16(field), QString::fromUtf16(message));
    }
};

// The box of the first negative quantity, in order; none when there is none.
template <class Inputs>
std::optional<Message> FirstNegative(std::span<const SignCheck<Inputs>> checks,
                                     const Inputs &inputs)
{
    for (const SignCheck<Inputs> &check : checks) {
        if (!check.passes(inputs))
            return check.refusal();
    }
    return std::nullopt;
}

// The refusal of a result that overflowed, with the focus on the input that most likely made
// it: the number farthest from 1 in magnitude (a tiny divisor overflows a quotient as surely as
// a huge factor a product), the first in the table on a tie. Zeros and texts that are not numbers
// take no part.
template <class Inputs> Message OverflowRefusal(InputFields<Inputs> fields, const Inputs &inputs)
{
    QString farthest;
    double distance = -1;
    Magnitude magnitude = Magnitude::TooLarge;
    for (const InputField<Inputs> &field : fields) {
        const std::optional<double> value = ParseNumber(inputs.*field.text);
        if (!value || *value == 0)
            continue;
        const double logarithm = std::log(std::abs(*value));
        if (std::abs(logarithm) > distance) {
            distance = std::abs(logarithm);
            farthest = QString::fromUtf16(field.name);
            magnitude = logarithm < 0 ? Magnitude::TooSmall : Magnitude::TooLarge;
        }
    }
    return OverflowError(farthest, magnitude);
}
