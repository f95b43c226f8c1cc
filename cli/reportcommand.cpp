#include "cli/reportcommand.h"

#include "cli/output.h"
#include "cli/reportusage.h"
#include "project/registry.h"
#include "report/exportreport.h"
#include "report/reportdocument.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNotWritten = 1;

const QString kBoundaryKey = u"boundaryType"_s;

struct CaseCalculation
{
    const Calculation *command;
    FieldTexts texts;
};

struct ReportCase
{
    QList<CaseCalculation> calculations; // in the order of the report's sections
};

QString JsonKind(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return u"true or false"_s;
    case QJsonValue::Double:
        return u"a number"_s;
    case QJsonValue::String:
        return u"a text"_s;
    case QJsonValue::Array:
        return u"a list"_s;
    case QJsonValue::Object:
    case QJsonValue::Undefined:
        break;
    }
    return u"an object"_s;
}

// The field texts of one calculation; the problem when the entry is not what it should be.
QString ReadFields(const Calculation &command, const QJsonValue &entry, FieldTexts &texts)
{
    if (!entry.isObject())
        return u"\"%1\" must be an object of field texts, not %2"_s.arg(command.name,
                                                                        JsonKind(entry));
    const QJsonObject fields = entry.toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const auto field = std::find_if(command.fields.begin(), command.fields.end(),
                                        [&](const FieldHelp &f) { return f.name == it.key(); });
        if (field == command.fields.end()) {
            QStringList known;
            for (const FieldHelp &f : command.fields)
                known.append(f.name);
            return u"unknown field \"%1\" in \"%2\" (its fields: %3)"_s.arg(it.key(), command.name,
                                                                            known.join(u", "_s));
        }
        if (!it.value().isString())
            return u"%1.%2 must be a text in quotes, as typed in the window, not %3"_s.arg(
                command.name, it.key(), JsonKind(it.value()));
        const QString text = it.value().toString();
        if (!field->choices.isEmpty() && !field->choices.contains(text))
            return u"%1.%2 must be one of %3"_s.arg(command.name, it.key(),
                                                    field->choices.join(u", "_s));
        texts.insert(it.key(), text);
    }
    for (const FieldHelp &f : command.fields) {
        if (!f.choices.isEmpty() && !texts.contains(f.name))
            return u"%1.%2 is required (%3)"_s.arg(command.name, f.name, f.choices.join(u", "_s));
    }
    return {};
}

// The case in the file; the problem, naming what is wrong, when it cannot be read.
QString ReadCase(const QString &path, ReportCase &reportCase)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"cannot read %1: %2"_s.arg(path, file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return u"%1 is not valid JSON: %2 at character %3"_s.arg(path, error.errorString(),
                                                                 QString::number(error.offset));
    if (!document.isObject())
        return u"%1 must hold a JSON object"_s.arg(path);
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        // The selector's choice, as project files keep it; the report's drawing of the edge
        // condition follows the wall's own type.
        if (it.key() == kBoundaryKey) {
            const double type = it.value().toDouble(0);
            if (!it.value().isDouble() || (type != 1 && type != 2 && type != 3))
                return u"%1: \"boundaryType\" must be the number 1, 2 or 3"_s.arg(path);
            continue;
        }
        const QList<Calculation> &commands = Calculations();
        const auto command = std::find_if(commands.begin(), commands.end(),
                                          [&](const Calculation &c) { return c.name == it.key(); });
        if (command == commands.end())
            return u"%1: unknown key \"%2\" (known: %3)"_s.arg(
                path, it.key(), (CalculationNames() << kBoundaryKey).join(u", "_s));
        CaseCalculation calculation{&*command, {}};
        if (const QString problem = ReadFields(*command, it.value(), calculation.texts);
            !problem.isEmpty())
            return path + u": "_s + problem;
        reportCase.calculations.append(calculation);
    }
    std::stable_sort(reportCase.calculations.begin(), reportCase.calculations.end(),
                     [](const CaseCalculation &a, const CaseCalculation &b) {
                         return a.command->section < b.command->section;
                     });
    return {};
}

void PrintBoxes(const QList<Message> &boxes)
{
    for (const Message &box : boxes)
        Write(stderr, box.title + u": "_s + box.text + u"\n"_s);
}

// Writes beside the file and renames over it: the file is replaced whole or not at all.
QString WriteWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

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
        return UsageError(u"report needs --input CASE.json and --out FILE.docx"_s);

    ReportCase reportCase;
    if (const QString problem = ReadCase(input, reportCase); !problem.isEmpty())
        return UsageError(problem);
    ReportStore store;
    for (const CaseCalculation &c : reportCase.calculations) {
        const CalcOutcome outcome = c.command->run(c.texts);
        if (!outcome.accepted()) {
            PrintBoxes(outcome.refusal);
            return kRefused;
        }
        store.store(c.command->section, outcome);
    }
    if (const std::optional<Message> refused = PrintGate(store)) {
        PrintBoxes({*refused});
        return kRefused;
    }

    // The drawings are rendered with the fonts of a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1; // the user's arguments are not Qt's to read
    char *qtArgv[] = {program, nullptr};
    const QGuiApplication application(qtArgc, qtArgv);
    const QByteArray document = BuildReportDocument(store, QDateTime::currentDateTime());
    const QString problem =
        document.isEmpty() ? qt_error_string(ENOMEM) : WriteWhole(output, document);
    if (!problem.isEmpty()) {
        Write(stderr, u"marlowen-calc: cannot write "_s + output + u": "_s + problem + u"\n"_s);
        return kNotWritten;
    }
    return 0;
}
