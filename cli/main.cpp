// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/casecommand.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/platecommand.h"
#include "cli/reportusage.h"
#include "project/registry.h"

#include <QString>

#include <clocale>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Takes the command line of marlowen-calc, picks the command and turns its result into the exit
// status. Run answers help and version itself, hands report, plate and the calculations on case
// files to their own runners, and sends the other calculations to RunOptionsCommand, which gathers
// field texts from the options. The help is built from the same registry that FindCalculation
// searches, so its field lists follow the descriptors. Whatever the command, main passes the
// status through Finished last.
QString Help()
{
    QString help = u"Usage: marlowen-calc COMMAND [--FIELD TEXT | --FIELD=TEXT]... "
                   "[--show report|display]\n"_s;
    for (const Calculation &command : Calculations()) {
        if (command.onCase)
            help += u"       marlowen-calc "_s + command.name + CaseCommandUsage(command) + u"\n"_s;
    }
    help += u"       marlowen-calc --help | --version\n\n"
            "Runs one calculation of Marlowen on field texts typed as in its window and "
            "prints the report section\n(UTF-8, markup tokens, CR LF line ends) or, with "
            "--show display, the text of the result box.\nA refused input prints each "
            "message box as \"TITLE: TEXT\" on standard error and exits with status 2.\n"
            "Numbers follow the locale (LC_ALL, LC_NUMERIC, LANG). Use --FIELD=TEXT for "
            "texts that begin with '-' or are empty.\nA command that succeeds prints nothing on "
            "standard error; --verbose, given to any command, also lets Qt's own messages "
            "through there.\n"_s;
    for (const Calculation &command : Calculations()) {
        // A calculation on a case file reads its fields from the object under its name.
        const bool onCase = command.onCase;
        help += u"\nmarlowen-calc "_s + command.name +
                (onCase ? CaseCommandUsage(command) : QString()) + u": "_s + command.summary +
                u"\n"_s;
        for (const FieldSpec &f : command.fields) {
            // Fields of a calculation on a case file are keys of a JSON object, so they are listed
            // without the dashes of an option.
            QString line = (onCase ? u"  "_s : u"  --"_s) + f.name;
            // Pads but does not cut: "  --La" has 6 characters and gets 8 spaces, while a line
            // already 14 long runs straight into its meaning.
            line = line.leftJustified(14) + f.meaning;
            if (!f.symbol.isEmpty())
                line += u" "_s + f.symbol;
            if (!f.unit.isEmpty())
                line += u" ("_s + f.unit + u")"_s;
            if (f.listed)
                line += u": "_s + f.choices.join(u'|');
            line += IsRequired(f) ? u", required"_s : u", default "_s + f.defaultText;
            help += line + u"\n"_s;
        }
    }
    return help + PlateCommandHelp() + ReportCommandHelp();
}

int RunOptionsCommand(const Calculation &command, const Options &options)
{
    FieldTexts texts;
    bool showDisplay = false;
    for (const auto &[name, value] : options.options) {
        // Taken out before the field check, which would otherwise look for a field of that name.
        if (name == u"show") {
            if (value != u"report" && value != u"display")
                return UsageError(u"--show takes report or display"_s);
            showDisplay = value == u"display";
            continue;
        }
        if (const std::optional<FieldTextFault> fault = CheckFieldText(command, name, value)) {
            // For an unknown field this is the end iterator; only the NotListed case reads it,
            // where the field exists.
            const auto field = std::ranges::find(command.fields, name, &FieldSpec::name);
            switch (*fault) {
            case FieldTextFault::UnknownField:
                return UsageError(u"unknown option --"_s + name + u" for "_s + command.name);
            case FieldTextFault::TooLong:
                return UsageError(u"--"_s + name + u" holds "_s + QString::number(value.size()) +
                                  u" characters, more than a text box holds ("_s +
                                  QString::number(kMaxFieldTextLength) + u")"_s);
            case FieldTextFault::NotListed:
                return UsageError(u"--"_s + name + u" takes "_s + field->choices.join(u'|'));
            }
        }
        texts.insert(name, value);
    }
    // Only required fields are missed here; others left out stay absent from texts.
    for (const FieldSpec &f : command.fields) {
        if (IsRequired(f) && !texts.contains(f.name))
            return UsageError(u"--"_s + f.name + u" is required ("_s + f.choices.join(u'|') +
                              u")"_s);
    }

    const CalcOutcome outcome = RunCalculation(command, texts);
    if (!outcome.accepted()) {
        WriteRefusal(outcome.refusal);
        return kRefused;
    }
    Write(stdout, showDisplay ? outcome.result.text : ReportText(outcome.report));
    return 0;
}

int Run(QStringList args, char **argv)
{
    // Without arguments the help is an error answer, on standard error with status 2; when asked
    // for, it goes to standard output with status 0.
    if (args.isEmpty() || args.front() == u"--help" || args.front() == u"-h") {
        Write(args.isEmpty() ? stderr : stdout, Help());
        return args.isEmpty() ? kRefused : 0;
    }
    if (args.size() == 1 && args.front() == u"--version") {
        // MARLOWEN_VERSION: the project's version, defined by the build.
        Write(stdout, u"marlowen-calc "_s + QStringLiteral(MARLOWEN_VERSION) + u"\n"_s);
        return 0;
    }
    const QString name = args.takeFirst();
    // -h or --help where an option stands asks for the help, whatever the command; as the value
    // of an option it is that value.
    const std::variant<Options, QString> parsed = ParseOptions(args, u"a text"_s);
    // A parse problem is not reported yet, because not every command follows this syntax. For
    // example, "plate --check-tables" fails here as an option without its value, yet
    // RunPlateCommand accepts it.
    const Options *options = std::get_if<Options>(&parsed);
    if (options && options->verbose)
        ShowQtMessages(true);
    if (options && options->help) {
        Write(stdout, Help());
        return 0;
    }
    // The report command gets the whole argv, not the list with the command name taken off.
    if (name == u"report")
        return RunReportProgram(argv);
    if (name == u"plate")
        return RunPlateCommand(args);
    if (const Calculation *command = FindCalculation(name)) {
        if (command->onCase)
            return RunCaseCommand(*command, args);
        // Here the options are needed, so the parse problem held back above is now reported.
        if (!options)
            return UsageError(std::get<QString>(parsed));
        return RunOptionsCommand(*command, *options);
    }
    return UsageError(u"unknown command '"_s + name + u"'"_s);
}

} // namespace

int main(int argc, char **argv)
{
    // The system's messages (why a file could not be read or written) in the user's language,
    // for every command alike; the numbers follow QLocale, which reads the environment itself.
    std::setlocale(LC_ALL, "");
    // Qt's messages are silenced before any other Qt work; Run lets them through again once it has
    // seen --verbose.
    ShowQtMessages(false);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromUtf8(argv[i]));
    // Output is buffered, so a write may fail only at the flush; Finished then replaces the
    // command's status with kNotWritten.
    return Finished(Run(args, argv));
}
