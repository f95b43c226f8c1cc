// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportdocument.h"
#include "report/reportlayout.h"
#include "report/reportmarkup.h"
#include "tests/report/samplesections.h"

#include <QGuiApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

const QDateTime kNow(QDate(2024, 3, 7), QTime(14, 5, 9));

// The markup of a full report (all four sections and the closing block) into styled runs.
void MarkupConversion(benchmark::State &state)
{
    const QString text = FullStore(BoundaryType::A).joined() + ClosingBlock(kNow);
    for (auto _ : state) {
        StyledText styled = ConvertMarkup(text);
        benchmark::DoNotOptimize(styled);
    }
    state.counters["characters"] = double(text.size());
}
BENCHMARK(MarkupConversion)->Unit(benchmark::kMicrosecond);

// The layout of a full report: the conversion above, the drawings placed, the blocks made.
void ReportLayoutOfStore(benchmark::State &state)
{
    const ReportStore store = FullStore(BoundaryType::A);
    for (auto _ : state) {
        ReportLayout layout = BuildReportLayout(store, kNow);
        benchmark::DoNotOptimize(layout);
    }
}
BENCHMARK(ReportLayoutOfStore)->Unit(benchmark::kMicrosecond);

// The whole document of a full report with both drawings, once the fonts are loaded.
void ReportDocument(benchmark::State &state)
{
    const ReportStore store = FullStore(BoundaryType::A);
    const QByteArray warm = BuildReportDocument(store, kNow);
    for (auto _ : state) {
        QByteArray document = BuildReportDocument(store, kNow);
        benchmark::DoNotOptimize(document);
    }
    state.counters["bytes"] = double(warm.size());
}
BENCHMARK(ReportDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The tables and pages are measured with fonts, which need a QGuiApplication; no screen is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
