// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"
#include "kernel/numberformat.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>
#include <span>
#include <type_traits>

using FieldTexts = QHash<QString, QString>;

// What the checks of a calculation ask of a field before anything else: a number, a number that
// is not negative, or nothing (a grade or a bar arrangement, checked by the calculation itself).
enum class FieldCheck : quint8 { None, Number, NonNegative };

// One input of a calculation, named once with everything the program needs of it: the control's
// object name (also the key in the files and the option of the command line), the member of the
// inputs that holds its text (whose initialiser is the window's default), the quantity as its
// messages name it, its first check, its symbol, unit and meaning for the help, and its box on
// the window: the caption beside it and its place in twips, the list of a combo box (whose text
// stays free), and the width a caption too long for one line wraps to.
template <class Inputs> struct InputField
{
    const char16_t *name;
    QString Inputs::*text;
    const char16_t *label;
    FieldCheck check;
    const char16_t *symbol;
    const char16_t *unit;
    const char16_t *meaning;
    const char16_t *caption;
    QRect place;
    QStringList (*choices)() = nullptr;
    int captionWrap = 0;
};

template <class Inputs> using InputFields = std::span<const InputField<Inputs>>;

// The fields in the order a calculation checks them, where that is not the order it shows them.
template <class Inputs> using CheckOrder = std::span<QString Inputs::*const>;

// "X应为数字,…"; a number too large for any calculation is no typing mistake: "X过大,…".
inline QString NotANumberMessage(QStringView label, QStringView text = {})
{
    return label.toString() +
           (IsNumberTooLarge(text) ? QStringLiteral("过大") : QStringLiteral("应为数字")) +
           QStringLiteral(",请检查输入是否有误！");
}

inline QString NegativeMessage(QStringView label)
{
    return label.toString() + QStringLiteral("不能为负,请检查输入是否有误！");
}

template <class Inputs>
const InputField<Inputs> &FieldOf(InputFields<Inputs> fields, QString Inputs::*text)
{
    for (const InputField<Inputs> &field : fields) {
        if (field.text == text)
            return field;
    }
    Q_UNREACHABLE();
}

template <class Inputs> bool IsNumber(const InputField<Inputs> &field, const Inputs &inputs)
{
    return field.check == FieldCheck::None || ParseNumber(inputs.*field.text).has_value();
}

// Only for a field that holds a number.
template <class Inputs> bool IsNegative(const InputField<Inputs> &field, const Inputs &inputs)
{
    return field.check == FieldCheck::NonNegative && *ParseNumber(inputs.*field.text) < 0;
}

template <class Inputs> Message NotANumber(const InputField<Inputs> &field, const Inputs &inputs)
{
    return InputError(QString::fromUtf16(field.name),
                      NotANumberMessage(field.label, inputs.*field.text));
}

template <class Inputs> Message Negative(const InputField<Inputs> &field)
{
    return InputError(QString::fromUtf16(field.name), NegativeMessage(field.label));
}

// The fields of `order` (the rows' order when it is empty), as the checks visit them.
template <class Inputs>
QList<const InputField<Inputs> *> InCheckOrder(InputFields<Inputs> fields,
                                               std::type_identity_t<CheckOrder<Inputs>> order = {})
{
    QList<const InputField<Inputs> *> visited;
    if (order.empty()) {
        for (const InputField<Inputs> &field : fields)
            visited.append(&field);
    } else {
        for (QString Inputs::*text : order)
            visited.append(&FieldOf(fields, text));
    }
    return visited;
}

// The box of the first field that is not a number, in the order of the checks; none when all are.
template <class Inputs>
std::optional<Message> FirstNonNumber(InputFields<Inputs> fields, const Inputs &inputs,
                                      std::type_identity_t<CheckOrder<Inputs>> order = {})
{
    for (const InputField<Inputs> *field : InCheckOrder(fields, order)) {
        if (!IsNumber(*field, inputs))
            return NotANumber(*field, inputs);
    }
    return std::nullopt;
}

// The box of the first negative quantity, in the order of the checks; none when there is none.
// Only for fields that hold numbers.
template <class Inputs>
std::optional<Message> FirstNegative(InputFields<Inputs> fields, const Inputs &inputs,
                                     std::type_identity_t<CheckOrder<Inputs>> order = {})
{
    for (const InputField<Inputs> *field : InCheckOrder(fields, order)) {
        if (IsNegative(*field, inputs))
            return Negative(*field);
    }
    return std::nullopt;
}

// A default text as the user's locale reads it: a number with the locale's decimal point ("19,1"
// where the comma is one), any other text as it stands. The defaults are written as in C, and a
// fresh window, or a case that leaves a field out, must read back what it means.
QString LocalDefaultText(const QString &defaultText);

// The inputs with the given texts; fields not given take their window defaults.
template <class Inputs> Inputs InputsFrom(InputFields<Inputs> fields, const FieldTexts &texts)
{
    Inputs inputs;
    for (const InputField<Inputs> &f : fields) {
        const auto it = texts.constFind(QString::fromUtf16(f.name));
        inputs.*f.text = it != texts.constEnd() ? *it : LocalDefaultText(inputs.*f.text);
    }
    return inputs;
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
