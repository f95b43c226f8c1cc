// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The checks every calculation's outcome must pass, whatever its inputs.

#include "fuzz/fuzzcheck.h"
#include "kernel/calcoutcome.h"

#include <QStringList>

// A refusal is boxes with a title and a text, on fields of the calculation, and nothing else; a
// result is a box and a report without inf or nan, each of whose text lines is one paragraph
// (no line break in it) and whose tables have a cell per column.
inline void CheckOutcome(const CalcOutcome &outcome, const QStringList &fieldNames)
{
    if (!outcome.accepted()) {
        for (const Message &box : outcome.refusal) {
            Check(!box.title.isEmpty() && !box.text.isEmpty(), "a refusal says why", box.text);
            Check(box.field.isEmpty() || fieldNames.contains(box.field),
                  "a refusal names a field of the calculation", box.field);
            Check(box.icon == MessageIcon::Error, "a refusal is an error");
        }
        Check(outcome.report.isEmpty(), "a refusal stores nothing");
        return;
    }
    Check(!outcome.result.text.isEmpty() && !outcome.report.isEmpty(),
          "a result has its box and its report");
    Check(!ShowsNonFinite(outcome.result.text), "the result box shows numbers",
          outcome.result.text);
    const QString report = ReportText(outcome.report);
    Check(!ShowsNonFinite(report), "the report shows numbers", report);
    for (const ReportLine &line : outcome.report) {
        if (const QString *text = std::get_if<QString>(&line)) {
            Check(!text->contains(u'\r') && !text->contains(u'\n'),
                  "a line of the report is one paragraph", *text);
        } else if (const ReportTable *table = std::get_if<ReportTable>(&line)) {
            for (const QStringList &row : table->rows) {
                Check(row.size() == table->header.size(), "every row has a cell per column");
                Check(!ShowsNonFinite(row.join(u'|')), "a table shows numbers", row.join(u'|'));
            }
        }
    }
}
