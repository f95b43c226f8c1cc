// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportdocument.h"

#include "document/docxwriter.h"
#include "document/reportprinter.h"
#include "document/tablegrid.h"
#include "resources/drawings.h"

#include <QGuiApplication>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPrintDpi = 300;

struct RenderedDrawing
{
    QByteArray png;
    QSizeF sizeMm;
};

// Empty for a number that is no drawing of the program.
RenderedDrawing Render(int number)
{
    if (number < kFirstDrawing || number > kLastDrawing)
        return {};
    return {DrawingPng(number, kPrintDpi), DrawingSizeMm(number)};
}

// The drawings by number. Rendering one at print resolution and compressing it takes far longer
// than writing the whole document, so each is rendered once, and those still missing are rendered
// side by side.
std::map<int, const RenderedDrawing *> Drawings(const std::set<int> &numbers)
{
    Q_ASSERT_X(qobject_cast<QGuiApplication *>(QCoreApplication::instance()), "Drawings",
               "rendering the drawings needs a QGuiApplication");
    static QMutex mutex;
    static std::map<int, RenderedDrawing> cache;
    const QMutexLocker lock(&mutex);
    std::vector<int> missing;
    std::ranges::copy_if(numbers, std::back_inserter(missing),
                         [](int n) { return !cache.contains(n); });
    std::vector<std::future<RenderedDrawing>> others;
    for (size_t i = 1; i < missing.size(); ++i) {
        try {
            others.push_back(std::async(std::launch::async, Render, missing[i]));
        } catch (const std::system_error &) { // no thread to be had: render it here
            others.push_back(std::async(std::launch::deferred, Render, missing[i]));
        }
    }
    if (!missing.empty())
        cache.emplace(missing.front(), Render(missing.front()));
    for (size_t i = 1; i < missing.size(); ++i)
        cache.emplace(missing[i], others[i - 1].get());

    std::map<int, const RenderedDrawing *> drawings;
    for (int n : numbers)
        drawings.emplace(n, &cache.at(n));
    return drawings;
}

// How a run differs from the document's body text, which styles.xml sets as the layout's body;
// a table's runs in the size of its table.
RunFormat DocxFormat(const LayoutRun &run, double points = 0)
{
    const TextFormat format = FormatOf(run.role);
    if (points <= 0)
        points = format.points;
    const bool bodySize = points == FormatOf(TextRole::Body).points;
    return {QStringView(format.font).toString(), bodySize ? 0 : int(std::lround(points * 2)),
            format.bold, run.position};
}

QString TextOf(const ParagraphBlock &paragraph)
{
    QString text;
    for (const LayoutRun &run : paragraph.runs)
        text += run.text;
    return text;
}

QString BookmarkOf(int heading)
{
    return u"_Toc"_s + QString::number(heading);
}

// A paragraph that only ends a section: a line too low to push anything onto another page.
ParagraphFormat SectionEnd()
{
    return {.exactLine = 20};
}

// The report's body as the document's: each block in turn, tables in sections of their own
// orientation, the contents as a TOC field whose entries link to bookmarks on the headings.
class DocxBody
{
public:
    DocxBody(const ReportLayout &layout, const std::map<int, const RenderedDrawing *> &drawings)
        : m_layout(layout)
        , m_drawings(drawings)
        , m_section{false, layout.cover}
    {
        for (qsizetype b = 0; b < layout.blocks.size(); ++b) {
            if (const auto *table = std::get_if<TableBlock>(&layout.blocks[b]))
                m_grids.emplace(b, FitTable(*table));
        }
    }

    QByteArray write()
    {
        for (m_block = 0; m_block < m_layout.blocks.size(); ++m_block) {
            std::visit([this](const auto &block) { add(block); }, m_layout.blocks[m_block]);
        }
        return m_document.finish({m_layout.title, m_layout.time, m_layout.project, m_contents},
                                 m_section);
    }

private:
    // Whether the next block is a table on pages of the other orientation.
    std::optional<bool> turnAfter() const
    {
        const auto grid = m_grids.find(m_block + 1);
        if (grid == m_grids.end() || grid->second.landscape == m_section.landscape)
            return std::nullopt;
        return grid->second.landscape;
    }

    void beginParagraph(ParagraphFormat format)
    {
        format.pageBreakBefore = std::exchange(m_pageBreak, false);
        if (const std::optional<bool> landscape = turnAfter()) {
            m_document.beginSectionEnd(format, m_section);
            m_section = {*landscape, false};
        } else {
            m_document.beginParagraph(format);
        }
    }

