// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appstate.h"
#include "app/reportcommands.h"
#include "app/reportpreview.h"
#include "tests/report/samplesections.h"
#include "ui/filedialogs.h"
#include "ui/messageboxes.h"

#include "document/reportprinter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The example project: all four calculations, the wall with both drawings.
const QString kExample = QStringLiteral(MARLOWEN_EXAMPLES_DIR "/water-tank.marlowen");
const QString kCalc = QStringLiteral(MARLOWEN_CALC);

// The processor time of the finished child processes so far, in milliseconds: on a shared machine
// the wall time also counts the others' work.
double ChildCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool Run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The whole command, from starting the process to the PDF written, as a user runs it.
void ReportPdfCommand(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"x.pdf"_s);
    const double cpu = ChildCpuMs();
    for (auto _ : state) {
        if (!Run(kCalc, {u"report"_s, u"--input"_s, kExample, u"--out"_s, out}))
            state.SkipWithError("marlowen-calc report failed");
    }
    state.counters["bytes"] = double(QFileInfo(out).size());
    state.counters["process_cpu_ms"] =
        benchmark::Counter((ChildCpuMs() - cpu) / double(state.iterations()));
}
BENCHMARK(ReportPdfCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The same for the whole tank with its defaults alone (limit 300 ms): its plate coefficients are
// solved in each process.
void TankReportPdfCommand(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(u"tank.json"_s);
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({"tank": {}})") < 0) {
        state.SkipWithError("the case file could not be written");
        return;
    }
    file.close();
    const QString out = dir.filePath(u"tank.pdf"_s);
    const double cpu = ChildCpuMs();
    for (auto _ : state) {
        if (!Run(kCalc, {u"report"_s, u"--input"_s, input, u"--out"_s, out}))
            state.SkipWithError("marlowen-calc report failed");
    }
    state.counters["bytes"] = double(QFileInfo(out).size());
    state.counters["process_cpu_ms"] =
        benchmark::Counter((ChildCpuMs() - cpu) / double(state.iterations()));
}
BENCHMARK(TankReportPdfCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Beside it: LibreOffice converting the .docx of the same report into a PDF.
void LibreOfficeConversion(benchmark::State &state)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    QTemporaryDir dir;
    const QString docx = dir.filePath(u"x.docx"_s);
    if (soffice.isEmpty()) {
        state.SkipWithError("soffice (LibreOffice) is not installed");
        return;
    }
    if (!Run(kCalc, {u"report"_s, u"--input"_s, kExample, u"--out"_s, docx})) {
        state.SkipWithError("marlowen-calc report failed");
        return;
    }
    // A profile of its own, made before the timing: its first start sets it up.
    const QString profile = u"-env:UserInstallation=file://"_s + dir.filePath(u"profile"_s);
    const QStringList args{
        profile, u"--headless"_s, u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, dir.path(), docx};
    Run(soffice, args);
    const double cpu = ChildCpuMs();
    for (auto _ : state) {
        if (!Run(soffice, args))
            state.SkipWithError("soffice failed");
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter((ChildCpuMs() - cpu) / double(state.iterations()));
}
BENCHMARK(LibreOfficeConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The preview command of the 计算书 menu until its window shows the first page.
void PreviewFirstPage(benchmark::State &state)
{
    AppState app;
    app.project.replace(FullProject(BoundaryType::C));
    ModalMessageBoxes boxes;
    DesktopFileDialogs files;
    QWidget owner;
    ReportCommands commands(app, boxes, files, &owner);
    // The first time in a process also loads the fonts and reads the drawings.
    QElapsedTimer cold;
    cold.start();
    commands.preview();
    owner.findChild<ReportPreview *>()->repaint();
    state.counters["first_ms"] = double(cold.nsecsElapsed()) / 1e6;
    delete owner.findChild<ReportPreview *>();
    for (auto _ : state) {
        commands.preview();
        auto *preview = owner.findChild<ReportPreview *>();
        preview->repaint(); // painted now, not once the events come round
        state.PauseTiming();
        delete preview;
        state.ResumeTiming();
    }
}
BENCHMARK(PreviewFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its part: the first page painted at 100 % on a screen of 96 dpi, the layout made beforehand.
void PaintFirstPage(benchmark::State &state)
{
    const ReportPrinter printer(
        BuildReportLayout(FullStore(BoundaryType::C), QDateTime::currentDateTime()));
    const QSizeF pixels = ReportPrinter::kPageSize * 96 / 1440;
    QImage screen(pixels.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&screen);
        printer.paintPage(painter, 0, QRectF(QPointF(0, 0), pixels));
    }
}
BENCHMARK(PaintFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(u"zh_CN"_s));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
