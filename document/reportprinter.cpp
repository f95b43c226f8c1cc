// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportprinter.h"

#include "document/paragraphtext.h"
#include "document/reportfonts.h"
#include "resources/drawings.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <numeric>
#include <variant>

namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr double kTwipsPerInch = 1440;
// Rules of half a point: the table's, and the one under the running header, this far below it.
constexpr double kRuleWidth = 10;
constexpr double kHeaderRuleGap = 40;
// Room at the right of a contents line for its page number.
constexpr double kPageNumberRoom = 720;
// A bold text's glyphs whose face has no bold are stroked around their outline with a pen of
// this part of the em: the weight of a bold Song face, as word processors embolden.
constexpr double kEmboldening = 1.0 / 30;
// The OS/2 table's weight class (at this byte, big-endian) of a face that counts as bold.
constexpr int kWeightClassAt = 4;
constexpr quint16 kBoldWeightClass = 600;

QRectF TextArea(bool landscape)
{
    const PageGeometry page = landscape ? kReportPage.turned() : kReportPage;
    return {double(page.sideMargin), double(page.topBottomMargin), double(page.textWidth()),
            double(page.textHeight())};
}

// Bold asked for, and a face lighter than bold given: the Song faces have no bold.
bool NeedsEmboldening(const QRawFont &font)
{
    if (font.weight() < QFont::Bold)
        return false;
    const QByteArray os2 = font.fontTable("OS/2");
    return os2.size() >= kWeightClassAt + 2 &&
           qFromBigEndian<quint16>(os2.constData() + kWeightClassAt) < kBoldWeightClass;
}

