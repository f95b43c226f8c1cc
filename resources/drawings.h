// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;

// The drawings of the program by number, as the windows and the report use them:
// 101 the bottom slab; 102 the wall load diagram captioned "图（1）", 103 the same without caption;
// 104 to 106 the edge conditions A, B, C with a red tick, 107 to 109 plain, 110 to 112 captioned
// "图（2）"; 113 the whole tank in section with its sizes and levels, captioned "水池剖面". They
// are SVG sources compiled into the program, drawn in millimetres; the captioned ones are the plain
// ones with a caption band added below, the ticked ones the plain ones with the tick. Rendering
// needs a QGuiApplication (the offscreen platform will do) for the texts' fonts.

inline constexpr int kFirstDrawing = 101;
inline constexpr int kLastDrawing = 113;

// The resource path of a drawing, empty for an unknown number. Asking for it also teaches Qt's
// font matching the font list of the drawings' texts, so that whoever renders them gets SimSun,
// or the CJK serif standing in for it where SimSun is not installed.
QString DrawingResource(int number);

// The drawing's natural size in millimetres.
QSizeF DrawingSizeMm(int number);

// The drawing scaled into `pixels` (aspect ratio kept, centred) on a white background.
QImage RenderDrawing(int number, QSize pixels);

// The drawing scaled into `target` of the painter (aspect ratio kept, centred) as lines and
// texts, never a bitmap: what a PDF or a printer gets stays sharp at any size. Nothing for an
// unknown number.
void PaintDrawing(int number, QPainter &painter, const QRectF &target);

// The drawing at its natural size and the given resolution, as PNG bytes with that resolution
// recorded, for the report document.
QByteArray DrawingPng(int number, int dotsPerInch);

// The resource path of the application icon (SVG), for the windows' icon.
QString AppIconResource();
