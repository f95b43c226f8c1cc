// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/panelcolumns.h"

#include "plates/coefficienttables.h"

#include <algorithm>

namespace {

// Describes the six coefficient tables as plate problems and computes their columns from a solved
// plate. An entry of PanelTables joins a table to its edges, load, Poisson's ratio and columns,
// and a column carries a small reader that picks one value out of a PlateResult. PlateColumnValues
// builds the problem with PanelProblem, solves it once, runs the readers over that one result and
// scales them to the table's unit. Readers of edge moments dereference them unchecked, so a column
// belongs only in a table whose edges yield its value.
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

// Only the type A columns use this, as their edges "CCCF" end in the free top that the value
// needs.
double FreeTop(const PlateResult &r, const PlateProblem &)
{
    return *r.MFree[size_t(Side::Top)];
}

// y runs up from the bottom edge: for a panel 4 × 3 the shorter span is 3, so Mx is read at x = 0,
// y = 3 − 0.05 · 3 = 2.85.
double NearFreeCorner(const PlateResult &r, const PlateProblem &p)
{
    const double lmin = std::min(p.Lx, p.Ly);
    return r.solution.at({0, p.Ly - kM0xzBelowTop * lmin}).Mx;
}

// Values are handed on by index, so the order of a column list must stay that of the table's own
// columns.
constexpr PanelColumn kColumnsA[] = {{u"M0xz", u"M0xz", NearFreeCorner, true},
                                     {u"Mox", u"Mox", FreeTop},
                                     {u"Mx", u"Mx", CentreX},
                                     {u"My", u"My", CentreY},
                                     {u"M0x", u"M0x", Left},
                                     {u"M0y", u"M0y", Bottom}};
constexpr PanelColumn kColumnsB[] = {{u"Mx", u"Mx", CentreX}, {u"Mxmax", u"Mxmax", LineX},
                                     {u"My", u"My", CentreY}, {u"Mymax", u"Mymax", LineY},
                                     {u"M0x", u"M0x", Left},  {u"M0y", u"M0y", Bottom}};
constexpr PanelColumn kColumnsUniformC[] = {{u"Mx", u"Mx", CentreX},
                                            {u"My", u"My", CentreY},
                                            {u"M0x", u"M0x", Left},
                                            {u"M0y", u"M0y", Bottom}};
// The hydrostatic load is not symmetric about mid-height, so the top and bottom edges need a
// column each, where the uniform load gives both the same moment. These seven columns fill
// kMaxCoefficientColumns; a longer list would overrun the values array.
constexpr PanelColumn kColumnsTriangularC[] = {{u"Mx", u"Mx", CentreX},
                                               {u"Mxmax", u"Mxmax", LineX},
                                               {u"My", u"My", CentreY},
                                               {u"Mymax", u"Mymax", LineY},
                                               {u"M0x", u"M0x", Left},
                                               {u"M0y top", u"M0y(上边)", Top},
                                               {u"M0y bottom", u"M0y(下边)", Bottom}};

} // namespace

std::span<const PanelTable> PanelTables()
{
    static const PanelTable tables[] = {
        {u"A uniform", u"A型 矩形荷载", &kUniformA, u"CCCF", false, 1.0 / 6, true, kColumnsA},
        {u"A triangular", u"A型 三角形荷载", &kTriangularA, u"CCCF", true, 1.0 / 6, true,
         kColumnsA},
        {u"B uniform", u"B型 矩形荷载", &kUniformB, u"CCCS", false, 0, false, kColumnsB},
        {u"B triangular", u"B型 三角形荷载", &kTriangularB, u"CCCS", true, 0, false, kColumnsB},
        {u"C uniform (bottom slab)", u"C型 矩形荷载（底板）", &kUniformC, u"CCCC", false, 0, false,
         kColumnsUniformC},
        {u"C triangular", u"C型 三角形荷载", &kTriangularC, u"CCCC", true, 0, false,
         kColumnsTriangularC},
    };
    return tables;
}

// The search compares addresses, not contents, so `table` must be one of the six objects
// themselves; a copy has no entry to return. The reference stays valid because the entries are
// static.
const PanelTable &PanelTableOf(const CoefficientTable &table)
{
    return *std::ranges::find(PanelTables(), &table, &PanelTable::table);
}

PlateProblem PanelProblem(const PanelTable &table, double lx, double ly)
{
    PlateProblem problem;
    problem.Lx = lx;
    problem.Ly = ly;
    problem.edges = *ParseEdges(QStringView(table.edges));
    problem.load = table.hydrostatic ? PlateLoad::Hydrostatic() : PlateLoad::Uniform();
    problem.nu = table.nu;
    return problem;
}

PanelColumnValues PlateColumnValues(const PanelTable &table, double lx, double ly)
{
    const PlateProblem problem = PanelProblem(table, lx, ly);
    PanelColumnValues values;
    values.result = SolvePlate(problem);
    values.columns = int(table.columns.size());
    const double lmin = std::min(lx, ly);
    // The readers give c in c·q·Lmin²; the same moment in q·Lx² has the coefficient c·Lmin²/Lx².
    // For Lx = 4, Ly = 3 the factor is 9/16 = 0.5625, and it is 1 when Lx is the shorter span.
    const double scale = table.ofLx ? (lmin * lmin) / (lx * lx) : 1;
    for (size_t c = 0; c < table.columns.size(); ++c)
        values.values[c] = scale * table.columns[c].value(values.result, problem);
    return values;
}
