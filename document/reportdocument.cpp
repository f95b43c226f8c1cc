// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportdocument.h"

#include "document/docxwriter.h"
#include "document/reportprinter.h"
#include "document/tablegrid.h"
#include "resources/drawings.h"
#include "resources/printeddrawings.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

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
    explicit DocxBody(const ReportLayout &layout)
        : m_layout(layout)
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
        const QByteArray png = PrintedDrawingPng(d.drawing);
        beginParagraph({});
        if (!png.isEmpty())
            m_document.addPicture(png, DrawingSizeMm(d.drawing));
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
    return DocxBody(layout).write();
}

QByteArray BuildReportDocument(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info)
{
    return WriteReportDocx(BuildReportLayout(store, now, info));
}
