// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/boundarytype.h"
#include "kernel/numberformat.h"
#include "kernel/textlines.h"
#include "wall/wallinputs.h"
#include "wall/wallmoments.h"

#include <QString>

#include <span>

// Pieces that the three wall calculations share: for their numbers (wall/wallmoments.cpp) and for
// their texts (wall/wallsection.cpp).

// The numbers of each type, from inputs that passed its checks and the coefficients of its
// panel; a number may overflow.
WallMoments MomentsOfTypeA(const WallInputs &in, WallCoefficients coefficients);
WallMoments MomentsOfTypeB(const WallInputs &in, WallCoefficients coefficients);
WallMoments MomentsOfTypeC(const WallInputs &in, WallCoefficients coefficients);

// The numbers every type starts from: the pressures, Pb − Pa, the coefficients, the span and the
// moments of the three loads by column on it.
WallMoments MomentsByColumn(BoundaryType type, const WallValues &v, WallCoefficients coefficients,
                            RoundedText span);

// Types B and C take their moments on the shorter side, rounded to three decimals (Ly on a tie),
// and their loads as S1 = Pa·L², S2 = (Pb − Pa)·L², S3 = 10·Hw·L².
RoundedText ShorterSide(const WallValues &v);
void SetShorterSideLoads(WallMoments &m, double hw);

// MDx' = MDx + 1/6 × MDy, from the three-decimal texts of the superposed moments.
RoundedText PoissonConverted(const RoundedText &own, const RoundedText &other);

// A moment of the result box, in the box's order.
void AddShownMoment(WallMoments &m, LoadCase load, const QString &name, const RoundedText &value);

// The water moments of the result box, one per triangular column, named as the box names them.
void AddWaterMoments(WallMoments &m, std::span<const QString> names);

// The texts of each type, from its numbers.
CalcOutcome RenderWallTypeA(const WallInputs &in, const WallMoments &m);
CalcOutcome RenderWallTypeB(const WallInputs &in, const WallMoments &m);
CalcOutcome RenderWallTypeC(const WallInputs &in, const WallMoments &m);

// Lines 1 to 14 of the wall section: the inputs and the pressures, with the load diagram on
// line 3. The labels of the water pressure (line 10) and of the pressure at b (line 12) differ by
// type.
void AppendLoadLines(TextLines &report, const WallInputs &in, const WallMoments &m,
                     QStringView waterLabel, QStringView bottomLabel);

// Lines 15 to 19 of types B and C, up to the moments of the uniform load: the drawing of the edge
// condition, the method named by `method`, then Lmin² and S1 and the heading of the
// coefficients (AppendResultsHeading).
void AppendUniformHeading(TextLines &report, const WallMoments &m, QStringView method);

// Lines 26 to 28 of type B, 24 to 26 of type C: the triangular load and S2.
void AppendTriangularHeading(TextLines &report, const WallMoments &m, const QString &s2Text);

// The line above the coefficients of a load: "查表计算结果如下：", or by plate theory
// "按板理论计算结果如下：", the first of them after the line that names the plate's method.
void AppendResultsHeading(TextLines &report, const WallMoments &m, bool first);

// The line that names the plate's method; type A's says where M0xz is taken.
QString WallPlateMethodLine(const WallMoments &m);

// The lines of the water moments: label, coefficient × load = moment, one per triangular column.
void AppendWaterLines(TextLines &text, const WallMoments &m,
                      std::span<const char16_t *const> labels, const QString &loadText);

// The result box: the heading of the earth pressure, Pb and the earth moments, then the heading
// of the water pressure and the water moments, each as coefficient × load = moment.
Message WallBox(const WallMoments &m, QStringView earthHeading, QStringView waterHeading,
                const QString &waterLoadText);
