// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"

#include <QList>
#include <QString>
#include <QStringView>

// Whom a text is written for. In a report every line is one paragraph of the document, so a
// piece written into it (a typed text whose blanks around the number hold a line break, say)
// must not end one: there its line breaks are written as blanks. A result box shows the pieces
// as they are.
enum class TextKind { Box, Report };

// Builds a message or report text line by line; every line ends with CR LF.
class TextLines
{
public:
    explicit TextLines(TextKind kind = TextKind::Box)
        : m_kind(kind)
    {
        m_text.reserve(2048);
    }

    template <class... Pieces> TextLines &line(const Pieces &...pieces)
    {
        const qsizetype start = m_text.size();
        (m_text.append(QStringView(pieces)), ...);
        if (m_kind == TextKind::Report)
            blankLineBreaks(start);
        m_text.append(u"\r\n");
        ++m_lines;
        return *this;
    }

    // An empty line on which the report shows the drawing.
    TextLines &drawing(int id)
    {
        m_drawings.append({m_lines, id});
        return line();
    }

    // An empty line on which the report shows the table.
    TextLines &table(ReportTable table)
    {
        m_tables.append({m_lines, std::move(table)});
        return line();
    }

    const QString &text() const { return m_text; }
    const QList<DrawingAnchor> &drawings() const { return m_drawings; }
    const QList<TableAnchor> &tables() const { return m_tables; }

private:
    // 1 for what ends a line or a paragraph: CR and LF as the report markup reads them, and the
    // other breaks that the number test takes for blanks and a document may take for a paragraph
    // end. Bitwise, without branches, so that a line is tested many characters at a time.
    static quint16 LineBreakBit(char16_t c)
    {
        return quint16((char16_t(c - u'\n') <= u'\r' - u'\n') | (c == u'\u0085') |
                       (char16_t(c | 1) == u'\u2029'));
    }

    void blankLineBreaks(qsizetype start)
    {
        const char16_t *text = reinterpret_cast<const char16_t *>(m_text.constData());
        quint16 found = 0;
        for (qsizetype i = start; i < m_text.size(); ++i)
            found |= LineBreakBit(text[i]);
        if (!found)
            return; // as nearly always
        for (qsizetype i = start; i < m_text.size(); ++i) {
            if (LineBreakBit(m_text.at(i).unicode()))
                m_text[i] = u' ';
        }
    }

    TextKind m_kind;
    QString m_text;
    QList<DrawingAnchor> m_drawings;
    QList<TableAnchor> m_tables;
    qsizetype m_lines = 0;
};
