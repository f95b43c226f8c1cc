#include "cli/reportcommand.h"

#include "cli/output.h"
#include "cli/reportusage.h"
#include "project/projectfile.h"
#include "report/exportreport.h"
#include "report/projectreport.h"
#include "report/reportpdf.h"

#include <QDateTime>
#include <QGuiApplication>

#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotWritten = 1;

} // namespace

int RunReportCommand(char *program, const QStringList &args)
{
    QString input;
    QString output;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args.at(i);
        QString value;
        if (const qsizetype eq = name.indexOf(u'='); name.startsWith(u"--") && eq >= 0) {
            value = name.mid(eq + 1);
            name.truncate(eq);
        } else if (i + 1 < args.size()) {
            value = args.at(++i);
        } else {
            return UsageError(u"report: option "_s + name + u" needs a file name"_s);
        }
        if (name == u"--input")
            input = value;
        else if (name == u"--out")
            output = value;
        else
            return UsageError(u"report: unknown argument '"_s + name + u"'"_s);
    }
    if (input.isEmpty() || output.isEmpty())
        return UsageError(
            u"report needs --input PROJECT.marlowen (or CASE.json) and --out FILE.docx (or FILE.pdf)"_s);
    // The format follows the name; a name of neither kind is refused before anything runs.
    const std::optional<ReportFormat> format = ReportFormatOf(output);
    if (!format)
        return UsageError(u"report: --out "_s + output +
                          u": the report is written as .docx or .pdf, chosen by the extension"_s);

    const std::variant<ProjectData, QString> read = ReadProjectFile(input);
    if (const QString *fault = std::get_if<QString>(&read))
        return UsageError(*fault);
    const ProjectData &project = std::get<ProjectData>(read);
    const ProjectReport report = RunCalculated(project);
    if (!report.refused.isEmpty()) {
        for (const RefusedRun &run : report.refused)
            WriteRefusal(run.refusal);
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
    const QByteArray document = WriteReport(
        BuildReportLayout(report.store, QDateTime::currentDateTime(), project.info), *format);
    const std::optional<QString> problem = document.isEmpty()
                                               ? std::optional(qt_error_string(ENOMEM))
                                               : WriteFileAtomically(output, document);
    if (problem) {
        Write(stderr, u"marlowen-calc: cannot write "_s + output + u": "_s + *problem + u"\n"_s);
        return kNotWritten;
    }
    return 0;
}
