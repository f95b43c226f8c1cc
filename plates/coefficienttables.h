// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plates/coefficienttable.h"

// The six wall-panel tables, by edge condition and load shape. Uniform columns, in order:
// type A: M0xz, Mox, Mx, My, M0x, M0y; type B: Mx, Mxmax, My, Mymax, M0x, M0y;
// type C: Mx, My, M0x, M0y. Triangular columns: as uniform for A and B; type C: Mx, Mxmax, My,
// Mymax, M0x, M0y at the top edge, M0y at the bottom edge.
extern const CoefficientTable kUniformA;
extern const CoefficientTable kTriangularA;
extern const CoefficientTable kUniformB;
extern const CoefficientTable kTriangularB;
extern const CoefficientTable kUniformC;
extern const CoefficientTable kTriangularC;

// The bottom slab, fixed on four edges under a uniform load, reads the type C uniform table.
inline const CoefficientTable &SlabCoefficientTable = kUniformC;

inline std::optional<CoefficientSet> LookupUniformA(QStringView lx, QStringView ly)
{
    return LookupCoefficients(kUniformA, lx, ly);
}
inline std::optional<CoefficientSet> LookupTriangularA(QStringView lx, QStringView ly)
{
    return LookupCoefficients(kTriangularA, lx, ly);
}
inline std::optional<CoefficientSet> LookupUniformB(QStringView lx, QStringView ly)
{
    return LookupCoefficients(kUniformB, lx, ly);
}
inline std::optional<CoefficientSet> LookupTriangularB(QStringView lx, QStringView ly)
{
    return LookupCoefficients(kTriangularB, lx, ly);
}
inline std::optional<CoefficientSet> LookupUniformC(QStringView lx, QStringView ly)
{
    return LookupCoefficients(kUniformC, lx, ly);
}
inline std::optional<CoefficientSet> LookupTriangularC(QStringView lx, QStringView ly)
{
    return LookupCoefficients(kTriangularC, lx, ly);
}
