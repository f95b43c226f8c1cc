// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/reportcommand.h"

#include "cli/options.h"
#include "cli/output.h"
#include "cli/reportusage.h"
#include "document/exportreport.h"
#include "document/reportpdf.h"
#include "kernel/atomicfile.h"
#include "project/projectfile.h"
#include "report/projectreport.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include <cerrno>
#include <optional>
#include <variant>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Where the document may go: standard output ("-"), a new file, or a regular file that is not
// the input. A device, FIFO or socket would be replaced by a file of that name; the input would
// be lost.
std::optional<QString> OutputProblem(const QString &output, const QString &input)
{
    if (output == u"-")
        return std::nullopt;
    struct stat out;
    if (::stat(QFile::encodeName(output).constData(), &out) != 0)
        return std::nullopt; // a new file; what keeps it from being written is told then
    if (!S_ISREG(out.st_mode))
        return u"report: --out "_s + output +
               u" is not a regular file; give a file name, or - for standard output"_s;
    struct stat in;
    if (::stat(QFile::encodeName(input).constData(), &in) == 0 && in.st_dev == out.st_dev &&
        in.st_ino == out.st_ino)
        return u"report: --out "_s + output + u" is the file of --input "_s + input +
               u"; the report would replace it"_s;
    return std::nullopt;
}

} // namespace

std::variant<ReportRequest, int> ParseReportCommand(const QStringList &args)
{
    const std::variant<Options, QString> parsed = ParseOptions(args, u"a file name"_s);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return UsageError(u"report: "_s + *problem);
    const Options &options = std::get<Options>(parsed);
    if (options.help) {
        Write(stdout, ReportCommandHelp());
        return 0;
    }
    ReportRequest request;
    request.verbose = options.verbose;
    for (const auto &[name, value] : options.options) {
        if (name == u"input")
            request.input = value;
        else if (name == u"out")
            request.output = value;
        else
            return UsageError(u"report: unknown argument '--"_s + name + u"'"_s);
    }
    if (request.input.isEmpty() || request.output.isEmpty())
        return UsageError(
            u"report needs --input PROJECT.marlowen (or CASE.json) and --out FILE.docx (or FILE.pdf)"_s);
    if (const std::optional<QString> problem = OutputProblem(request.output, request.input))
        return UsageError(*problem);
    // The format follows the name; a name of neither kind is refused before anything runs. The
    // standard output takes a .docx.
    const std::optional<ReportFormat> format =
        request.output == u"-" ? std::optional(ReportFormat::Docx) : ReportFormatOf(request.output);
    if (!format)
        return UsageError(u"report: --out "_s + request.output +
                          u": the report is written as .docx or .pdf, chosen by the extension"_s);
    request.format = *format;
    return request;
}

int RunReport(char *program, const ReportRequest &request)
{
    ShowQtMessages(request.verbose);
    const Expected<ProjectData> read = ReadProjectFile(request.input);
    if (!read)
        return UsageError(read.fault());
    const ProjectData &project = *read;
    const ProjectReport report = RunCalculated(project);
    if (!report.refused.isEmpty()) {
        for (const RefusedRun &run : report.refused)
            WriteRefusal(run.refusal, run.calculation);
        return kRefused;
    }
    if (const std::optional<Message> refused = PrintGate(report.store)) {
        WriteRefusal({*refused});
        return kRefused;
    }

    // The drawings are rendered with the fonts of a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1; // the user's arguments are not Qt's to read
    char *qtArgv[] = {program, nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    const QByteArray document =
        WriteReport(BuildReportLayout(report.store, QDateTime::currentDateTime(), project.info),
                    request.format);
    if (document.isEmpty()) {
        Write(stderr, u"marlowen-calc: cannot write "_s + request.output + u": "_s +
                          qt_error_string(ENOMEM) + u"\n"_s);
        return kNotWritten;
    }
    if (request.output == u"-") {
        WriteBytes(stdout, document);
        return 0;
    }
    if (const std::optional<QString> problem = WriteFileAtomically(request.output, document)) {
        Write(stderr,
              u"marlowen-calc: cannot write "_s + request.output + u": "_s + *problem + u"\n"_s);
        return kNotWritten;
    }
    return 0;
}

int RunReportCommand(char *program, const QStringList &args)
{
    const std::variant<ReportRequest, int> request = ParseReportCommand(args);
    if (const int *status = std::get_if<int>(&request))
        return *status;
    return RunReport(program, std::get<ReportRequest>(request));
}
