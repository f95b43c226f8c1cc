// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design/designcalc.h"

#include <QList>
#include <QString>

#include <variant>

// Moments as a calculation hands them on: the value rounded to three decimals and its text.
inline ShownMoment Moment(StructuralElement element, LoadCase loadCase, const QString &name,
                          double value)
{
    return {element, loadCase, name, RoundedFixed(value, 3)};
}

inline ShownMoment WallEarth(const QString &name, double value)
{
    return Moment(StructuralElement::Wall, LoadCase::EarthOutside, name, value);
}

inline ShownMoment WallWater(const QString &name, double value)
{
    return Moment(StructuralElement::Wall, LoadCase::WaterInside, name, value);
}

inline ShownMoment Bottom(const QString &name, double value)
{
    return Moment(StructuralElement::BottomSlab, LoadCase::SlabLoad, name, value);
}

// The default inputs with some fields retyped, each given as "name=text".
inline DesignInputs Retyped(const QStringList &changes)
{
    DesignInputs inputs;
    for (const QString &change : changes) {
        const qsizetype eq = change.indexOf(u'=');
        bool known = false;
        for (const InputField<DesignInputs> &f : DesignFields()) {
            if (change.first(eq) == QStringView(f.name)) {
                inputs.*f.text = change.mid(eq + 1);
                known = true;
            }
        }
        Q_ASSERT(known);
    }
    return inputs;
}

// The design of accepted inputs (an empty result when refused, which the test then reports).
inline DesignResult Designed(const DesignInputs &inputs, const QList<ShownMoment> &moments)
{
    const Computed<DesignResult> design = ComputeDesign(inputs, moments);
    return design ? *design : DesignResult{};
}
