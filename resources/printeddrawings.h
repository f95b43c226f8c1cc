// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The drawings as the report document carries them: PNGs at print resolution, rendered once when
// the program is built (rendering and compressing them took longer than writing the whole
// document). Qt Core only; no QGuiApplication is needed to read them.

inline constexpr int kPrintedDrawingDpi = 300;

// The drawing's PNG at kPrintedDrawingDpi; empty for a number that is no drawing of the program.
QByteArray PrintedDrawingPng(int number);
