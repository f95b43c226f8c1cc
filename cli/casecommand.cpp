// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/casecommand.h"

#include "cli/options.h"
#include "cli/output.h"
#include "project/projectfile.h"
#include "project/registry.h"

#include <QJsonDocument>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Runs one registered calculation on a case or project file and prints its report, its result box
// or its numbers as JSON. The options are checked first, then the file is read, and the field
// texts are joined with the file's calculated runs into the context the calculation works on. A
// usage problem, an unreadable file and a refusal all end with kRefused, and nothing has gone to
// standard output by then.
enum class Show { Report, Display, Json };

struct ShowWord
{
    const char16_t *word;
    Show show;
};

// The table holds json for every calculation; RunCaseCommand turns it down where the calculation
// has no json function.
constexpr ShowWord kShowWords[] = {
    {u"report", Show::Report},
    {u"display", Show::Display},
    {u"json", Show::Json},
};

QString ShowWords(const Calculation &calculation)
{
    return calculation.json ? u"report|display|json"_s : u"report|display"_s;
}

QString ShowChoices(const Calculation &calculation)
{
    return calculation.json ? u"report, display or json"_s : u"report or display"_s;
}

// The calculation's texts: those its report ran on, else those of its window (the case file's
// object under its name; the defaults without one).
FieldTexts TextsOf(const Calculation &calculation, const ProjectData &data)
{
    const auto run =
        std::ranges::find(data.calculated, calculation.name, &CalculationRun::calculation);
    return run != data.calculated.end() ? run->texts : data.texts.value(calculation.name);
}

} // namespace

QString CaseCommandUsage(const Calculation &calculation)
{
    return u" --input CASE.json [--show "_s + ShowWords(calculation) + u"]"_s;
}

int RunCaseCommand(const Calculation &calculation, const QStringList &args)
{
    const QString &name = calculation.name;
    // The help flag is not looked at here, because Run in cli/main.cpp answers it before it
    // dispatches to a command.
    const std::variant<Options, QString> parsed = ParseOptions(args, u"a text"_s);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return UsageError(name + u": "_s + *problem);
    QString input;
    Show show = Show::Report;
    for (const auto &[option, value] : std::get<Options>(parsed).options) {
        if (option == u"input") {
            input = value;
        } else if (option == u"show") {
            // A lambda may not capture a structured binding (before C++20's later compilers).
            const QString &shown = value;
            const auto word = std::ranges::find_if(
                kShowWords, [&](const ShowWord &w) { return shown == QStringView(w.word); });
            // The test for the end comes first, since word may be read only when it was found.
            // Refusing json here also ensures that calculation.json is set when it is called
            // below.
            if (word == std::end(kShowWords) || (word->show == Show::Json && !calculation.json))
                return UsageError(name + u": --show takes "_s + ShowChoices(calculation));
            show = word->show;
        } else {
            return UsageError(name + u": unknown argument '--"_s + option + u"'"_s);
        }
    }
    // An empty text, as from --input=, counts as no input.
    if (input.isEmpty())
        return UsageError(name + u" needs --input CASE.json (or PROJECT.marlowen)"_s);

    const Expected<ProjectData> read = ReadProjectFile(input);
    if (!read)
        return UsageError(read.fault());
    const RunContext context = ContextOf(TextsOf(calculation, *read), read->calculated);

    if (show == Show::Json) {
        // JSON comes from a function of its own, so calculation.run is not called on this path.
        const Computed<QJsonObject> json = calculation.json(context);
        if (!json) {
            WriteRefusal(json.refusal());
            return kRefused;
        }
        Write(stdout,
              QString::fromUtf8(QJsonDocument(*json).toJson(QJsonDocument::Compact)) + u"\n"_s);
        return 0;
    }
    const CalcOutcome outcome = calculation.run(context);
    if (!outcome.accepted()) {
        WriteRefusal(outcome.refusal);
        return kRefused;
    }
    Write(stdout, show == Show::Display ? outcome.result.text : ReportText(outcome.report));
    return 0;
}