// The line drawn with its origin (the paragraph's) at `origin`; its glyphs that are to be bold
// in a face without bold are stroked around their outlines as well. The stroke is a path, so
// the text itself is there once, as a reader copies it.
void DrawLine(QPainter &painter, const QTextLine &line, const QPointF &origin, bool bold)
{
    line.draw(&painter, origin);
    if (!bold)
        return;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        if (!NeedsEmboldening(font))
            continue;
        QPainterPath outline;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g)
            outline.addPath(font.pathForGlyph(glyphs[g]).translated(origin + positions[g]));
        painter.strokePath(outline, QPen(painter.pen().color(), font.pixelSize() * kEmboldening,
                                         Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

bool HasBold(const ParagraphBlock &paragraph)
{
    return std::ranges::any_of(paragraph.runs,
                               [](const LayoutRun &run) { return FormatOf(run.role).bold; });
}

} // namespace

struct ReportPrinter::Text
{
    std::unique_ptr<QTextLayout> layout;
    bool bold = false;
};

struct ReportPrinter::Block
{
    enum class Kind : quint8 { Paragraph, Drawing, Table, Contents };

    Kind kind = Kind::Paragraph;
    int drawing = 0;      // the drawing's number
    QSizeF drawingSize;   // twips
    size_t firstText = 0; // the paragraph; the table's first cell (the header's, row by row); the
                          // contents' heading, then its entries
    TableGrid grid;
    QList<double> rowHeights; // the header row's first
    QList<qsizetype> entries; // the contents' headings, by block
};

// Something that a page holds whole: a line, a drawing, a table's row, a line of the contents.
struct ReportPrinter::Unit
{
    qsizetype block;
    int part;
    double height;
    bool keepWithNext = false;
    bool newPage = false;   // begins a page
    bool landscape = false; // stands on a landscape page
};

ReportPrinter::ReportPrinter(const ReportLayout &layout)
    : m_project(layout.project)
    , m_title(layout.title)
    , m_cover(layout.cover)
{
    layOut(layout);
}

ReportPrinter::~ReportPrinter() = default;

size_t ReportPrinter::addText(std::unique_ptr<QTextLayout> text, const ParagraphBlock &paragraph)
{
    m_texts.push_back({std::move(text), HasBold(paragraph)});
    return m_texts.size() - 1;
}

void ReportPrinter::layOut(const ReportLayout &layout)
{
    // An inline drawing stands on the line's baseline: the line reaches below it by the font's
    // descent.
    const double descent = QFontMetricsF(ReportFont(TextRole::Body)).descent();
    std::vector<Unit> units;
    m_blocks.reserve(size_t(layout.blocks.size()));
    bool newPage = false; // after the contents
    for (qsizetype b = 0; b < layout.blocks.size(); ++b) {
        const size_t first = units.size();
        Block block;
        const auto paragraph = [&](const ParagraphBlock &p) {
            auto text = ParagraphText(p, TextRole::Body);
            LayOutLines(*text, kTextArea.width());
            block.firstText = addText(std::move(text), p);
            const QTextLayout &lines = *m_texts.back().layout;
            const bool heading = p.headingLevel != kBodyLevel;
            for (int i = 0; i < lines.lineCount(); ++i) {
                units.push_back(
                    {b, i, lines.lineAt(i).height(), heading && i + 1 == lines.lineCount()});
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
            units.push_back({b, 0, height});
        };
        const auto table = [&](const TableBlock &t) { layOutTable(t, b, block, units); };
        const auto contents = [&](const ContentsBlock &c) {
            layOutContents(layout, c, b, block, units);
        };
        std::visit(Overloaded{paragraph, drawing, table, contents}, layout.blocks[b]);
        if (newPage && units.size() > first) {
            units[first].newPage = true;
            newPage = false;
        }
        newPage = newPage || block.kind == Block::Kind::Contents;
        m_blocks.push_back(std::move(block));
    }
    paginate(units);
}

void ReportPrinter::layOutTable(const TableBlock &t, qsizetype index, Block &block,
                                std::vector<Unit> &units)
{
    block.kind = Block::Kind::Table;
    block.firstText = m_texts.size();
    if (t.header.isEmpty())
        return;
    block.grid = FitTable(t);
    const auto row = [&](const QList<ParagraphBlock> &cells, bool header) {
        double height = 0;
        for (qsizetype c = 0; c < block.grid.columns.size(); ++c) {
            const ParagraphBlock &cell = c < cells.size() ? cells[c] : ParagraphBlock();
            auto text = ParagraphText(cell, header ? TextRole::TableHeader : TextRole::TableCell,
                                      block.grid.points);
            const double width = block.grid.columns[c] - 2 * kCellMargin;
            const CellKind kind = t.columns.value(c, CellKind::Label);
            const QList<int> starts = CellLineStarts(*text, kind, header, width);
            height = std::max(height, LayOutLines(*text, width, starts));
            addText(std::move(text), cell);
        }
        const int part = int(block.rowHeights.size());
        block.rowHeights.append(height + kRuleWidth);
        // The header row never stands alone at the foot of a page.
        units.push_back(
            {index, part, block.rowHeights.last(), part == 0, false, block.grid.landscape});
    };
    row(t.header, true);
    for (const QList<ParagraphBlock> &cells : t.rows)
        row(cells, false);
}

void ReportPrinter::layOutContents(const ReportLayout &layout, const ContentsBlock &contents,
                                   qsizetype index, Block &block, std::vector<Unit> &units)
{
    block.kind = Block::Kind::Contents;
    const ParagraphBlock heading{
        {{contents.heading, TextRole::Subtitle, RunStyle::Plain}}, Alignment::Centre, kBodyLevel};
    auto text = ParagraphText(heading, TextRole::Subtitle);
    const double headingHeight = LayOutLines(*text, kTextArea.width());
    block.firstText = addText(std::move(text), heading);
    units.push_back({index, 0, headingHeight, true, true});
    // The headings of the sections, as they stand.
    for (const qsizetype b : ContentsEntries(layout, index)) {
        ParagraphBlock entry = std::get<ParagraphBlock>(layout.blocks[b]);
        entry.headingLevel = kBodyLevel;
        for (LayoutRun &run : entry.runs)
            run.role = TextRole::Body;
        auto line = ParagraphText(entry, TextRole::Body);
        const double height = LayOutLines(*line, kTextArea.width() - kPageNumberRoom);
        addText(std::move(line), entry);
        block.entries.append(b);
        units.push_back({index, int(block.entries.size()), height});
    }
}

void ReportPrinter::paginate(const std::vector<Unit> &units)
{
    int page = 0;
    bool landscape = !units.empty() && units.front().landscape;
    m_landscape = {landscape};
    QRectF area = TextArea(landscape);
    double y = area.top();
    const auto place = [&](const Unit &unit) {
        m_placed.append(
            {unit.block, unit.part, page, QRectF(area.left(), y, area.width(), unit.height)});
        y += unit.height;
    };
    const auto nextPage = [&](bool turned) {
        ++page;
        landscape = turned;
        m_landscape.append(landscape);
        area = TextArea(landscape);
        y = area.top();
    };
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit &unit = units[i];
        const bool empty = y <= area.top();
        if (unit.landscape != landscape && empty) {
            // Nothing stands on the page yet: it turns.
            landscape = unit.landscape;
            m_landscape.last() = landscape;
            area = TextArea(landscape);
        } else if (!empty && (unit.newPage || unit.landscape != landscape)) {
            nextPage(unit.landscape);
        }
        double needed = unit.height;
        if (unit.keepWithNext && i + 1 < units.size() && !units[i + 1].newPage &&
            units[i + 1].landscape == landscape)
            needed += units[i + 1].height;
        // What does not fit goes onto the next page, unless it stands at the top already.
        if (y > area.top() && y + needed > area.bottom()) {
            nextPage(landscape);
            const Block &block = m_blocks[size_t(unit.block)];
            if (block.kind == Block::Kind::Table && unit.part > 0)
                place({unit.block, 0, block.rowHeights.front(), true, false, landscape});
        }
        place(unit);
    }
}

QSizeF ReportPrinter::pageSize(int page) const
{
    return isLandscape(page) ? kPageSize.transposed() : kPageSize;
}

int ReportPrinter::pageOf(qsizetype block) const
{
    const auto found = std::ranges::find(m_placed, block, &Placement::block);
    return found == m_placed.end() ? -1 : found->page;
}

void ReportPrinter::paintRow(QPainter &painter, const Block &block, int row,
                             const QRectF &rect) const
{
    const QList<double> &widths = block.grid.columns;
    const size_t first = block.firstText + size_t(row) * size_t(widths.size());
    double x = rect.left();
    for (qsizetype c = 0; c < widths.size(); ++c) {
        const Text &cell = m_texts[first + size_t(c)];
        const QPointF origin(x + kCellMargin, rect.top() + kRuleWidth / 2);
        for (int i = 0; i < cell.layout->lineCount(); ++i)
            DrawLine(painter, cell.layout->lineAt(i), origin, cell.bold);
        x += widths[c];
    }
    painter.save();
    painter.setPen(QPen(Qt::black, kRuleWidth, Qt::SolidLine, Qt::SquareCap));
    x = rect.left();
    const double right = rect.left() + std::accumulate(widths.begin(), widths.end(), 0.0);
    painter.drawLine(QPointF(x, rect.top()), QPointF(right, rect.top()));
    painter.drawLine(QPointF(x, rect.bottom()), QPointF(right, rect.bottom()));
    for (qsizetype c = 0; c <= widths.size(); ++c) {
        painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
        if (c < widths.size())
            x += widths[c];
    }
    painter.restore();
}

void ReportPrinter::paintContentsLine(QPainter &painter, const Block &block, int part,
                                      const QRectF &rect) const
{
    const Text &text = m_texts[block.firstText + size_t(part)];
    for (int i = 0; i < text.layout->lineCount(); ++i)
        DrawLine(painter, text.layout->lineAt(i), rect.topLeft(), text.bold);
    if (part == 0)
        return;
    // The page number at the right of the entry's last line, dots leading to it.
    const QTextLine last = text.layout->lineAt(text.layout->lineCount() - 1);
    const QFont font = ReportFont(TextRole::Body);
    const QString number = QString::number(pageOf(block.entries[part - 1]) + 1);
    const QFontMetricsF metrics(font);
    const double baseline = rect.top() + last.y() + last.ascent();
    const double numberLeft = rect.right() - metrics.horizontalAdvance(number);
    painter.save();
    painter.setFont(font);
    painter.drawText(QPointF(numberLeft, baseline), number);
    QPen dots(Qt::black, kRuleWidth, Qt::DotLine, Qt::RoundCap);
    painter.setPen(dots);
    const double gap = metrics.horizontalAdvance(u' ');
    const double from = rect.left() + last.naturalTextWidth() + gap;
    if (from < numberLeft - gap)
        painter.drawLine(QPointF(from, baseline), QPointF(numberLeft - gap, baseline));
    painter.restore();
}

void ReportPrinter::paintRunningTexts(QPainter &painter, int page) const
{
    if (m_cover && page == 0)
        return;
    const PageGeometry geometry = isLandscape(page) ? kReportPage.turned() : kReportPage;
    const QRectF area = TextArea(isLandscape(page));
    const QFont font = ReportFont(TextRole::Running);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    // The header: the project's name at the left, the title at the right, a rule under them.
    const double baseline = geometry.header + metrics.ascent();
    painter.drawText(QPointF(area.left(), baseline), m_project);
    painter.drawText(QPointF(area.right() - metrics.horizontalAdvance(m_title), baseline), m_title);
    const double rule = baseline + metrics.descent() + kHeaderRuleGap;
    painter.setPen(QPen(Qt::black, kRuleWidth / 2));
    painter.drawLine(QPointF(area.left(), rule), QPointF(area.right(), rule));
    // The footer, centred, ending its distance above the bottom edge.
    painter.setPen(Qt::black);
    const QString footer = FooterText(page + 1, pageCount());
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(footer) / 2,
                             geometry.height - geometry.footer - metrics.descent()),
                     footer);
    painter.restore();
}

