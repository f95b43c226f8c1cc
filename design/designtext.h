// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design/designresult.h"
#include "kernel/reportlines.h"
#include "kernel/textlines.h"

#include <QList>
#include <QString>

// The words of a row, as the result box and the report write them.
QString DesignPlace(const DesignRow &row);  // "壁板土压力 M0y2", "底板 Mx"
QString TensionFaceWord(TensionFace face);  // "内侧" …
QString DesignVerdict(DesignStatus status); // "满足要求" …
QString BarsText(const DesignBars &bars);   // "Φ18@110"

// A moment's name as the report writes it, with the tokens of its sub- and superscripts
// ("M0y2水" → "MU0Dy2水").
QString DesignNameMarkup(const QString &name);

// The table of the rows: its header and column kinds with no rows yet, and the cells of a row at
// its place.
ReportTable DesignTable();
QStringList DesignTableRow(const DesignRow &row, const QString &place);

// The report's lines of the materials: the grades' values, ξb, αs,max and ρmin.
void DesignMaterialLines(TextLines &text, const DesignResult &result);

// The result box: a heading and one line per row.
QString DesignDisplayText(const DesignResult &result);

// The report section: the materials and formulas, the table of rows and the derivation, numbers
// put in, of the row of largest Mk of each element.
ReportLines DesignReportSection(const DesignResult &result);
