// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/inputfield.h"
#include "kernel/message.h"

#include <QString>

#include <optional>

// The inputs of the whole tank (水池整体计算), as typed: lengths in m, thicknesses in mm.
struct TankInputs
{
    QString L = QStringLiteral("12");   // clear length inside
    QString B = QStringLiteral("6");    // clear width inside
    QString H = QStringLiteral("4.5");  // clear height: bottom slab's top to the cover's underside
    QString tw = QStringLiteral("350"); // wall thickness
    QString tb = QStringLiteral("400"); // bottom-slab thickness
    QString tc = QStringLiteral("200"); // cover thickness
    QString c = QStringLiteral("0.5");  // toe of the bottom slab beyond the walls' outer faces
    QString top = QStringLiteral("1");  // 0 open, 1 cover simply supported, 2 cover fixed
    QString hs = QStringLiteral("0.5"); // soil on the cover
    QString dw = QStringLiteral("1.0"); // groundwater level below the ground surface
    QString Hw = QStringLiteral("4.0"); // design water depth inside
    QString JD = QStringLiteral("30");  // φ, degrees
    QString ZD = QStringLiteral("18");  // γ, kN/m³
    QString ZD1 = QStringLiteral("19.1"); // γ', saturated, kN/m³
    QString Q = QStringLiteral("10");     // live load on the ground, kN/m²
    QString G4 = QStringLiteral("0");     // equipment, kN
    QString fak = QStringLiteral("150");  // characteristic bearing capacity, kPa
    QString etab = QStringLiteral("0.3"); // ηb
    QString etad = QStringLiteral("1.6"); // ηd
    QString Com_Con = QStringLiteral("C30");
    QString Com_rein = QStringLiteral("HRB400");
    QString cw = QStringLiteral("30");     // wall cover, mm
    QString cb = QStringLiteral("40");     // cover of the bottom and cover slabs, mm
    QString wlim = QStringLiteral("0.20"); // crack-width limit, mm
    QString gG = QStringLiteral("1.20");   // load factor of the self-weight
    QString gE = QStringLiteral("1.27");   // of earth, groundwater and stored water
    QString gQ = QStringLiteral("1.40");   // of the surcharge
    QString psiQ = QStringLiteral("0.5");  // quasi-permanent factor of the surcharge
};

InputFields<TankInputs> TankFields();

// How the tank is closed at its top.
enum class TankTop { Open = 0, SimplySupported = 1, Fixed = 2 };

// The numbers of inputs that passed the checks.
struct TankNumbers
{
    double L, B, H, tw, tb, tc, c;
    TankTop top;
    double hs, dw, Hw, phi, gamma, gammaSat, Q, G4, fak, etab, etad;
    double cw, cb, wlim, gG, gE, gQ, psiQ;

    bool covered() const { return top != TankTop::Open; }
};

// The first refusal of the checks, in this order: every field a number (window order), none
// negative but φ, top 0, 1 or 2, no zero among the sizes, load factors and wlim (tc only under a
// cover), φ in [0, 90), no soil on an open top, the water no deeper than the tank, the grades,
// and room for the bars in every thickness. None when all pass.
std::optional<Message> CheckTankInputs(const TankInputs &inputs);

TankNumbers TankNumbersOf(const TankInputs &inputs);
