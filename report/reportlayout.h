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

// The report's page as every writer sets it, in twips (1/1440 inch): A4 with margins of 2.54 cm at
// the top and bottom and 3.17 cm at the sides, the running header 1.5 cm below the top edge and
// the running footer ending 1.75 cm above the bottom edge. A landscape page (for a table too wide
// for a portrait one) keeps the margins on the same sides.
struct PageGeometry
{
    int width;
    int height;
    int topBottomMargin;
    int sideMargin;
    int header;
    int footer;

    constexpr PageGeometry turned() const
    {
        return {height, width, topBottomMargin, sideMargin, header, footer};
    }
    constexpr int textWidth() const { return width - 2 * sideMargin; }
    constexpr int textHeight() const { return height - 2 * topBottomMargin; }
};
inline constexpr PageGeometry kReportPage{11906, 16838, 1440, 1800, 851, 992};

// The text styles of the report.
enum class TextRole : quint8 { Body, Heading, Title, TableCell, TableHeader, Subtitle, Running };

struct TextFormat
{
    std::u16string_view font; // the face of Latin letters and digits; empty: the body's
    double points;
    bool bold;
};

// Body text 11 pt in the body fonts (Times New Roman for Latin letters and digits, SimSun for
// Chinese); headings bold 12 pt; the title Tahoma 24 pt bold (its Chinese in SimSun); the cover's
// project name and the heading of the contents bold 16 pt; tables 9 pt, their header bold (a
// table too wide for that is set smaller); the running header and footer 9 pt.
constexpr TextFormat FormatOf(TextRole role)
{
    switch (role) {
    case TextRole::Heading:
        return {{}, 12, true};
    case TextRole::Title:
        return {u"Tahoma", 24, true};
    case TextRole::Subtitle:
        return {{}, 16, true};
    case TextRole::TableCell:
    case TextRole::Running:
        return {{}, 9, false};
    case TextRole::TableHeader:
        return {{}, 9, true};
    case TextRole::Body:
        break;
    }
    return {{}, 11, false};
}

// A table's font sizes, largest first: a table whose columns do not fit the text's width at one
// size tries the next, in the half points that a .docx can hold; past the last it turns its pages.
inline constexpr double kTableSizes[] = {9, 8.5, 8, 7.5};

// A piece of a paragraph in one style; a superscript or subscript is set raised or lowered in
// its role's size, as the writer's medium does it.
struct LayoutRun
{
    QString text;
    TextRole role = TextRole::Body;
    RunStyle position = RunStyle::Plain;

    friend bool operator==(const LayoutRun &, const LayoutRun &) = default;
};

enum class Alignment : quint8 { Left, Centre, Right };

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

// A table with a header row, standing in the flow of text: each cell one paragraph, the header's
// centred, a number column's right-aligned. Every row has as many cells as the header, and
// `columns` says how each column's cells may break.
struct TableBlock
{
    QList<ParagraphBlock> header;
    QList<QList<ParagraphBlock>> rows;
    QList<CellKind> columns;

    friend bool operator==(const TableBlock &, const TableBlock &) = default;
};

// The contents, on a page of its own after the cover: its heading, then a line for each
// section's heading after it (the paragraphs of kSectionLevel) with the page that the heading
// stands on. What follows it starts on a new page.
struct ContentsBlock
{
    QString heading;

    friend bool operator==(const ContentsBlock &, const ContentsBlock &) = default;
};

// Every writer visits each kind of block; a new kind is one more alternative here and one more
// case in each writer.
using LayoutBlock = std::variant<ParagraphBlock, DrawingBlock, TableBlock, ContentsBlock>;

struct ReportLayout
{
    QString title;  // the document's title, as its properties name it
    QDateTime time; // when the report was made, as the closing block shows it
    QList<LayoutBlock> blocks;
    // The running header of every page but the cover: the project's name (empty when it has none)
    // on the left, the title on the right.
    QString project;
    bool cover = false; // the first page is a cover, without running header and footer
};

// The blocks of the headings that the contents at block `contents` lists: the paragraphs of
// kSectionLevel after it.
QList<qsizetype> ContentsEntries(const ReportLayout &layout, qsizetype contents);

// The running footer, 第 N 页 共 M 页: the pieces before the page's number, between it and the
// count of pages, and after that.
inline constexpr std::u16string_view kFooterPieces[] = {u"第 ", u" 页 共 ", u" 页"};
QString FooterText(int page, int pages);

// The three lines that close the report, each ending in CR LF; the last holds the time of the
// export as ☆计算结束时间：HH:MM:SS/MM-DD-YYYY☆.
QString ClosingBlock(const QDateTime &now);

// The report as of `now`. When `info` holds any of the project's particulars: a cover (the
// title 计算书, the project's name, the calculations the report holds, 设计, 校对 and 审核 as typed
// with a line to sign on, the date) and the contents; else the title at the top of the first
// page. Then one block per line of the store's sections in the report's order (its text converted
// by the markup, or its drawing or table), then the lines of the closing block. The running
// header names the project.
ReportLayout BuildReportLayout(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info = {});
