// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/platecoefficients.h"

#include "plates/coefficienttables.h"

#include <algorithm>
#include <cmath>

namespace {

// Computes a panel's coefficients by solving its plate instead of reading the table, so the side
// ratio is not bound to the tabulated range. PlateCoefficients finds the PlateTable entry for the
// given table, builds and checks its problem, solves it, and has PlateTable::values turn the one
// result into columns in the entry's order, which are then rounded. The column readers dereference
// edge moments unchecked, so a column list must suit the edge string it is paired with.
double Left(const PlateResult &r, const PlateProblem &)
{
    return *r.M0[size_t(Side::Left)];
}

double Bottom(const PlateResult &r, const PlateProblem &)
{
    return *r.M0[size_t(Side::Bottom)];
}

double Top(const PlateResult &r, const PlateProblem &)
{
    return *r.M0[size_t(Side::Top)];
}

double CentreX(const PlateResult &r, const PlateProblem &)
{
    return r.Mx;
}

double CentreY(const PlateResult &r, const PlateProblem &)
{
    return r.My;
}

double LineX(const PlateResult &r, const PlateProblem &)
{
    return r.Mxmax.value;
}

double LineY(const PlateResult &r, const PlateProblem &)
{
    return r.Mymax.value;
}

double FreeTop(const PlateResult &r, const PlateProblem &)
{
    return *r.MFree[size_t(Side::Top)];
}

// The distance is a share of the shorter span, not of the height: for a panel 2 × 5 the point is x
// = 0, y = 5 − 0.05 · 2 = 4.9.
double NearFreeCorner(const PlateResult &r, const PlateProblem &p)
{
    const double lmin = std::min(p.Lx, p.Ly);
    return r.solution.at({0, p.Ly - kM0xzBelowTop * lmin}).Mx;
}

std::vector<PlateTable> MakeTables()
{
    const std::vector<PlateColumn> a = {
        {u"M0xz", NearFreeCorner}, {u"Mox", FreeTop}, {u"Mx", CentreX},
        {u"My", CentreY},          {u"M0x", Left},    {u"M0y", Bottom}};
    const std::vector<PlateColumn> b = {{u"Mx", CentreX},  {u"Mxmax", LineX}, {u"My", CentreY},
                                        {u"Mymax", LineY}, {u"M0x", Left},    {u"M0y", Bottom}};
    const std::vector<PlateColumn> cUniform = {
        {u"Mx", CentreX}, {u"My", CentreY}, {u"M0x", Left}, {u"M0y", Bottom}};
    const std::vector<PlateColumn> cTriangular = {
        {u"Mx", CentreX}, {u"Mxmax", LineX}, {u"My", CentreY},       {u"Mymax", LineY},
        {u"M0x", Left},   {u"M0y top", Top}, {u"M0y bottom", Bottom}};
    return {
        {u"A uniform", &kUniformA, u"CCCF", false, 1.0 / 6, true, a},
        {u"A triangular", &kTriangularA, u"CCCF", true, 1.0 / 6, true, a},
        {u"B uniform", &kUniformB, u"CCCS", false, 0, false, b},
        {u"B triangular", &kTriangularB, u"CCCS", true, 0, false, b},
        {u"C uniform (bottom slab)", &kUniformC, u"CCCC", false, 0, false, cUniform},
        {u"C triangular", &kTriangularC, u"CCCC", true, 0, false, cTriangular},
    };
}

} // namespace

PlateProblem PlateTable::problem(double lx, double ly) const
{
    PlateProblem p;
    p.Lx = lx;
    p.Ly = ly;
    p.edges = *ParseEdges(QStringView(edges));
    p.load = hydrostatic ? PlateLoad::Hydrostatic() : PlateLoad::Uniform();
    p.nu = nu;
    return p;
}

// `p` must be the problem that `result` was solved from, since its spans set both the scale and
// the point where M0xz is read. With Lx = 6 and Ly = 3 a type A value is multiplied by 9/36 =
// 0.25.
std::vector<double> PlateTable::values(const PlateResult &result, const PlateProblem &p) const
{
    const double lmin = std::min(p.Lx, p.Ly);
    const double scale = ofLx ? (lmin * lmin) / (p.Lx * p.Lx) : 1;
    std::vector<double> out;
    out.reserve(columns.size());
    for (const PlateColumn &column : columns)
        out.push_back(scale * column.value(result, p));
    return out;
}

// The list is built on the first call and kept, so spans and iterators from separate calls refer
// to the same entries.
std::span<const PlateTable> PlateTables()
{
    static const std::vector<PlateTable> tables = MakeTables();
    return tables;
}

Coefficient RoundedPlateCoefficient(double value)
{
    const double magnitude = std::abs(value);
    // For 0.00123 the logarithm's floor is −3, which gives 6 decimals and 0.001230; for 0.0456 it
    // is −2, which gives 5. Zero and non-finite values are kept out because their logarithm has no
    // floor that fits an int.
    const int decimals =
        magnitude > 0 && std::isfinite(magnitude) ? 3 - int(std::floor(std::log10(magnitude))) : 5;
    return RoundedFixed(value, std::max(5, decimals));
}

std::optional<PlateCoefficientSet> PlateCoefficients(const CoefficientTable &table, double lx,
                                                     double ly)
{
    // The entry is matched by the table's address, so an equal copy finds none and yields nullopt.
    const auto spec = std::ranges::find(PlateTables(), &table, &PlateTable::table);
    if (spec == PlateTables().end())
        return std::nullopt;
    const PlateProblem problem = spec->problem(lx, ly);
    // The check comes before the solver and the division by lx below, so spans that make no plate
    // reach neither.
    if (!PlateProblemFault(problem).isEmpty())
        return std::nullopt;
    const PlateResult result = SolvePlate(problem);
    PlateCoefficientSet out;
    out.terms = result.terms;
    out.nu = spec->nu;
    out.edges = spec->edges;
    out.set.columns = table.columns;
    // This ratio is the plain quotient, not the five-decimal one of SideRatio: 4 / 3 stays
    // 1.3333334 here but is 1.33333 there.
    out.set.lRatio = float(ly / lx);
    const std::vector<double> values = spec->values(result, problem);
    // The loop follows the entry's column list while set.columns comes from the table, so the two
    // counts must agree.
    for (size_t c = 0; c < values.size(); ++c)
        out.set.at[c] = RoundedPlateCoefficient(values[c]);
    return out;
}
