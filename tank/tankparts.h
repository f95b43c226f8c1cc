// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"
#include "kernel/shownmoment.h"

#include <QList>

#include <array>
#include <tuple>

// A moment of a panel with the load factors put in: Mk as its result box shows it under the
// whole load, the moments of the load's parts as their boxes show them (a wall: the permanent
// part Mg; a slab: M1, M2, M3 of the self-weight, the soil and the live load), the design moment
// M and the quasi-permanent moment Mq of the crack width (both rounded like every value the
// tank hands on, signed).
struct CombinedMoment
{
    ShownMoment shown;
    std::array<double, 3> parts{};
    double M = 0;
    double Mq = 0;

    auto numbers() const { return std::tie(shown, parts, M, Mq); }
};

// The boxes of a calculation the tank ran on its own derived texts, as the tank's refusal: an
// overflow is the tank's own (with the focus on its input that most likely made it), any other
// box keeps its text without a focus, since its field is none of the tank's window.
QList<Message> TankRefusalOf(const QList<Message> &boxes, const Message &overflow);
