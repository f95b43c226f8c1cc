#pragma once

#include "kernel/boundarytype.h"
#include "kernel/numberformat.h"
#include "kernel/textlines.h"
#include "wall/wallinputs.h"
#include "wall/wallpressures.h"

#include <optional>

// Pieces that the three wall calculations share.

// What stops a wall calculation before it computes: the boxes of the inputs that are not
// numbers, else the range message of a side ratio outside the type's tables.
std::optional<QList<Message>> WallRefusal(BoundaryType type, const WallInputs &in);

// Lines 1 to 14 of the wall section: the inputs and the pressures, with the load diagram on
// line 3. The labels of the water
// pressure (line 10) and of the pressure at b (line 12) differ by type.
void AppendLoadLines(TextLines &report, const WallInputs &in, const WallPressures &p, float lRatio,
                     QStringView waterLabel, QStringView bottomLabel);

// Types B and C take their moments on the shorter side, rounded to three decimals (Ly on a tie):
// S1 = Pa·L², S2 = (Pb − Pa)·L² with Pb − Pa in single precision, S3 = 10·Hw·L².
struct ShorterSideLoads
{
    RoundedText side;
    double l;
    float d; // Pb − Pa
    double s1, s2, s3;

    bool finite() const { return AllFinite({l * l, d, s1, s2, s3}); }
};
ShorterSideLoads LoadsOnShorterSide(const WallValues &v, const WallPressures &p);

// Lines 15 to 19 of types B and C, up to the moments of the uniform load: the drawing of the edge
// condition, the method named by `method`, then Lmin² and S1.
void AppendUniformHeading(TextLines &report, BoundaryType type, QStringView method,
                          const ShorterSideLoads &loads);

// Lines 26 to 28 of type B, 24 to 26 of type C: the triangular load and S2.
void AppendTriangularHeading(TextLines &report, const QString &s2Text);

// MDx' = MDx + 1/6 × MDy, from the three-decimal texts of the superposed moments.
double PoissonConverted(double own, double other);