    // A section break begins a page anyway.
    void endSection(bool landscape)
    {
        m_document.beginSectionEnd(SectionEnd(), m_section);
        m_document.endParagraph();
        m_section = {landscape, false};
        m_pageBreak = false;
    }

    void add(const ParagraphBlock &p)
    {
        // The outline levels of the layout are the document's heading levels.
        beginParagraph({.alignment = p.alignment, .headingLevel = p.headingLevel});
        const bool heading = m_contents && p.headingLevel == kSectionLevel;
        if (heading)
            m_document.beginBookmark(BookmarkOf(++m_headings));
        for (const LayoutRun &run : p.runs)
            m_document.addRun(run.text, DocxFormat(run));
        if (heading)
            m_document.endBookmark();
        m_document.endParagraph();
    }

    void add(const DrawingBlock &d)
    {
        const RenderedDrawing *picture = m_drawings.at(d.drawing);
        beginParagraph({});
        if (!picture->png.isEmpty())
            m_document.addPicture(picture->png, picture->sizeMm);
        m_document.endParagraph();
    }

    void add(const TableBlock &t)
    {
        const TableGrid &grid = m_grids.at(m_block);
        if (grid.landscape != m_section.landscape)
            endSection(grid.landscape);
        if (m_pageBreak) {
            beginParagraph(SectionEnd());
            m_document.endParagraph();
        }
        m_document.beginTable(grid.columns);
        const auto row = [&](const QList<ParagraphBlock> &cells, bool header) {
            m_document.beginRow(header);
            for (qsizetype c = 0; c < grid.columns.size(); ++c) {
                m_document.beginCell(grid.columns[c]);
                const ParagraphBlock cell = cells.value(c);
                m_document.beginParagraph({.alignment = cell.alignment});
                for (const LayoutRun &run : cell.runs)
                    m_document.addRun(run.text, DocxFormat(run, grid.points));
                m_document.endParagraph();
                m_document.endCell();
            }
            m_document.endRow();
        };
        row(t.header, true);
        for (const QList<ParagraphBlock> &cells : t.rows)
            row(cells, false);
        m_document.endTable();
        // A landscape table's section ends with it, unless another such table follows.
        const auto next = m_grids.find(m_block + 1);
        if (m_section.landscape && (next == m_grids.end() || !next->second.landscape))
            endSection(false);
    }

    void add(const ContentsBlock &c)
    {
        m_contents = true;
        m_pageBreak = true;
        beginParagraph({.alignment = Alignment::Centre});
        m_document.addRun(c.heading, DocxFormat({c.heading, TextRole::Subtitle}));
        m_document.endParagraph();
        const QList<qsizetype> headings = ContentsEntries(m_layout, m_block);
        // The field's result is the entries with the pages that this program's own pages give;
        // the word processor makes its own when it updates the field.
        const ReportPrinter pages(m_layout);
        const auto instruction = u" TOC \\o \"2-2\" \\h \\z \\u "_s;
        if (headings.isEmpty()) {
            m_document.beginParagraph({.style = u"TOC2"_s});
            m_document.beginField(instruction);
            m_document.endField();
            m_document.endParagraph();
        }
        for (qsizetype h = 0; h < headings.size(); ++h) {
            m_document.beginParagraph({.style = u"TOC2"_s});
            if (h == 0)
                m_document.beginField(instruction);
            const QString bookmark = BookmarkOf(int(h + 1));
            m_document.beginLink(bookmark);
            m_document.addRun(TextOf(std::get<ParagraphBlock>(m_layout.blocks[headings[h]])) +
                              u'\t');
            m_document.addField(u" PAGEREF "_s + bookmark + u" \\h "_s,
                                QString::number(pages.pageOf(headings[h]) + 1));
            m_document.endLink();
            if (h + 1 == headings.size())
                m_document.endField();
            m_document.endParagraph();
        }
        m_pageBreak = true;
    }

    const ReportLayout &m_layout;
    const std::map<int, const RenderedDrawing *> &m_drawings;
    std::map<qsizetype, TableGrid> m_grids;
    DocxWriter m_document;
    DocxSection m_section;
    qsizetype m_block = 0;
    int m_headings = 0;
    bool m_contents = false;
    bool m_pageBreak = false; // the next block begins a page
};

} // namespace

QByteArray WriteReportDocx(const ReportLayout &layout)
{
    std::set<int> numbers;
    for (const LayoutBlock &block : layout.blocks) {
        if (const auto *drawing = std::get_if<DrawingBlock>(&block))
            numbers.insert(drawing->drawing);
    }
    return DocxBody(layout, Drawings(numbers)).write();
}

QByteArray BuildReportDocument(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info)
{
    return WriteReportDocx(BuildReportLayout(store, now, info));
}
