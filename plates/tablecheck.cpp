// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/tablecheck.h"

using namespace Qt::StringLiterals;

namespace {

// The spans may be in any one unit, since only their quotient is returned.
double Ratio(SideRatioKind kind, double lx, double ly)
{
    return kind == SideRatioKind::LyOverLx ? ly / lx : lx / ly;
}

// The panel of a row: its key is its side ratio, the other side 1.
double SpanX(const TableCheckPanel &panel)
{
    // Keys are the side ratio in hundredths: key 150 in a part keyed by Ly/Lx gives a panel 1 by
    // 1.5, and keyed by Lx/Ly one 1.5 by 1.
    return panel.part->keyedBy == SideRatioKind::LyOverLx ? 1 : panel.row->key / 100.0;
}

double SpanY(const TableCheckPanel &panel)
{
    return panel.part->keyedBy == SideRatioKind::LyOverLx ? panel.row->key / 100.0 : 1;
}

// Whether the program reads `part` for the panel: the first part whose range holds it.
bool ReadFrom(const CoefficientTable &table, const CoefficientPart &part, double lx, double ly)
{
    for (const CoefficientPart &p : table.parts) {
        // A part may be tested by the other ratio than the one its rows are keyed by, so the test
        // starts from the spans and not from the key.
        const double tested = Ratio(p.testedBy, lx, ly);
        // The margin absorbs the rounding of the divisions. At an excluded upper bound it works
        // the other way: a ratio within 1e-12 of the bound is left to a later part.
        const bool inside = tested >= p.low - 1e-12 &&
                            (p.highIncluded ? tested <= p.high + 1e-12 : tested < p.high - 1e-12);
        // Compares addresses, so `part` must be the element of `table.parts` itself; a copy would
        // never match.
        if (inside)
            return &p == &part;
    }
    return false;
}

} // namespace

std::vector<TableCheckPanel> TableCheckPanels()
{
    std::vector<TableCheckPanel> panels;
    for (const PanelTable &table : PanelTables()) {
        for (const CoefficientPart &part : table.table->parts) {
            for (const CoefficientRow &row : part.rows) {
                const TableCheckPanel panel{&table, &part, &row};
                // Where the ranges of two parts meet or overlap, both may have a row for the same
                // panel; the row of the later part is dropped here.
                if (ReadFrom(*table.table, part, SpanX(panel), SpanY(panel)))
                    panels.push_back(panel);
            }
        }
    }
    return panels;
}

std::vector<TableCheckRow> TableCheckRowsOf(const TableCheckPanel &panel)
{
    const PanelTable &table = *panel.table;
    // One call gives the values of all columns; the table's columns, the row's values and these
    // share the index c.
    const PanelColumnValues plate = PlateColumnValues(table, SpanX(panel), SpanY(panel));
    std::vector<TableCheckRow> rows;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        TableCheckRow check;
        check.table = QString::fromUtf16(table.name);
        check.caption = QString::fromUtf16(table.caption);
        check.keyedBy = panel.part->keyedBy == SideRatioKind::LyOverLx ? u"Ly/Lx"_s : u"Lx/Ly"_s;
        check.ratio = panel.row->key / 100.0;
        check.column = QString::fromUtf16(table.columns[c].name);
        check.columnCaption = QString::fromUtf16(table.columns[c].caption);
        check.tableValue = double(panel.row->values[c]);
        check.plateValue = plate.values[c];
        // An entry near a corner still gets its row with both values, and is only marked as not
        // compared.
        check.compared = !table.columns[c].nearCorner;
        rows.push_back(check);
    }
    return rows;
}

std::vector<TableCheckRow> TableCheckRows()
{
    std::vector<TableCheckRow> rows;
    for (const TableCheckPanel &panel : TableCheckPanels()) {
        const std::vector<TableCheckRow> entries = TableCheckRowsOf(panel);
        rows.insert(rows.end(), entries.begin(), entries.end());
    }
    return rows;
}
