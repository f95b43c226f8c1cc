// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/reportlines.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// The paragraphs of a report text as a document could read them: a CR LF pair, or any single
// character that ends a line or a paragraph. The text ends with a line break.
inline QStringList ReportParagraphs(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\v\f\r\u0085\u2028\u2029]"));
    QStringList paragraphs = text.split(breaks);
    paragraphs.removeLast();
    return paragraphs;
}

inline QStringList ReportParagraphs(const ReportLines &lines)
{
    return ReportParagraphs(ReportText(lines));
}

// The lines of a text whose every line ends with CR LF, as a report section holds them.
inline ReportLines SectionLines(const QString &text)
{
    ReportLines lines;
    QStringList texts = text.split(QStringLiteral("\r\n"));
    texts.removeLast();
    for (const QString &line : texts)
        lines.append(line);
    return lines;
}

// Where the section's table stands, and the table.
inline qsizetype TableLine(const ReportLines &lines)
{
    return std::ranges::find_if(
               lines,
               [](const ReportLine &line) { return std::holds_alternative<ReportTable>(line); }) -
           lines.begin();
}

inline const ReportTable &TableOf(const ReportLines &lines)
{
    return std::get<ReportTable>(lines.at(TableLine(lines)));
}
