// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/inputfield.h"
#include "kernel/message.h"

#include <QString>

#include <optional>

// The inputs of the reinforcement design, as typed (the grades are combo boxes that also take
// typed text).
struct DesignInputs
{
    QString Com_Con = QStringLiteral("C30");     // concrete grade
    QString Com_rein = QStringLiteral("HRB335"); // reinforcement grade
    QString tw = QStringLiteral("400");          // wall thickness hw, mm
    QString cw = QStringLiteral("30");           // wall cover cw, mm
    QString tb = QStringLiteral("550");          // bottom-slab thickness hb, mm
    QString cb = QStringLiteral("40");           // bottom-slab cover cb, mm
    QString gamma = QStringLiteral("1.27");      // load factor γ (design moment over Mk)
    QString wlim = QStringLiteral("0.20");       // crack-width limit, mm
};

InputFields<DesignInputs> DesignFields();

// The typed inputs as numbers, once the checks have passed.
struct DesignNumbers
{
    double tw;
    double cw;
    double tb;
    double cb;
    double gamma;
    double wlim;
};

// The first refusal of the checks in the window's order, all eight fields every time: the
// grades, the numbers (a number too large for a double is told so), the covers (at least 15 mm),
// the thicknesses (h − c − 14 > 0 leaves room for the largest bar), γ (1.0 ≤ γ ≤ 2.0) and wlim
// (0 < wlim ≤ 0.4 mm). `hasMoments` tells whether a wall or bottom-slab result exists to design;
// without one the design is refused before any field is looked at.
std::optional<Message> CheckDesignInputs(const DesignInputs &inputs, bool hasMoments);

// The numbers of inputs that passed the checks.
DesignNumbers DesignNumbersOf(const DesignInputs &inputs);
