// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportprinter.h"

#include "document/reportfonts.h"
#include "resources/drawings.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <variant>

namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr double kTwipsPerInch = 1440;
// The .docx's default tab stops, twips.
constexpr double kTabStop = 420;
// Table cells: text 40 twips in from the rules, as in the .docx; rules of half a point.
constexpr double kCellMargin = 40;
constexpr double kRuleWidth = 10;

QTextCharFormat::VerticalAlignment VerticalAlignmentOf(RunStyle position)
{
    switch (position) {
    case RunStyle::Superscript:
        return QTextCharFormat::AlignSuperScript;
    case RunStyle::Subscript:
        return QTextCharFormat::AlignSubScript;
    case RunStyle::Plain:
        break;
    }
    return QTextCharFormat::AlignNormal;
}

// The paragraph broken into lines of `width` twips, the lines one under the other from 0. An
// empty paragraph is one empty line in the font of `emptyRole`.
std::unique_ptr<QTextLayout> LayOutParagraph(const ParagraphBlock &paragraph, double width,
                                             TextRole emptyRole)
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    formats.reserve(paragraph.runs.size());
    for (const LayoutRun &run : paragraph.runs) {
        QTextCharFormat format;
        format.setFont(ReportFont(run.role));
        format.setVerticalAlignment(VerticalAlignmentOf(run.position));
        formats.append({int(text.size()), int(run.text.size()), format});
        text += run.text;
    }
    const TextRole role = paragraph.runs.isEmpty() ? emptyRole : paragraph.runs.front().role;
    auto layout = std::make_unique<QTextLayout>(text, ReportFont(role));
    QTextOption option(paragraph.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(kTabStop);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

double TextHeight(const QTextLayout &text)
{
    double height = 0;
    for (int i = 0; i < text.lineCount(); ++i)
        height += text.lineAt(i).height();
    return height;
}

} // namespace

struct ReportPrinter::Block
{
    enum class Kind : quint8 { Paragraph, Drawing, Table };

    Kind kind = Kind::Paragraph;
    int drawing = 0;      // the drawing's number
    QSizeF drawingSize;   // twips
    size_t firstText = 0; // the paragraph, or the table's first cell (the header's, row by row)
    int columns = 0;
    QList<double> rowHeights; // the header row's first
};

// Something that a page holds whole: a line, a drawing, a table's row.
struct ReportPrinter::Unit
{
    qsizetype block;
    int part;
    double height;
    bool keepWithNext;
};

ReportPrinter::ReportPrinter(const ReportLayout &layout)
{
    layOut(layout);
}

ReportPrinter::~ReportPrinter() = default;

void ReportPrinter::layOut(const ReportLayout &layout)
{
    // An inline drawing stands on the line's baseline: the line reaches below it by the font's
    // descent.
    const double descent = QFontMetricsF(ReportFont(TextRole::Body)).descent();
    std::vector<Unit> units;
    m_blocks.reserve(size_t(layout.blocks.size()));
    for (qsizetype b = 0; b < layout.blocks.size(); ++b) {
        Block block;
        const auto paragraph = [&](const ParagraphBlock &p) {
            block.firstText = m_texts.size();
            m_texts.push_back(LayOutParagraph(p, kTextArea.width(), TextRole::Body));
            const QTextLayout &text = *m_texts.back();
            const bool heading = p.headingLevel != kBodyLevel;
            for (int i = 0; i < text.lineCount(); ++i) {
                units.push_back(
                    {b, i, text.lineAt(i).height(), heading && i + 1 == text.lineCount()});
            }
        };
        const auto drawing = [&](const DrawingBlock &d) {
            block.kind = Block::Kind::Drawing;
            block.drawing = d.drawing;
            QSizeF size = DrawingSizeMm(d.drawing) * kTwipsPerMm;
            if (size.width() > kTextArea.width() || size.height() > kTextArea.height() - descent)
                size.scale(kTextArea.size() - QSizeF(0, descent), Qt::KeepAspectRatio);
            block.drawingSize = size;
            // A drawing the program does not have leaves its line empty.
            const double height = size.isEmpty()
                                      ? QFontMetricsF(ReportFont(TextRole::Body)).lineSpacing()
                                      : size.height() + descent;
            units.push_back({b, 0, height, false});
        };
        const auto table = [&](const TableBlock &t) {
            block.kind = Block::Kind::Table;
            block.firstText = m_texts.size();
            block.columns = int(t.header.size());
            if (block.columns == 0)
                return;
            const double cellWidth = kTextArea.width() / block.columns - 2 * kCellMargin;
            const auto row = [&](const QList<ParagraphBlock> &cells, TextRole role) {
                double height = 0;
                for (int c = 0; c < block.columns; ++c) {
                    const ParagraphBlock &cell = c < cells.size() ? cells[c] : ParagraphBlock();
                    m_texts.push_back(LayOutParagraph(cell, cellWidth, role));
                    height = std::max(height, TextHeight(*m_texts.back()));
                }
                const int part = int(block.rowHeights.size());
                block.rowHeights.append(height + kRuleWidth);
                // The header row never stands alone at the foot of a page.
                units.push_back({b, part, block.rowHeights.last(), part == 0});
            };
            row(t.header, TextRole::TableHeader);
            for (const QList<ParagraphBlock> &cells : t.rows)
                row(cells, TextRole::TableCell);
        };
        std::visit(Overloaded{paragraph, drawing, table}, layout.blocks[b]);
        m_blocks.push_back(std::move(block));
    }
    paginate(units);
}

