// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/designcommand.h"

#include "cli/options.h"
#include "cli/output.h"
#include "design/designjson.h"
#include "project/designrun.h"
#include "project/projectfile.h"

#include <QJsonDocument>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Runs the reinforcement design on a case or project file and prints it as a report, as the result
// box or as JSON. RunDesignCommand checks the options, reads the file and lets DesignContext pick
// the design's texts; the two outputs in words then come from RunDesign, the JSON from
// ComputeProjectDesign. Each failure returns before anything is written to standard output.
enum class Show { Report, Display, Json };

struct ShowWord
{
    const char16_t *word;
    Show show;
};

constexpr ShowWord kShowWords[] = {
    {u"report", Show::Report},
    {u"display", Show::Display},
    {u"json", Show::Json},
};

// The design's texts: those its report ran on, else those of its window (a case file's "design"
// object; the defaults without one).
RunContext DesignContext(const ProjectData &data)
{
    // A recorded run is preferred to the window's texts, which may have been edited since that
    // run; the file's calculated runs go into the context in either case.
    const auto run =
        std::ranges::find(data.calculated, kDesignCalculation, &CalculationRun::calculation);
    const FieldTexts texts =
        run != data.calculated.end() ? run->texts : data.texts.value(kDesignCalculation.toString());
    return {texts, data.calculated};
}

} // namespace

QString DesignCommandUsage()
{
    return u" --input CASE.json [--show report|display|json]"_s;
}

int RunDesignCommand(const QStringList &args)
{
    const std::variant<Options, QString> parsed = ParseOptions(args, u"a text"_s);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return UsageError(u"design: "_s + *problem);
    QString input;
    Show show = Show::Report;
    for (const auto &[name, value] : std::get<Options>(parsed).options) {
        if (name == u"input") {
            input = value;
        } else if (name == u"show") {
            const auto word = std::ranges::find_if(
                kShowWords, [&](const ShowWord &w) { return value == QStringView(w.word); });
            // Must stand before word->show is read, as a word outside the table leaves the
            // iterator at the end.
            if (word == std::end(kShowWords))
                return UsageError(u"design: --show takes report, display or json"_s);
            show = word->show;
        } else {
            return UsageError(u"design: unknown argument '--"_s + name + u"'"_s);
        }
    }
    // Tested after the loop, since --input and --show may come in either order.
    if (input.isEmpty())
        return UsageError(u"design needs --input CASE.json (or PROJECT.marlowen)"_s);

    const std::variant<ProjectData, QString> read = ReadProjectFile(input);
    if (const QString *fault = std::get_if<QString>(&read))
        return UsageError(*fault);
    const RunContext context = DesignContext(std::get<ProjectData>(read));

    if (show == Show::Json) {
        // Only the numbers are computed here, with no report text; a refusal prints its message
        // boxes just as the path below does.
        const Computed<DesignResult> design = ComputeProjectDesign(context);
        if (!design) {
            WriteRefusal(design.refusal());
            return kRefused;
        }
        const QByteArray json =
            QJsonDocument(DesignResultJson(*design)).toJson(QJsonDocument::Compact);
        Write(stdout, QString::fromUtf8(json) + u"\n"_s);
        return 0;
    }
    const CalcOutcome outcome = RunDesign(context);
    if (!outcome.accepted()) {
        WriteRefusal(outcome.refusal);
        return kRefused;
    }
    // The text of the result box goes out as it is, while the report is first turned into text by
    // ReportText.
    Write(stdout, show == Show::Display ? outcome.result.text : ReportText(outcome.report));
    return 0;
}
