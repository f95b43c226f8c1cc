// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The checks every calculation's outcome must pass, whatever its inputs.

#include "fuzz/fuzzcheck.h"
#include "kernel/message.h"

#include <QStringList>

// The lines of a report section as the report counts them: CR LF, a lone CR or a lone LF end one.
inline QStringList ReportLines(const QString &text)
{
    QStringList lines{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.append(QString());
        } else {
            lines.last().append(text[i]);
        }
    }
    return lines;
}

// A refusal is boxes with a title and a text, on fields of the calculation, and nothing else; a
// result is a box and a report without inf or nan, whose drawings and tables stand on empty
// lines of the report.
inline void CheckOutcome(const CalcOutcome &outcome, const QStringList &fieldNames)
{
    if (!outcome.accepted()) {
        for (const Message &box : outcome.refusal) {
            Check(!box.title.isEmpty() && !box.text.isEmpty(), "a refusal says why", box.text);
            Check(box.field.isEmpty() || fieldNames.contains(box.field),
                  "a refusal names a field of the calculation", box.field);
            Check(box.icon == MessageIcon::Error, "a refusal is an error");
        }
        Check(outcome.report.isEmpty() && outcome.drawings.isEmpty() && outcome.tables.isEmpty(),
              "a refusal stores nothing");
        return;
    }
    Check(!outcome.result.text.isEmpty() && !outcome.report.isEmpty(),
          "a result has its box and its report");
    Check(!ShowsNonFinite(outcome.result.text), "the result box shows numbers",
          outcome.result.text);
    Check(!ShowsNonFinite(outcome.report), "the report shows numbers", outcome.report);
    const QStringList lines = ReportLines(outcome.report);
    for (const DrawingAnchor &anchor : outcome.drawings)
        Check(anchor.line >= 0 && anchor.line < lines.size() && lines[anchor.line].isEmpty(),
              "a drawing stands on an empty line", outcome.report);
    for (const TableAnchor &anchor : outcome.tables) {
        Check(anchor.line >= 0 && anchor.line < lines.size() && lines[anchor.line].isEmpty(),
              "a table stands on an empty line", outcome.report);
        for (const QStringList &row : anchor.table.rows) {
            Check(row.size() == anchor.table.header.size(), "every row has a cell per column");
            Check(!ShowsNonFinite(row.join(u'|')), "a table shows numbers", row.join(u'|'));
        }
    }
}
