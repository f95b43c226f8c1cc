#include "report/reportdocument.h"

#include "kernel/textlines.h"
#include "report/docxwriter.h"
#include "report/reportmarkup.h"
#include "resources/drawings.h"

#include <QGuiApplication>
#include <QMutex>

#include <algorithm>
#include <future>
#include <iterator>
#include <map>
#include <set>
#include <system_error>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLoadDiagram = 102;
// Paragraphs counted from 1, the title included: the empty line after "（1）荷载计算，图（1）"
// and the one before "（2）μ＝1/6 ；…图（2）", which all three wall sections have at these places.
constexpr qsizetype kLoadDiagramParagraph = 4;
constexpr qsizetype kEdgeConditionParagraph = 16;
constexpr int kPrintDpi = 300;

constexpr int kBodyHalfPoints = 0; // the document's body size, 11 pt
constexpr int kHeadingHalfPoints = 24;
constexpr int kTitleHalfPoints = 48;

struct ReportDrawing
{
    QByteArray png;
    QSizeF sizeMm;
};

ReportDrawing Render(int number)
{
    return {DrawingPng(number, kPrintDpi), DrawingSizeMm(number)};
}

// The drawings by number. Rendering one at print resolution and compressing it takes far longer
// than writing the whole document, so each is rendered once, and those still missing are rendered
// side by side.
std::map<int, const ReportDrawing *> Drawings(const std::set<int> &numbers)
{
    Q_ASSERT_X(qobject_cast<QGuiApplication *>(QCoreApplication::instance()), "Drawings",
               "rendering the drawings needs a QGuiApplication");
    static QMutex mutex;
    static std::map<int, ReportDrawing> cache;
    const QMutexLocker lock(&mutex);
    std::vector<int> missing;
    std::ranges::copy_if(numbers, std::back_inserter(missing),
                         [](int n) { return !cache.contains(n); });
    std::vector<std::future<ReportDrawing>> others;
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

    std::map<int, const ReportDrawing *> drawings;
    for (int n : numbers)
        drawings.emplace(n, &cache.at(n));
    return drawings;
}

} // namespace

QString ClosingBlock(const QDateTime &now)
{
    // Format strings read the same in every locale.
    const QString stamp = now.toString(u"HH:mm:ss/MM-dd-yyyy");
    TextLines lines;
    lines.line(u"本计算书由Marlowen生成，欢迎提出宝贵意见和建议！")
        .line(u"您将免费得到下一个升级版本！")
        .line(u"☆计算结束时间：", stamp, u"☆");
    return lines.text();
}

int EdgeConditionDrawing(BoundaryType type)
{
    switch (type) {
    case BoundaryType::A:
        return 110;
    case BoundaryType::B:
        return 111;
    case BoundaryType::C:
        return 112;
    }
    return 0;
}

QByteArray BuildReportDocument(const ReportStore &store, BoundaryType type, const QDateTime &now)
{
    const QString title = u"计算书"_s;
    DocxWriter document;
    document.beginParagraph(true);
    document.addRun(title, {u"Tahoma"_s, kTitleHalfPoints, true, RunStyle::Plain});
    document.endParagraph();

    // The drawings by paragraph; an edge condition without a drawing adds none.
    std::map<qsizetype, int> places;
    if (store.wallDone()) {
        places[kLoadDiagramParagraph] = kLoadDiagram;
        if (const int edge = EdgeConditionDrawing(type))
            places[kEdgeConditionParagraph] = edge;
    }
    std::set<int> numbers;
    for (const auto &[paragraph, number] : places)
        numbers.insert(number);
    const std::map<int, const ReportDrawing *> drawings = Drawings(numbers);

    const StyledText text = ConvertMarkup(store.joined() + ClosingBlock(now));
    for (qsizetype i = 0; i < text.paragraphCount(); ++i) {
        const qsizetype paragraph = i + 2;
        document.beginParagraph();
        if (const auto place = places.find(paragraph); place != places.end()) {
            const ReportDrawing *picture = drawings.at(place->second);
            document.addPicture(picture->png, picture->sizeMm);
        }
        for (const StyledRun &run : text.paragraph(i)) {
            const int size = run.heading ? kHeadingHalfPoints : kBodyHalfPoints;
            document.addRun(run.text, {{}, size, run.heading, run.style});
        }
        document.endParagraph();
    }
    return document.finish(title, now);
}
