// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/reportlines.h"

#include <QString>
#include <QStringView>

// Whom a text is written for. In a report every line is one paragraph of the document, so a
// piece written into it (a typed text whose blanks around the number hold a line break, say)
// must not end one: there its line breaks are written as blanks. A result box shows the pieces
// as they are.
enum class TextKind { Box, Report };

// Builds a box's text or a report section line by line.
class TextLines
{
public:
    explicit TextLines(TextKind kind = TextKind::Box)
        : m_kind(kind)
    {
        m_lines.reserve(64);
    }

    template <class... Pieces> TextLines &line(const Pieces &...pieces)
    {
        QString text;
        text.reserve((QStringView(pieces).size() + ... + 0));
        (text.append(QStringView(pieces)), ...);
        if (m_kind == TextKind::Report)
            BlankLineBreaks(text);
        m_lines.append(std::move(text));
        return *this;
    }

    // A drawing alone on its line.
    TextLines &drawing(int id)
    {
        m_lines.append(ReportDrawing{id});
        return *this;
    }

    // A table alone on its line.
    TextLines &table(ReportTable table)
    {
        m_lines.append(std::move(table));
        return *this;
    }

    // Lines written elsewhere (another calculation's section), as they stand.
    TextLines &append(const ReportLines &lines)
    {
        m_lines.append(lines);
        return *this;
    }

    const ReportLines &lines() const { return m_lines; }
    // Every line ended by CR LF, as a box shows it.
    QString text() const { return ReportText(m_lines); }

private:
    // 1 for what ends a line or a paragraph: CR and LF as the report markup reads them, and the
    // other breaks that the number test takes for blanks and a document may take for a paragraph
    // end. Bitwise, without branches, so that a line is tested many characters at a time.
    static quint16 LineBreakBit(char16_t c)
    {
        return quint16((char16_t(c - u'\n') <= u'\r' - u'\n') | (c == u'\u0085') |
                       (char16_t(c | 1) == u'\u2029'));
    }

    static void BlankLineBreaks(QString &text)
    {
        const char16_t *chars = reinterpret_cast<const char16_t *>(text.constData());
        quint16 found = 0;
        for (qsizetype i = 0; i < text.size(); ++i)
            found |= LineBreakBit(chars[i]);
        if (!found)
            return; // as nearly always
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (LineBreakBit(text.at(i).unicode()))
                text[i] = u' ';
        }
    }

    TextKind m_kind;
    ReportLines m_lines;
};