void ReportPrinter::paginate(const std::vector<Unit> &units)
{
    int page = 0;
    double y = kTextArea.top();
    const auto place = [&](const Unit &unit) {
        m_placed.append({unit.block, unit.part, page,
                         QRectF(kTextArea.left(), y, kTextArea.width(), unit.height)});
        y += unit.height;
    };
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit &unit = units[i];
        double needed = unit.height;
        if (unit.keepWithNext && i + 1 < units.size())
            needed += units[i + 1].height;
        // What does not fit goes onto the next page, unless it stands at the top already.
        if (y > kTextArea.top() && y + needed > kTextArea.bottom()) {
            ++page;
            y = kTextArea.top();
            const Block &block = m_blocks[size_t(unit.block)];
            if (block.kind == Block::Kind::Table && unit.part > 0)
                place({unit.block, 0, block.rowHeights.front(), true});
        }
        place(unit);
    }
    m_pageCount = page + 1;
}

void ReportPrinter::paintRow(QPainter &painter, const Block &block, int row,
                             const QRectF &rect) const
{
    const double width = rect.width() / block.columns;
    const size_t first = block.firstText + size_t(row) * size_t(block.columns);
    for (int c = 0; c < block.columns; ++c) {
        m_texts[first + size_t(c)]->draw(
            &painter, QPointF(rect.left() + c * width + kCellMargin, rect.top() + kRuleWidth / 2));
    }
    painter.save();
    painter.setPen(QPen(Qt::black, kRuleWidth, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    for (int c = 0; c <= block.columns; ++c) {
        const double x = rect.left() + c * width;
        painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    }
    painter.restore();
}

void ReportPrinter::paintPieces(QPainter &painter, int page) const
{
    painter.setPen(Qt::black);
    // Two bounds rather than equal_range: clang's fuzz build cannot unpack libstdc++'s subrange.
    const auto from = std::ranges::lower_bound(m_placed, page, {}, &Placement::page);
    const auto to = std::ranges::upper_bound(m_placed, page, {}, &Placement::page);
    for (auto placed = from; placed != to; ++placed) {
        const Block &block = m_blocks[size_t(placed->block)];
        switch (block.kind) {
        case Block::Kind::Paragraph: {
            const QTextLine line = m_texts[block.firstText]->lineAt(placed->part);
            line.draw(&painter, QPointF(placed->rect.left(), placed->rect.top() - line.y()));
            break;
        }
        case Block::Kind::Drawing:
            PaintDrawing(block.drawing, painter, QRectF(placed->rect.topLeft(), block.drawingSize));
            break;
        case Block::Kind::Table:
            paintRow(painter, block, placed->part, placed->rect);
            break;
        }
    }
}

void ReportPrinter::paintPage(QPainter &painter, int page, const QRectF &target) const
{
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / kPageSize.width(), target.height() / kPageSize.height());
    paintPieces(painter, page);
    painter.restore();
}

bool ReportPrinter::print(QPagedPaintDevice &device, int first, int last) const
{
    if (last < 0 || last >= m_pageCount)
        last = m_pageCount - 1;
    QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    a4.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(a4);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    first = std::max(first, 0);
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage())
            return false;
        painter.save();
        painter.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
        paintPieces(painter, page);
        painter.restore();
    }
    return painter.end();
}
