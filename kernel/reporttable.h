// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A table of the report: a header row and rows of cells, each cell a line of report text with
// its markup tokens. Every row has as many cells as the header.
struct ReportTable
{
    QStringList header;
    QList<QStringList> rows;

    friend bool operator==(const ReportTable &, const ReportTable &) = default;
};

// A table of the report, standing on an empty line of its section (counted from 0), as the
// drawings do.
struct TableAnchor
{
    qsizetype line = 0;
    ReportTable table;

    friend bool operator==(const TableAnchor &, const TableAnchor &) = default;
};
