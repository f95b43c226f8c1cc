// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextLayout;

// The report on A4 pages as a word processor sets its .docx: the document's margins, the fonts
// and sizes of the layout's roles (ReportFont), lines broken as a word processor breaks them. A
// page ends before a line, a drawing or a table row that it cannot hold whole, and before a
// heading (or a table's header row) when the line after it would not follow on the same page;
// a table carried onto a new page repeats its header row there. Drawings stand at their natural
// size (smaller only where the page is too small) and are drawn from their SVG sources as lines
// and texts; texts stay texts, so a PDF's text can be searched.
//
// Laid out once, then drawn in one of two modes: a page at a time into a preview, or all pages
// onto a PDF writer or a printer. Measured in twips (1/1440 inch), the unit of the .docx.
// Needs a QGuiApplication.
class ReportPrinter
{
public:
    static constexpr QSizeF kPageSize{kReportPage.width, kReportPage.height};
    // Within the margins.
    static constexpr QRectF kTextArea{double(kReportPage.sideMargin),
                                      double(kReportPage.topBottomMargin),
                                      double(kReportPage.width - 2 * kReportPage.sideMargin),
                                      double(kReportPage.height - 2 * kReportPage.topBottomMargin)};

    // What stands where: a paragraph's line (`part` its line, from 0), a drawing (`part` 0) or
    // a table's row (`part` 0 the header row, then the rows from 1), on page `page` (from 0).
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

    int pageCount() const { return m_pageCount; }
    const QList<Placement> &placements() const { return m_placed; }

    // Preview mode: page `page` (from 0) on white paper filling `target` of the painter.
    void paintPage(QPainter &painter, int page, const QRectF &target) const;

    // Print mode: pages `first` to `last` (from 0; -1: the last page) onto the device, which is
    // set to A4 without margins of its own. False when the device could not be painted on.
    bool print(QPagedPaintDevice &device, int first = 0, int last = -1) const;

private:
    struct Block;
    struct Unit;

    void layOut(const ReportLayout &layout);
    void paginate(const std::vector<Unit> &units);
    void paintPieces(QPainter &painter, int page) const;
    void paintRow(QPainter &painter, const Block &block, int row, const QRectF &rect) const;

    std::vector<std::unique_ptr<QTextLayout>> m_texts;
    std::vector<Block> m_blocks;
    QList<Placement> m_placed;
    int m_pageCount = 0;
};
