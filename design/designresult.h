// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/numberformat.h"
#include "kernel/shownmoment.h"
#include "materials/designmaterials.h"

#include <QList>
#include <QString>

#include <optional>

enum class TensionFace { Inner, Outer, Top, Bottom };

// ok: bars found; section: αs > αs,max for every bar; steel: no bar that passes strength reaches
// the steel needed; crack: the steel is reached, but never within the crack-width limit;
// minimumSteel: the least steel of the section (ρmin·b·h) alone is more than the largest
// arrangement holds, which a thicker section only makes worse.
enum class DesignStatus { Ok, Section, Steel, Crack, MinimumSteel };

// One bar arrangement of a one-metre strip (b = 1000 mm) with every number of its checks.
struct DesignBars
{
    int d = 0;             // bar diameter, mm
    int s = 0;             // spacing, mm
    double h0 = 0;         // effective depth h − c − d/2, mm
    double alphaS = 0;     // αs
    double xi = 0;         // ξ
    double AsReq = 0;      // steel needed for strength, mm²
    double As = 0;         // steel of the bars, mm²
    double rhoTeRatio = 0; // As / (0.5 b h) before its lower bound
    double rhoTe = 0;      // ρte
    double sigmaSk = 0;    // σsk, N/mm²
    double psiRaw = 0;     // ψ before its bounds (0.2 when Mk = 0: no stress, no formula)
    double psi = 0;        // ψ
    double crackCover = 0; // the cover bounded to [20, 65] mm, for the crack width only
    double deq = 0;        // d / ν, mm
    double wMax = 0;       // mm

    auto numbers() const
    {
        return std::tie(h0, alphaS, xi, AsReq, As, rhoTeRatio, rhoTe, sigmaSk, psiRaw, psi,
                        crackCover, deq, wMax);
    }
};

// The design of one moment.
struct DesignRow
{
    StructuralElement element = StructuralElement::Wall;
    LoadCase loadCase = LoadCase::EarthOutside;
    QString name;
    QString mkText; // Mk as the moment's text shows it, without its sign
    double Mk = 0;  // |moment|, kN·m
    TensionFace face = TensionFace::Inner;
    double h = 0;     // element thickness, mm
    double c = 0;     // cover, mm
    double M = 0;     // the design moment (γ·Mk in the design window), kN·m
    double Mq = 0;    // the moment of the crack width (Mk in the design window), kN·m
    double AsMin = 0; // ρmin·b·h, mm²
    DesignStatus status = DesignStatus::Section;
    // The chosen bars; for steel and crack the heaviest that pass strength; none for section.
    std::optional<DesignBars> bars;

    // The bars are checked candidate by candidate, as they are tried.
    auto numbers() const { return std::tie(Mk, M, Mq, AsMin); }
};

struct DesignResult
{
    QString concrete;      // the concrete grade, as typed
    QString reinforcement; // the reinforcement grade, as typed
    DesignMaterials materials{};
    double gamma = 0; // load factor
    double wlim = 0;  // crack-width limit, mm
    QList<DesignRow> rows;
};
