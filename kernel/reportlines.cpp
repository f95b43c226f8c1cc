// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/reportlines.h"

// Joins the lines in order, testing each variant for a string; other kinds add just their break,
// keeping later lines' positions.
QString ReportText(const ReportLines &lines)
{
    QString text;
    text.reserve(lines.size() * 48);
    for (const ReportLine &line : lines) {
        if (const QString *words = std::get_if<QString>(&line))
            text += *words;
        text += u"\r\n";
    }
    return text;
}
