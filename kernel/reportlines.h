// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// A calculation's section of the report, line by line: lines of text with the report's markup
// tokens, and drawings and tables that stand alone on their lines.

// A drawing (a DrawingId) alone on its line.
struct ReportDrawing
{
    int id = 0;

    friend bool operator==(const ReportDrawing &, const ReportDrawing &) = default;
};

// How the cells of a table's column may break into lines. Nothing ever breaks inside a token (a
// number, a bar arrangement, a word of Latin letters); a label also wraps at its spaces and
// between Chinese characters; a word never wraps; a number never wraps and stands right-aligned.
enum class CellKind : quint8 { Label, Word, Number };

// A table of the report: a header row and rows of cells, each cell a line of report text with
// its markup tokens. Every row has as many cells as the header. The header names each column
// with its unit; a column that `columns` does not list is a label.
struct ReportTable
{
    QStringList header;
    QList<QStringList> rows;
    QList<CellKind> columns = {};

    friend bool operator==(const ReportTable &, const ReportTable &) = default;
};

using ReportLine = std::variant<QString, ReportDrawing, ReportTable>;
using ReportLines = QList<ReportLine>;

// The section as the command line prints it: every line ended by CR LF, a drawing's or a table's
// line empty.
QString ReportText(const ReportLines &lines);

// For visiting variants with one lambda per kind.
template <class... Visitors> struct Overloaded : Visitors...
{
    using Visitors::operator()...;
};
// For compilers without deduction from aggregate initialisation (clang before 17).
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;
