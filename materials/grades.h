// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The material data of the crack-width window: the choices of its four lists and the values
// that belong to a concrete grade, a reinforcement grade and a bar arrangement. Grades and bar
// pairs are found by their exact text.

// The choice lists, in the order the window fills them.
QStringList ConcreteGrades();
QStringList ReinforcementGrades();
QStringList BarDiameters();
QStringList BarSpacings();

// ftk, the characteristic tensile strength of the concrete grade, N/mm².
std::optional<float> ConcreteTensileStrength(QStringView grade);

struct Reinforcement
{
    float Es;              // elastic modulus, N/mm²
    float nu;              // bond coefficient ν
    const char16_t *words; // the grade as the description of the bars names it
};

std::optional<Reinforcement> ReinforcementOf(QStringView grade);

// The boxes for a grade that is not in its list, wherever a grade is typed: every window that
// asks for one names its fields Com_Con and Com_rein.
Message UnknownConcreteGrade();
Message UnknownReinforcementGrade();

// Bars per metre width at spacing s (mm): the steel area As (mm²) and the equivalent diameter
// deq (mm).
struct BarArrangement
{
    float As;
    float deq;
};

// Two sizes d1/d2 alternating at spacing s, 500/s bars of each per metre: `area` is the sum of
// the two bar areas (mm²), deq = (d1² + d2²) / (ν (d1 + d2)).
struct BarPair
{
    const char16_t *name;
    double area;
    double squares; // d1² + d2²
    double sizes;   // d1 + d2
};

// The pair written exactly as `text` ("6/8" … "14/16", also "8/10"); null for any other text.
const BarPair *FindBarPair(QStringView text);

BarArrangement PairBars(const BarPair &pair, double spacing, float nu);

// A single size d (mm); π is taken as 3.14.
BarArrangement SingleBars(double diameter, double spacing, float nu);