void ReportPrinter::paintPieces(QPainter &painter, int page) const
{
    painter.setPen(Qt::black);
    paintRunningTexts(painter, page);
    // Two bounds rather than equal_range: clang's fuzz build cannot unpack libstdc++'s subrange.
    const auto from = std::ranges::lower_bound(m_placed, page, {}, &Placement::page);
    const auto to = std::ranges::upper_bound(m_placed, page, {}, &Placement::page);
    for (auto placed = from; placed != to; ++placed) {
        const Block &block = m_blocks[size_t(placed->block)];
        switch (block.kind) {
        case Block::Kind::Paragraph: {
            const Text &text = m_texts[block.firstText];
            const QTextLine line = text.layout->lineAt(placed->part);
            DrawLine(painter, line, QPointF(placed->rect.left(), placed->rect.top() - line.y()),
                     text.bold);
            break;
        }
        case Block::Kind::Drawing:
            PaintDrawing(block.drawing, painter, QRectF(placed->rect.topLeft(), block.drawingSize));
            break;
        case Block::Kind::Table:
            paintRow(painter, block, placed->part, placed->rect);
            break;
        case Block::Kind::Contents:
            paintContentsLine(painter, block, placed->part, placed->rect);
            break;
        }
    }
}

void ReportPrinter::paintPage(QPainter &painter, int page, const QRectF &target) const
{
    const QSizeF size = pageSize(page);
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    paintPieces(painter, page);
    painter.restore();
}

bool ReportPrinter::print(QPagedPaintDevice &device, int first, int last) const
{
    if (last < 0 || last >= pageCount())
        last = pageCount() - 1;
    first = std::max(first, 0);
    const auto setPage = [&](int page) {
        QPageLayout a4(QPageSize(QPageSize::A4),
                       isLandscape(page) ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
        a4.setMode(QPageLayout::FullPageMode);
        device.setPageLayout(a4);
    };
    setPage(first);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page > first) {
            setPage(page);
            if (!device.newPage())
                return false;
        }
        painter.save();
        painter.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
        paintPieces(painter, page);
        painter.restore();
    }
    return painter.end();
}
