// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <optional>

// The material values of the design of a concrete grade and a reinforcement grade, in double
// precision: strengths and moduli in N/mm².
struct DesignMaterials
{
    double fc;        // design compressive strength of the concrete
    double ft;        // design tensile strength of the concrete
    double ftk;       // characteristic tensile strength of the concrete
    double fy;        // design strength of the reinforcement
    double Es;        // elastic modulus of the reinforcement
    double nu;        // bond coefficient ν of the bars
    double alpha1;    // α1 of the rectangular stress block
    double beta1;     // β1 of the rectangular stress block
    double epsilonCu; // ultimate compressive strain εcu of the concrete
    double xiB;       // ξb, the balanced relative depth of the compression zone
    double alphaSMax; // αs,max = ξb (1 − 0.5 ξb)
    double rhoMin;    // the least ratio of tension steel
};

// None when a grade is not in its list (the crack window's lists).
std::optional<DesignMaterials> DesignMaterialsOf(QStringView concrete, QStringView reinforcement);
