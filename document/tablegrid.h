// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"

#include <QList>

class QTextLayout;

// How a table of the layout stands on the page, measured once for every writer: the .docx
// carries the same widths as the pages of the preview and the PDF. Needs a QGuiApplication.

// Cell text stands this far in from the rules on either side, twips, in every writer.
inline constexpr double kCellMargin = 40;

struct TableGrid
{
    double points = kTableSizes[0]; // the size of the table's text
    bool landscape = false;         // the table stands on pages turned to landscape
    QList<double> columns;          // twips, cell margins included; together the text's width
};

// Each column as wide as its content needs: its longest cell on one line, its header broken at
// its spaces, nothing ever broken inside a token, a label broken at its spaces or between
// Chinese characters only when the columns would not fit otherwise; the room left over shared out
// so that the table spans the text's width. A table that does not fit at 9 pt is set smaller, down
// to 7.5 pt, then on landscape pages; one that does not fit even there breaks its cells anywhere.
TableGrid FitTable(const TableBlock &table);

// Where the lines of a cell begin when its text (ParagraphText) stands in `width` twips: the
// first at 0, the others where the cell may break, as late as each line allows; inside a token
// only when the token alone is wider than the cell.
QList<int> CellLineStarts(QTextLayout &text, CellKind kind, bool header, double width);
