#pragma once

#include "kernel/message.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>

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
        (append(QStringView(pieces)), ...);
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

    const QString &text() const { return m_text; }
    const QList<DrawingAnchor> &drawings() const { return m_drawings; }

private:
    // What ends a line or a paragraph: CR and LF as the report markup reads them, and the other
    // breaks that the number test takes for blanks and a document may take for a paragraph end.
    static bool IsLineBreak(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= u'\n' && u <= u'\r') || u == u'\u0085' || u == u'\u2028' || u == u'\u2029';
    }

    void append(QStringView piece)
    {
        if (m_kind == TextKind::Report && std::any_of(piece.begin(), piece.end(), IsLineBreak)) {
            for (QChar c : piece)
                m_text.append(IsLineBreak(c) ? QChar(u' ') : c);
            return;
        }
        m_text.append(piece);
    }

    TextKind m_kind;
    QString m_text;
    QList<DrawingAnchor> m_drawings;
    qsizetype m_lines = 0;
};
