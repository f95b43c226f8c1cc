// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/inputfield.h"
#include "kernel/message.h"

#include <QString>

#include <optional>

// The wall inputs of the main window, as typed.
struct WallInputs
{
    QString JD = QStringLiteral("30");    // φ, angle of internal friction, degrees
    QString ZD = QStringLiteral("18");    // γ, unit weight of the soil, kN/m³
    QString ZD1 = QStringLiteral("19.1"); // γ', saturated unit weight, kN/m³
    QString Q = QStringLiteral("10");     // q, live load on the ground, kN/m²
    QString H1 = QStringLiteral("1");     // ground surface to groundwater level, m
    QString H2 = QStringLiteral("5");     // groundwater level to the bottom of the wall, m
    QString Hw = QStringLiteral("5");     // water depth inside the tank, m
    QString Lx = QStringLiteral("6.6");   // horizontal span, m
    QString Ly = QStringLiteral("9.8");   // vertical span, m
};

InputFields<WallInputs> WallFields();

// The numbers of validated inputs.
struct WallValues
{
    double phi, gamma, gammaSat, q, h1, h2, hw, lx, ly;
};

// One box for each field that is not a number, in the order the checks run; the check ends after
// Lx. Empty when all are numbers.
QList<Message> ValidateWallInputs(const WallInputs &inputs);

// For inputs that passed the validation: one box for each value out of its physical range (φ
// outside 0 ≤ φ < 90°, then the quantities that cannot be negative, in the order of the
// validation). Empty when all are in range.
QList<Message> CheckWallValues(const WallInputs &inputs);

// For inputs whose values are in range: the box when the water inside stands higher than the wall
// (Hw > Ly), whose height is its vertical span; none otherwise.
std::optional<Message> CheckWaterLevel(const WallInputs &inputs);

// Converts inputs that passed the validation.
WallValues WallInputValues(const WallInputs &inputs);
