// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"

#include <QTextLayout>

#include <memory>

// A paragraph of the layout as Qt sets text: its runs in the fonts of their roles (ReportFont),
// superscripts and subscripts raised and lowered, ready to be broken into lines. Measured in
// twips. Needs a QGuiApplication.

// The paragraph's text with its formats, not yet laid out. An empty paragraph takes the font of
// `emptyRole`; every run is set in `points` when it is given (a table set smaller).
std::unique_ptr<QTextLayout> ParagraphText(const ParagraphBlock &paragraph, TextRole emptyRole,
                                           double points = 0);

// Lays the text out in lines of `width` twips, one under the other from 0: at the given line
// starts (character positions, the first 0), or else where Qt breaks a line as a word processor
// does. Gives the height of the lines.
double LayOutLines(QTextLayout &text, double width, const QList<int> &lineStarts = {});
