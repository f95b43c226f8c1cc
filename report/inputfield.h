#pragma once

#include <QString>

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
