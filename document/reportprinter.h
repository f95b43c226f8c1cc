// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "document/tablegrid.h"
#include "report/reportlayout.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextLayout;
class QTextLine;

// The report on A4 pages as a word processor sets its .docx: the document's margins, the fonts
// and sizes of the layout's roles (ReportFont), lines broken as a word processor breaks them. A
// page ends before a line, a drawing or a table row that it cannot hold whole, and before a
// heading (or a table's header row) when the line after it would not follow on the same page;
// a table carried onto a new page repeats its header row there. Tables stand as FitTable sets
// them, a table too wide for a portrait page on landscape pages of its own. Drawings stand at
// their natural size (smaller only where the page is too small) and are drawn from their SVG
// sources as lines and texts; texts stay texts, so a PDF's text can be searched, and bold text
// whose face has no bold is drawn emboldened around the same text. Every page but the cover
// carries the running header and footer; the contents list the pages the sections start on.
//
// Laid out once, then drawn in one of two modes: a page at a time into a preview, or all pages
// onto a PDF writer or a printer. Measured in twips (1/1440 inch), the unit of the .docx.
// Needs a QGuiApplication.
class ReportPrinter
{
public:
    // A portrait page and its text within the margins.
    static constexpr QSizeF kPageSize{kReportPage.width, kReportPage.height};
    static constexpr QRectF kTextArea{
        double(kReportPage.sideMargin), double(kReportPage.topBottomMargin),
        double(kReportPage.textWidth()), double(kReportPage.textHeight())};

    // What stands where: a paragraph's line (`part` its line, from 0), a drawing (`part` 0), a
    // table's row (`part` 0 the header row, then the rows from 1), or a line of the contents
    // (`part` 0 its heading, then an entry per section from 1), on page `page` (from 0).
    struct Placement
    {
        qsizetype block;
        int part;
        int page;
        QRectF rect; // twips from the top left corner of the page
    };

    explicit ReportPrinter(const ReportLayout &layout);
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter &) = delete;
    ReportPrinter &operator=(const ReportPrinter &) = delete;

    int pageCount() const { return int(m_landscape.size()); }
    const QList<Placement> &placements() const { return m_placed; }
    bool isLandscape(int page) const { return m_landscape.value(page); }
    // Twips.
    QSizeF pageSize(int page) const;
    // The page (from 0) on which the block's first piece stands; -1 for none.
    int pageOf(qsizetype block) const;

    // Preview mode: page `page` (from 0) on white paper filling `target` of the painter.
    void paintPage(QPainter &painter, int page, const QRectF &target) const;

    // Print mode: pages `first` to `last` (from 0; -1: the last page) onto the device, each set
    // to A4 (portrait or landscape) without margins of its own. False when the device could not
    // be painted on.
    bool print(QPagedPaintDevice &device, int first = 0, int last = -1) const;

private:
    struct Block;
    struct Unit;
    struct Text;

    void layOut(const ReportLayout &layout);
    void layOutTable(const TableBlock &table, qsizetype index, Block &block,
                     std::vector<Unit> &units);
    void layOutContents(const ReportLayout &layout, const ContentsBlock &contents, qsizetype index,
                        Block &block, std::vector<Unit> &units);
    void paginate(const std::vector<Unit> &units);
    void paintPieces(QPainter &painter, int page) const;
    void paintRow(QPainter &painter, const Block &block, int row, const QRectF &rect) const;
    void paintContentsLine(QPainter &painter, const Block &block, int part,
                           const QRectF &rect) const;
    void paintRunningTexts(QPainter &painter, int page) const;
    size_t addText(std::unique_ptr<QTextLayout> text, const ParagraphBlock &paragraph);

    std::vector<Text> m_texts;
    std::vector<Block> m_blocks;
    QList<Placement> m_placed;
    QList<bool> m_landscape; // by page
    QString m_project;
    QString m_title;
    bool m_cover = false;
};
