// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportdocument.h"

#include "document/docxwriter.h"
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

// How a run differs from the document's body text, which styles.xml sets as the layout's body.
RunFormat DocxFormat(const LayoutRun &run)
{
    const TextFormat format = FormatOf(run.role);
    const bool bodySize = format.points == FormatOf(TextRole::Body).points;
    return {QStringView(format.font).toString(), bodySize ? 0 : int(std::lround(format.points * 2)),
            format.bold, run.position};
}

} // namespace

QByteArray WriteReportDocx(const ReportLayout &layout)
{
    std::set<int> numbers;
    for (const LayoutBlock &block : layout.blocks) {
        if (const auto *drawing = std::get_if<DrawingBlock>(&block))
            numbers.insert(drawing->drawing);
    }
    const std::map<int, const RenderedDrawing *> drawings = Drawings(numbers);

    DocxWriter document;
    const auto paragraph = [&](const ParagraphBlock &p) {
        // The outline levels of the layout are the document's heading levels.
        document.beginParagraph(p.alignment == Alignment::Centre, p.headingLevel);
        for (const LayoutRun &run : p.runs)
            document.addRun(run.text, DocxFormat(run));
        document.endParagraph();
    };
    const auto drawing = [&](const DrawingBlock &d) {
        const RenderedDrawing *picture = drawings.at(d.drawing);
        document.beginParagraph();
        if (!picture->png.isEmpty())
            document.addPicture(picture->png, picture->sizeMm);
        document.endParagraph();
    };
    const auto table = [&](const TableBlock &t) {
        document.beginTable(int(t.header.size()));
        const auto row = [&](const QList<ParagraphBlock> &cells, bool header) {
            document.beginRow(header);
            for (const ParagraphBlock &cell : cells) {
                document.beginCell();
                paragraph(cell);
                document.endCell();
            }
            document.endRow();
        };
        row(t.header, true);
        for (const QList<ParagraphBlock> &cells : t.rows)
            row(cells, false);
        document.endTable();
    };
    for (const LayoutBlock &block : layout.blocks)
        std::visit(Overloaded{paragraph, drawing, table}, block);
    return document.finish(layout.title, layout.time);
}

QByteArray BuildReportDocument(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info)
{
    return WriteReportDocx(BuildReportLayout(store, now, info));
}
