// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/tablegrid.h"

#include "document/paragraphtext.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

namespace {

// What a line of Chinese text may not begin with, and what it may not end with.
constexpr std::u16string_view kNoLineStart = u"，。、；：？！）」』】》〉”’%,.;:?!)]}";
constexpr std::u16string_view kNoLineEnd = u"（「『【《〈“‘([{";

// Room beyond the width measured here, for a word processor whose faces measure a little wider
// than the ones this program sets the pages in.
constexpr double kSlackFactor = 1.03;
constexpr double kSlackTwips = 10;
// Wider than any cell: Qt measures the places in a line only within the line's width.
constexpr double kOneLineWidth = 100000;
// A line may be this much wider than its cell: the measures of a size are scaled from 9 pt.
constexpr double kTolerance = 0.5;

bool IsChinese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Where a line of a cell may begin, besides its start.
enum class Breaks : quint8 {
    None,            // words and numbers
    Blanks,          // after a run of blanks: a header
    BlanksOrChinese, // or between two Chinese characters, as Chinese typesetting allows: a label
};

Breaks BreaksOf(CellKind kind, bool header)
{
    if (header)
        return Breaks::Blanks;
    return kind == CellKind::Label ? Breaks::BlanksOrChinese : Breaks::None;
}

QList<int> BreakOpportunities(QStringView text, Breaks breaks)
{
    QList<int> at;
    if (breaks == Breaks::None)
        return at;
    for (qsizetype p = 1; p < text.size(); ++p) {
        const QChar before = text[p - 1];
        const QChar after = text[p];
        if (after.isSpace())
            continue;
        const bool chinese = breaks == Breaks::BlanksOrChinese && IsChinese(before) &&
                             IsChinese(after) &&
                             kNoLineStart.find(after.unicode()) == kNoLineStart.npos &&
                             kNoLineEnd.find(before.unicode()) == kNoLineEnd.npos;
        if (before.isSpace() || chinese)
            at.append(int(p));
    }
    return at;
}

// The text laid out on one line, and the width of a piece of it without its trailing blanks.
class OneLine
{
public:
    explicit OneLine(QTextLayout &text)
        : m_text(text.text())
    {
        LayOutLines(text, kOneLineWidth, {0});
        m_line = text.lineAt(0);
    }

    double width(int from, int to) const
    {
        while (to > from && m_text[to - 1].isSpace())
            --to;
        return to > from ? m_line.cursorToX(to) - m_line.cursorToX(from) : 0;
    }

