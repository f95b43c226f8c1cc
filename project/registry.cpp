// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/registry.h"

#include "bottom/bottomcalc.h"
#include "crack/crackcalc.h"
#include "design/designcalc.h"
#include "flotation/flotationcalc.h"
#include "tank/tankcalc.h"
#include "wall/wallcalc.h"

#include <algorithm>

// The list is built on the first call and never changes afterwards, so the pointers
// FindCalculation hands out into it stay valid until the program ends.
const QList<Calculation> &Calculations()
{
    static const QList<Calculation> calculations = {
        WallCalculation(),      BottomCalculation(), CrackCalculation(),
        FlotationCalculation(), DesignCalculation(), TankCalculation(),
    };
    return calculations;
}

const Calculation *FindCalculation(QStringView name)
{
    const auto found = std::ranges::find(Calculations(), name, &Calculation::name);
    return found == Calculations().end() ? nullptr : &*found;
}

QStringList CalculationNames()
{
    QStringList names;
    for (const Calculation &calculation : Calculations())
        names.append(calculation.name);
    return names;
}

RunContext ContextOf(const FieldTexts &texts, const QList<CalculationRun> &calculated)
{
    // The lambda holds its own copy of the runs, so it can be called after the caller's list is
    // gone. Moments are gathered when it is called, in the order of Calculations(), whatever order
    // the runs were given in.
    return {texts, [calculated]() -> Computed<QList<ShownMoment>> {
                QList<ShownMoment> moments;
                for (const Calculation &calculation : Calculations()) {
                    const auto run = std::ranges::find(calculated, calculation.name,
                                                       &CalculationRun::calculation);
                    // The test for a missing run has to stay ahead of the use of run->texts below.
                    if (!calculation.handedMoments || run == calculated.end())
                        continue;
                    Computed<QList<ShownMoment>> handed = calculation.handedMoments(run->texts);
                    // The first refusal ends the walk and drops the moments gathered so far, so
                    // the caller gets the full list or a refusal, not a part.
                    if (!handed)
                        return handed;
                    moments.append(*handed);
                }
                return moments;
            }};
}

CalcOutcome RunCalculation(const Calculation &calculation, const FieldTexts &texts,
                           const QList<CalculationRun> &calculated)
{
    return calculation.run(ContextOf(texts, calculated));
}

std::optional<FieldTextFault> CheckFieldText(const Calculation &calculation, const QString &field,
                                             const QString &text)
{
    const auto known = std::ranges::find(calculation.fields, field, &FieldSpec::name);
    // Both later checks read through `known`, so an unknown field has to return first.
    if (known == calculation.fields.end())
        return FieldTextFault::UnknownField;
    // The size counts UTF-16 units: 32767 pass and 32768 are too long.
    if (text.size() > kMaxFieldTextLength)
        return FieldTextFault::TooLong;
    if (known->listed && !known->choices.contains(text))
        return FieldTextFault::NotListed;
    return std::nullopt;
}
