// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"

#include <QFont>
#include <QString>

#include <string_view>

// The faces of the report's pages (the preview, the PDF, the printer), chosen among the installed
// ones as a word processor substitutes the faces that the .docx names. Needs a QGuiApplication.

// The installed family that stands for the Latin face `wanted` of a text format (empty: the
// body's Times New Roman; Tahoma: the title's); empty when none of its stand-ins is installed.
QString LatinFace(std::u16string_view wanted);

// The installed family that stands for SimSun, the face of all Chinese text; empty when no Song
// face is installed.
QString ChineseFace();

// The font of a text role: its Latin face for Latin letters and digits, the Chinese face for the
// rest, sized in twips (the pixel size is twenty times the point size) for pages measured in
// twips, and unhinted, so that a line measures the same on every device. In the role's size, or
// in `points` when given (a table set smaller).
QFont ReportFont(TextRole role, double points = 0);
