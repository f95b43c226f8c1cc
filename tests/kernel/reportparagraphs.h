// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The paragraphs of a report text as a document could read them: a CR LF pair, or any single
// character that ends a line or a paragraph. The text ends with a line break.
inline QStringList ReportParagraphs(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\n\v\f\r\u0085\u2028\u2029]"));
    QStringList paragraphs = text.split(breaks);
    paragraphs.removeLast();
    return paragraphs;
}
