// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/boundarytype.h"

// The drawings of the program by the numbers they are kept under (101.svg … 113.svg).
namespace DrawingId {

inline constexpr int BottomSlab = 101;  // the bottom slab with its moments
inline constexpr int LoadDiagram = 102; // the wall's loads, captioned 图（1）, in the report
inline constexpr int LoadDiagramPlain = 103; // the same on the main window
inline constexpr int TankSection = 113;      // the whole tank in section, labelled

// The wall panel of an edge condition: with the red tick of the chosen one (the selector),
// plain (the selector and the main window), captioned 图（2） (the report).
constexpr int TickedPanel(BoundaryType type)
{
    return 103 + int(type);
}
constexpr int PlainPanel(BoundaryType type)
{
    return 106 + int(type);
}
constexpr int ReportPanel(BoundaryType type)
{
    return 109 + int(type);
}

} // namespace DrawingId
