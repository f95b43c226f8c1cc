#pragma once

#include "report/numberformat.h"
#include "report/textlines.h"
#include "wall/wallinputs.h"
#include "wall/wallpressures.h"

// Pieces that the three wall calculations share.

// Lines 1 to 14 of the wall section: the inputs and the pressures. The labels of the water
// pressure (line 10) and of the pressure at b (line 12) differ by type.
void AppendLoadLines(TextLines &report, const WallInputs &in, const WallPressures &p,
                     float lRatio, QStringView waterLabel, QStringView bottomLabel);

// The shorter side for types B and C with three decimals (Ly on a tie); the moments use the
// rounded length.
RoundedText ShorterSideOf(const WallInputs &in);

// MDx' = MDx + 1/6 × MDy, from the three-decimal texts of the superposed moments.
double PoissonConverted(double own, double other);
