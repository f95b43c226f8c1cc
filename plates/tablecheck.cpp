// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/tablecheck.h"

#include "plates/platecoefficients.h"

using namespace Qt::StringLiterals;

namespace {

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
    for (const PlateTable &spec : PlateTables()) {
        for (const CoefficientPart &part : spec.table->parts) {
            for (const CoefficientRow &row : part.rows) {
                const double ratio = row.key / 100.0;
                const double lx = part.keyedBy == SideRatioKind::LyOverLx ? 1 : ratio;
                const double ly = part.keyedBy == SideRatioKind::LyOverLx ? ratio : 1;
                if (!ReadFrom(*spec.table, part, lx, ly))
                    continue;
                const PlateProblem problem = spec.problem(lx, ly);
                const std::vector<double> values = spec.values(SolvePlate(problem), problem);
                for (size_t c = 0; c < spec.columns.size(); ++c) {
                    TableCheckRow check;
                    check.table = QString::fromUtf16(spec.name);
                    check.keyedBy =
                        part.keyedBy == SideRatioKind::LyOverLx ? u"Ly/Lx"_s : u"Lx/Ly"_s;
                    check.ratio = ratio;
                    check.column = QString::fromUtf16(spec.columns[c].name);
                    check.tableValue = double(row.values[c]);
                    check.plateValue = values[c];
                    check.compared = !(spec.ofLx && c == 0);
                    rows.push_back(check);
                }
            }
        }
    }
    return rows;
}
