#pragma once

#include "report/numberformat.h"

#include <QString>

#include <cmath>
#include <span>

// One input of a calculation as its window shows it: the control's object name, the symbol and
// unit of the quantity, what it means, and the member of the inputs that holds its text (whose
// default is the window's default text).
template <class Inputs>
struct InputField
{
    const char16_t *name;
    const char16_t *symbol;
    const char16_t *unit;
    const char16_t *meaning;
    QString Inputs::*text;
};

template <class Inputs>
using InputFields = std::span<const InputField<Inputs>>;

// The field whose number is of largest magnitude, the first in the table on a tie: the input
// that most likely made a result overflow. Texts that are not numbers take no part.
template <class Inputs>
QString LargestField(InputFields<Inputs> fields, const Inputs &inputs)
{
    QString largest;
    double magnitude = -1;
    for (const InputField<Inputs> &field : fields) {
        const std::optional<double> value = ParseNumber(inputs.*field.text);
        if (value && std::abs(*value) > magnitude) {
            magnitude = std::abs(*value);
            largest = QString::fromUtf16(field.name);
        }
    }
    return largest;
}
