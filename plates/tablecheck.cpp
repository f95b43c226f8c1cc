// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/tablecheck.h"

#include "plates/coefficienttables.h"
#include "plates/platesolver.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using ColumnValue = std::function<double(const PlateResult &, const PlateProblem &)>;

struct Column
{
    const char16_t *name;
    ColumnValue value;
};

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

double NearFreeCorner(const PlateResult &r, const PlateProblem &p)
{
    const double lmin = std::min(p.Lx, p.Ly);
    return r.solution.at({0, p.Ly - kM0xzBelowTop * lmin}).Mx;
}

struct TableSpec
{
    const char16_t *name;
    const CoefficientTable *table;
    const char16_t *edges;
    bool hydrostatic;
    double nu;
    bool ofLx; // coefficients of q·Lx² rather than q·Lmin²
    std::vector<Column> columns;
};

std::vector<TableSpec> Specs()
{
    const std::vector<Column> a = {{u"M0xz", NearFreeCorner}, {u"Mox", FreeTop}, {u"Mx", CentreX},
                                   {u"My", CentreY},          {u"M0x", Left},    {u"M0y", Bottom}};
    const std::vector<Column> b = {{u"Mx", CentreX},  {u"Mxmax", LineX}, {u"My", CentreY},
                                   {u"Mymax", LineY}, {u"M0x", Left},    {u"M0y", Bottom}};
    const std::vector<Column> cUniform = {
        {u"Mx", CentreX}, {u"My", CentreY}, {u"M0x", Left}, {u"M0y", Bottom}};
    const std::vector<Column> cTriangular = {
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

double Ratio(SideRatioKind kind, double lx, double ly)
{
    return kind == SideRatioKind::LyOverLx ? ly / lx : lx / ly;
}

// Whether the program reads `part` for the panel: the first part whose range holds it.
bool ReadFrom(const CoefficientTable &table, const CoefficientPart &part, double lx, double ly)
{
    for (const CoefficientPart &p : table.parts) {
        const double tested = Ratio(p.testedBy, lx, ly);
        const bool inside = tested >= p.low - 1e-12 &&
                            (p.highIncluded ? tested <= p.high + 1e-12 : tested < p.high - 1e-12);
        if (inside)
            return &p == &part;
    }
    return false;
}

} // namespace

std::vector<TableCheckRow> TableCheckRows()
{
    std::vector<TableCheckRow> rows;
    for (const TableSpec &spec : Specs()) {
        for (const CoefficientPart &part : spec.table->parts) {
            for (const CoefficientRow &row : part.rows) {
                const double ratio = row.key / 100.0;
                PlateProblem problem;
                problem.Lx = part.keyedBy == SideRatioKind::LyOverLx ? 1 : ratio;
                problem.Ly = part.keyedBy == SideRatioKind::LyOverLx ? ratio : 1;
                if (!ReadFrom(*spec.table, part, problem.Lx, problem.Ly))
                    continue;
                problem.edges = *ParseEdges(QStringView(spec.edges));
                problem.load = spec.hydrostatic ? PlateLoad::Hydrostatic() : PlateLoad::Uniform();
                problem.nu = spec.nu;
                const PlateResult result = SolvePlate(problem);
                const double lmin = std::min(problem.Lx, problem.Ly);
                const double scale = spec.ofLx ? (lmin * lmin) / (problem.Lx * problem.Lx) : 1;
                for (size_t c = 0; c < spec.columns.size(); ++c) {
                    const Column &column = spec.columns[c];
                    TableCheckRow check;
                    check.table = QString::fromUtf16(spec.name);
                    check.keyedBy =
                        part.keyedBy == SideRatioKind::LyOverLx ? u"Ly/Lx"_s : u"Lx/Ly"_s;
                    check.ratio = ratio;
                    check.column = QString::fromUtf16(column.name);
                    check.tableValue = double(row.values[c]);
                    check.plateValue = scale * column.value(result, problem);
                    check.compared = !(spec.ofLx && c == 0);
                    rows.push_back(check);
                }
            }
        }
    }
    return rows;
}
