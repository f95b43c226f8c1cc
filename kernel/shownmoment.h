// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/numberformat.h"

#include <QString>

#include <tuple>

// The part of the tank a moment acts on, and the load that makes it.
enum class StructuralElement { Wall, BottomSlab, CoverSlab };

enum class LoadCase {
    EarthOutside, // the wall under the earth pressure from outside
    WaterInside,  // the wall under the water pressure from inside
    SlabLoad,     // the bottom slab under its uniform load, the ground's reaction from below
    CoverLoad,    // the cover slab under its uniform load from above
};

// A bending moment as the result box of its calculation shows it: the name the box writes
// (without "="), and the value as shown, three decimals, kN·m per metre. A follow-on design
// reads these, never the texts.
struct ShownMoment
{
    StructuralElement element = StructuralElement::Wall;
    LoadCase load = LoadCase::EarthOutside;
    QString name;
    RoundedText value;

    auto numbers() const { return std::tie(value); }
};
