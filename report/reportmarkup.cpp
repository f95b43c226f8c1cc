// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportmarkup.h"

#include "project/registry.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace {

struct Token
{
    const char16_t *find;
    const char16_t *replace;
    RunStyle style;
};

// In this order: "Dtk" before "Dk", superscripts before subscripts ("MU0Dx").
constexpr Token kTokens[] = {
    {u"U2", u"2", RunStyle::Superscript},     {u"U3", u"3", RunStyle::Superscript},
    {u"U0", u"0", RunStyle::Superscript},     {u"D2", u"2", RunStyle::Subscript},
    {u"D1", u"1", RunStyle::Subscript},       {u"Dw", u"w", RunStyle::Subscript},
    {u"Dx", u"x", RunStyle::Subscript},       {u"Dy", u"y", RunStyle::Subscript},
    {u"Gox", u"ox", RunStyle::Subscript},     {u"Gxz", u"xZ", RunStyle::Subscript},
    {u"Gxmax", u"xmax", RunStyle::Subscript}, {u"Gymax", u"ymax", RunStyle::Subscript},
    {u"Dtk", u"tk", RunStyle::Subscript},     {u"Dk", u"k", RunStyle::Subscript},
    {u"Dte", u"te", RunStyle::Subscript},     {u"Deq", u"eq", RunStyle::Subscript},
    {u"Dsk", u"sk", RunStyle::Subscript},
};

// The characters a text holds: ASCII exactly, the others folded into 64 bits. A pass can only
// match in a line whose set holds every character of the pass's text, which spares most lines
// most searches.
struct CharacterSet
{
    std::array<quint64, 3> bits{}; // ASCII 0–63, ASCII 64–127, the others folded

    explicit CharacterSet(QStringView text)
    {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            bits[std::min(u / 64, 2)] |= quint64(1) << (u % 64);
        }
    }
    bool holds(const CharacterSet &other) const
    {
        return std::ranges::equal(
            bits, other.bits, [](quint64 mine, quint64 theirs) { return (theirs & ~mine) == 0; });
    }
    CharacterSet &operator|=(const CharacterSet &other)
    {
        for (size_t i = 0; i < bits.size(); ++i)
            bits[i] |= other.bits[i];
        return *this;
    }
};

struct Pass
{
    QString find;
    QString replace;
    RunStyle style; // of a token's replacement; a heading keeps the style it finds
    bool heading;
    CharacterSet needs{find};
    CharacterSet brings{replace};
};

// The tokens, then the heading of each calculation's section in the registry's order.
const QList<Pass> &Passes()
{
    static const QList<Pass> passes = [] {
        QList<Pass> list;
        for (const Token &token : kTokens) {
            list.append({QString::fromUtf16(token.find), QString::fromUtf16(token.replace),
                         token.style, false});
        }
        for (const Calculation &calculation : Calculations()) {
            for (const ReportHeading &heading :
                 QList<ReportHeading>{calculation.heading} + calculation.subheadings)
                list.append({heading.written, heading.shown, RunStyle::Plain, true});
        }
        return list;
    }();
    return passes;
}

// A character's style: its RunStyle in the low bits, the heading mark above them.
constexpr char kHeading = 4;

char MarkOf(RunStyle style, bool heading)
{
    return char(int(style) | (heading ? kHeading : 0));
}

// One pass over one line: every match, left to right, replaced by the pass's text in the pass's
// style (a heading keeps the vertical style of the match's first character). Whether it matched.
bool Apply(const Pass &pass, QString &text, QByteArray &marks)
{
    const QString &find = pass.find;
    qsizetype at = text.indexOf(find);
    if (at < 0)
        return false;
    if (marks.isEmpty())
        marks = QByteArray(text.size(), MarkOf(RunStyle::Plain, false));
    const auto markAt = [&](qsizetype match) {
        const char first = marks.at(match);
        return pass.heading ? char(first | kHeading) : MarkOf(pass.style, first & kHeading);
    };
    if (pass.replace.size() <= find.size()) {
        // Never longer than what it replaces (every token): rewritten in place, the writing
        // always behind the search.
        QChar *chars = text.data();
        char *styles = marks.data();
        qsizetype to = 0;
        qsizetype from = 0;
        const auto keep = [&](qsizetype end) {
            if (to != from) {
                std::copy(chars + from, chars + end, chars + to);
                std::copy(styles + from, styles + end, styles + to);
            }
            to += end - from;
        };
        for (; at >= 0; at = text.indexOf(find, from)) {
            const char mark = markAt(at);
            keep(at);
            std::ranges::copy(pass.replace, chars + to);
            std::fill_n(styles + to, pass.replace.size(), mark);
            to += pass.replace.size();
            from = at + find.size();
        }
        keep(text.size());
        text.truncate(to);
        marks.truncate(to);
        return true;
    }
    QString out;
    QByteArray outMarks;
    qsizetype from = 0;
    for (; at >= 0; at = text.indexOf(find, from)) {
        out += QStringView(text).sliced(from, at - from);
        outMarks += QByteArrayView(marks).sliced(from, at - from);
        const char mark = markAt(at);
        out += pass.replace;
        outMarks.append(pass.replace.size(), mark);
        from = at + find.size();
    }
    text = out.append(QStringView(text).sliced(from));
    marks = outMarks.append(QByteArrayView(marks).sliced(from));
    return true;
}

QList<StyledRun> ConvertLine(QStringView line)
{
    QString text = line.toString();
    QByteArray marks; // made by the first match; until then every character is plain
    // A replacement only adds characters to the set as far as the skipping is concerned: the set
    // may then hold one the text lost, which costs a search, never a match.
    CharacterSet present{text};
    for (const Pass &pass : Passes()) {
        if (present.holds(pass.needs) && Apply(pass, text, marks))
            present |= pass.brings;
    }
    if (marks.isEmpty())
        return text.isEmpty() ? QList<StyledRun>()
                              : QList<StyledRun>{{text, RunStyle::Plain, false}};
    QList<StyledRun> runs;
    for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
        while (end < text.size() && marks[end] == marks[start])
            ++end;
        runs.append({text.sliced(start, end - start), RunStyle(marks[start] & ~kHeading),
                     bool(marks[start] & kHeading)});
    }
    return runs;
}

// The lines of the text, each converted; the last one also when it is empty, if asked.
QList<QList<StyledRun>> ConvertLines(QStringView text, bool emptyLastLine)
{
    QList<QList<StyledRun>> paragraphs;
    paragraphs.reserve(CountLineEnds(text) + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        paragraphs.append(ConvertLine(text.sliced(start, i - start)));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size() || emptyLastLine)
        paragraphs.append(ConvertLine(text.sliced(start)));
    return paragraphs;
}

} // namespace

StyledText ConvertMarkup(QStringView text)
{
    StyledText styled;
    styled.m_paragraphs = ConvertLines(text, false);
    return styled;
}

StyledText ConvertReportLine(QStringView line)
{
    StyledText styled;
    styled.m_paragraphs = ConvertLines(line, true);
    return styled;
}

qsizetype CountLineEnds(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        ++count;
    }
    return count;
}
