// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The markup conversion done the slow and obvious way, one character at a time, and a notation
// that shows styles and run boundaries: the reference the conversion must equal, for the tests
// and the fuzz target.

#include "project/registry.h"
#include "report/reportmarkup.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <utility>

using namespace Qt::StringLiterals;

// A paragraph written out: superscript as ^{…}, subscript as _{…}, a heading run as **…**, so
// that both the styles and the run boundaries show.
inline QString Notation(std::span<const StyledRun> runs)
{
    QString out;
    for (const StyledRun &run : runs) {
        QString piece = run.text;
        if (run.style == RunStyle::Superscript)
            piece = u"^{"_s + piece + u"}"_s;
        else if (run.style == RunStyle::Subscript)
            piece = u"_{"_s + piece + u"}"_s;
        if (run.heading)
            piece = u"**"_s + piece + u"**"_s;
        out += piece;
    }
    return out;
}

inline QStringList Notation(const StyledText &styled)
{
    QStringList paragraphs;
    for (qsizetype i = 0; i < styled.paragraphCount(); ++i)
        paragraphs.append(Notation(styled.paragraph(i)));
    return paragraphs;
}

struct Replacement
{
    QString find;
    QString replace;
    RunStyle style;
    bool heading;
};

// The passes as the report's rules list them, in their order.
inline const QList<Replacement> &Passes()
{
    static const QList<Replacement> passes = [] {
        QList<Replacement> list;
        for (const auto &[token, style] : {std::pair{u"U2"_s, RunStyle::Superscript},
                                           {u"U3"_s, RunStyle::Superscript},
                                           {u"U0"_s, RunStyle::Superscript},
                                           {u"D2"_s, RunStyle::Subscript},
                                           {u"D1"_s, RunStyle::Subscript},
                                           {u"Dw"_s, RunStyle::Subscript},
                                           {u"Dx"_s, RunStyle::Subscript},
                                           {u"Dy"_s, RunStyle::Subscript},
                                           {u"Gox"_s, RunStyle::Subscript},
                                           {u"Gxz"_s, RunStyle::Subscript},
                                           {u"Gxmax"_s, RunStyle::Subscript},
                                           {u"Gymax"_s, RunStyle::Subscript},
                                           {u"Dtk"_s, RunStyle::Subscript},
                                           {u"Dk"_s, RunStyle::Subscript},
                                           {u"Dte"_s, RunStyle::Subscript},
                                           {u"Deq"_s, RunStyle::Subscript},
                                           {u"Dsk"_s, RunStyle::Subscript}}) {
            list.append({token, token == u"Gxz" ? u"xZ"_s : token.mid(1), style, false});
        }
        // The headings, as the calculations of the registry write them and show them.
        for (const Calculation &calculation : Calculations()) {
            list.append(
                {calculation.heading.written, calculation.heading.shown, RunStyle::Plain, true});
            for (const ReportHeading &heading : calculation.subheadings)
                list.append({heading.written, heading.shown, RunStyle::Plain, true});
        }
        return list;
    }();
    return passes;
}

struct Styled
{
    QChar c;
    RunStyle style;
    bool heading;
};

// The passes done the slow and obvious way, one character at a time: the reference that the
// conversion must equal.
inline QStringList ReferenceConversion(const QString &text)
{
    QList<Styled> chars;
    for (QChar c : text)
        chars.append({c, RunStyle::Plain, false});
    for (const Replacement &pass : Passes()) {
        QList<Styled> out;
        qsizetype i = 0;
        while (i < chars.size()) {
            bool match = i + pass.find.size() <= chars.size();
            for (qsizetype k = 0; match && k < pass.find.size(); ++k)
                match = chars[i + k].c == pass.find[k];
            if (!match) {
                out.append(chars[i++]);
                continue;
            }
            const Styled first = chars[i];
            for (QChar c : pass.replace)
                out.append(
                    {c, pass.heading ? first.style : pass.style, pass.heading || first.heading});
            i += pass.find.size();
        }
        chars = out;
    }
    QStringList paragraphs;
    QString current;
    bool open = false;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const Styled &s = chars[i];
        if (s.c == u'\r' || s.c == u'\n') {
            if (s.c == u'\r' && i + 1 < chars.size() && chars[i + 1].c == u'\n')
                ++i;
            paragraphs.append(current);
            current.clear();
            open = false;
            continue;
        }
        // One run per stretch of equal style.
        const bool continues =
            open && chars[i - 1].style == s.style && chars[i - 1].heading == s.heading;
        QString piece(s.c);
        if (continues) {
            // Reopen the run: drop its closing marks and append inside.
            const qsizetype close = (s.heading ? 2 : 0) + (s.style != RunStyle::Plain ? 1 : 0);
            const QString tail = current.right(close);
            current.chop(close);
            current += piece + tail;
        } else {
            if (s.style == RunStyle::Superscript)
                piece = u"^{"_s + piece + u"}"_s;
            else if (s.style == RunStyle::Subscript)
                piece = u"_{"_s + piece + u"}"_s;
            if (s.heading)
                piece = u"**"_s + piece + u"**"_s;
            current += piece;
        }
        open = true;
    }
    if (open)
        paragraphs.append(current);
    return paragraphs;
}