    // The widest piece between the breaks.
    double widest(const QList<int> &breaks) const
    {
        double widest = 0;
        int from = 0;
        for (qsizetype i = 0; i <= breaks.size(); ++i) {
            const int to = i < breaks.size() ? breaks[i] : int(m_text.size());
            widest = std::max(widest, width(from, to));
            from = to;
        }
        return widest;
    }

private:
    QString m_text;
    QTextLine m_line;
};

// What a column needs at 9 pt, twips without its cell margins: its longest cell on one line, and
// its widest piece when the labels break at their blanks only, and at every break allowed.
struct ColumnNeed
{
    double natural = 0;
    double soft = 0;
    double hard = 0;
};

void Measure(const ParagraphBlock &cell, CellKind kind, bool header, ColumnNeed &need)
{
    const std::unique_ptr<QTextLayout> text =
        ParagraphText(cell, header ? TextRole::TableHeader : TextRole::TableCell, kTableSizes[0]);
    const OneLine line(*text);
    const QString &chars = text->text();
    const Breaks breaks = BreaksOf(kind, header);
    // A header never widens its column past its widest word.
    const double natural =
        header ? line.widest(BreakOpportunities(chars, breaks)) : line.width(0, int(chars.size()));
    const double soft = breaks == Breaks::BlanksOrChinese
                            ? line.widest(BreakOpportunities(chars, Breaks::Blanks))
                            : natural;
    const double hard = line.widest(BreakOpportunities(chars, breaks));
    need = {std::max(need.natural, natural), std::max(need.soft, soft), std::max(need.hard, hard)};
}

// Widens each column towards its target while `spare` lasts, in proportion to what each lacks.
void Grow(QList<double> &widths, const QList<double> &targets, double &spare)
{
    double lacking = 0;
    for (qsizetype c = 0; c < widths.size(); ++c)
        lacking += std::max(0.0, targets[c] - widths[c]);
    if (lacking <= 0)
        return;
    const double share = std::min(1.0, spare / lacking);
    for (qsizetype c = 0; c < widths.size(); ++c)
        widths[c] += std::max(0.0, targets[c] - widths[c]) * share;
    spare -= lacking * share;
}

// The columns' widths at a size when they fit the text's width, else none.
std::optional<QList<double>> Fit(const QList<ColumnNeed> &needs, double points, double textWidth)
{
    const double scale = points / kTableSizes[0] * kSlackFactor;
    QList<double> hard, soft, natural;
    for (const ColumnNeed &need : needs) {
        const auto cell = [&](double content) {
            return content * scale + kSlackTwips + 2 * kCellMargin;
        };
        hard.append(cell(need.hard));
        soft.append(cell(need.soft));
        natural.append(cell(need.natural));
    }
    double spare = textWidth - std::accumulate(hard.begin(), hard.end(), 0.0);
    if (spare < 0)
        return std::nullopt;
    QList<double> widths = hard;
    Grow(widths, soft, spare);
    Grow(widths, natural, spare);
    // The rest in proportion to the widths, so that the table spans the text.
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    for (double &width : widths)
        width += spare * width / total;
    return widths;
}

} // namespace

TableGrid FitTable(const TableBlock &table)
{
    const qsizetype columns = table.header.size();
    if (columns == 0)
        return {};
    QList<ColumnNeed> needs(columns);
    const auto kind = [&](qsizetype c) { return table.columns.value(c, CellKind::Label); };
    for (qsizetype c = 0; c < columns; ++c)
        Measure(table.header[c], kind(c), true, needs[c]);
    for (const QList<ParagraphBlock> &row : table.rows) {
        for (qsizetype c = 0; c < columns && c < row.size(); ++c)
            Measure(row[c], kind(c), false, needs[c]);
    }
    for (const bool landscape : {false, true}) {
        const PageGeometry page = landscape ? kReportPage.turned() : kReportPage;
        for (const double points : kTableSizes) {
            if (std::optional<QList<double>> widths = Fit(needs, points, page.textWidth()))
                return {points, landscape, *widths};
        }
    }
    // Wider than a landscape page even at the smallest size: every column shrunk alike, its
    // cells broken where they must.
    const double width = kReportPage.turned().textWidth();
    TableGrid grid{kTableSizes[std::size(kTableSizes) - 1], true, {}};
    double total = 0;
    for (const ColumnNeed &need : needs)
        total += need.hard + 2 * kCellMargin;
    for (const ColumnNeed &need : needs)
        grid.columns.append((need.hard + 2 * kCellMargin) * width / total);
    return grid;
}

QList<int> CellLineStarts(QTextLayout &text, CellKind kind, bool header, double width)
{
    const OneLine line(text);
    const QString &chars = text.text();
    const int end = int(chars.size());
    QList<int> ends = BreakOpportunities(chars, BreaksOf(kind, header));
    ends.append(end);
    QList<int> starts{0};
    int from = 0;
    while (from < end) {
        int to = -1;
        for (int candidate : ends) {
            if (candidate <= from)
                continue;
            if (line.width(from, candidate) > width + kTolerance)
                break;
            to = candidate;
        }
        if (to < 0) {
            // A token wider than the cell: as many of its characters as the line holds, one at
            // least, never half a surrogate pair.
            to = from + 1;
            while (to < end && line.width(from, to + 1) <= width + kTolerance)
                ++to;
            if (to < end && chars[to].isLowSurrogate())
                ++to;
        }
        if (to >= end)
            break;
        starts.append(to);
        from = to;
    }
    return starts;
}
