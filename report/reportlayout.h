// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "project/projectdata.h"
#include "report/reportmarkup.h"
#include "report/reportstore.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <string_view>
#include <variant>

// The calculation report laid out once for every writer (the .docx, the preview and the PDF): the
// title, the report text of the store with its markup converted, the drawings where the sections
// place them, and the closing block, as a list of blocks in reading order. The layout says what
// stands where in which text style; each writer decides how its medium shows it.

// The report's page as every writer sets it, in twips (1/1440 inch): A4 portrait with margins of
// 2.54 cm at the top and bottom and 3.17 cm at the sides.
struct PageGeometry
{
    int width;
    int height;
    int topBottomMargin;
    int sideMargin;
};
inline constexpr PageGeometry kReportPage{11906, 16838, 1440, 1800};

// The text styles of the report.
enum class TextRole : quint8 { Body, Heading, Title, TableCell, TableHeader };

struct TextFormat
{
    std::u16string_view font; // the face of Latin letters and digits; empty: the body's
    double points;
    bool bold;
};

// Body text 11 pt in the body fonts (Times New Roman for Latin letters and digits, SimSun for
// Chinese); headings bold 12 pt; the title Tahoma 24 pt bold (its Chinese in SimSun); tables
// 9 pt, their header bold, so that a dozen columns fit the width of the text.
constexpr TextFormat FormatOf(TextRole role)
{
    switch (role) {
    case TextRole::Heading:
        return {{}, 12, true};
    case TextRole::Title:
        return {u"Tahoma", 24, true};
    case TextRole::TableCell:
        return {{}, 9, false};
    case TextRole::TableHeader:
        return {{}, 9, true};
    case TextRole::Body:
        break;
    }
    return {{}, 11, false};
}

// A piece of a paragraph in one style; a superscript or subscript is set raised or lowered in
// its role's size, as the writer's medium does it.
struct LayoutRun
{
    QString text;
    TextRole role = TextRole::Body;
    RunStyle position = RunStyle::Plain;

    friend bool operator==(const LayoutRun &, const LayoutRun &) = default;
};

enum class Alignment : quint8 { Left, Centre };

// The outline level of a paragraph, for navigation panes and bookmarks: the sections' headings
// stand under the title.
inline constexpr int kBodyLevel = 0;
inline constexpr int kTitleLevel = 1;
inline constexpr int kSectionLevel = 2;

// One line of the report; without runs, an empty line.
struct ParagraphBlock
{
    QList<LayoutRun> runs;
    Alignment alignment = Alignment::Left;
    int headingLevel = kBodyLevel;

    friend bool operator==(const ParagraphBlock &, const ParagraphBlock &) = default;
};

// A drawing (a DrawingId) alone on its line, at its natural size, standing in the flow of text.
struct DrawingBlock
{
    int drawing = 0;

    friend bool operator==(const DrawingBlock &, const DrawingBlock &) = default;
};

// A table with a header row, standing in the flow of text: each cell one paragraph. Every row
// has as many cells as the header.
struct TableBlock
{
    QList<ParagraphBlock> header;
    QList<QList<ParagraphBlock>> rows;

    friend bool operator==(const TableBlock &, const TableBlock &) = default;
};

// Every writer visits each kind of block; a new kind is one more alternative here and one more
// case in each writer.
using LayoutBlock = std::variant<ParagraphBlock, DrawingBlock, TableBlock>;

struct ReportLayout
{
    QString title;  // the document's title, as its properties name it
    QDateTime time; // when the report was made, as the closing block shows it
    QList<LayoutBlock> blocks;
};

// The three lines that close the report, each ending in CR LF; the last holds the time of the
// export as ☆计算结束时间：HH:MM:SS/MM-DD-YYYY☆.
QString ClosingBlock(const QDateTime &now);

// The report as of `now`: the title 计算书, the project's particulars that `info` holds (the name
// on a line, then 设计, 校对 and 审核 on one line, centred under the title, as typed; blank ones
// left out), then one block per line of the store's sections in the report's order (its text
// converted by the markup, or its drawing or table), then the lines of the closing block.
ReportLayout BuildReportLayout(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info = {});
