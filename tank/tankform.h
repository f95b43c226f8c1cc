// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

// The window 水池整体计算, places in twips: one frame with the tank's section drawing on the
// left, under it the button, and the inputs in three columns to its right (geometry; soil, water
// and ground; materials and factors), each box with its caption left of it.

inline constexpr int kTankColumnLeft[] = {5760, 8940, 12120}; // the boxes' left edges
inline constexpr int kTankRowTop = 360;
inline constexpr int kTankRowPitch = 450;
inline constexpr QSize kTankBox(855, 375);
// The caption of the top's choices wraps to this width, in two lines.
inline constexpr int kTankWrappedCaption = 1500;

// The box of a field by its column and row.
constexpr QRect TankBox(int column, int row)
{
    return {kTankColumnLeft[column], kTankRowTop + row * kTankRowPitch, kTankBox.width(),
            kTankBox.height()};
}

inline constexpr QSize kTankClient(13335, 5205);
inline constexpr QRect kTankFrame(120, 120, 13095, 4965);
inline constexpr QRect kTankDrawing(240, 360, 3600, 2700);
inline constexpr QRect kTankButton(240, 4080, 3600, 615);
