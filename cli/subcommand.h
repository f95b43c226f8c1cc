#pragma once

#include "report/inputfield.h"
#include "report/message.h"
#include "report/reportstore.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// One calculation as the command line offers it: its fields with their window defaults, and a
// run that takes the field texts as typed.
struct FieldHelp
{
    QString name;
    QString symbol;
    QString unit;
    QString meaning;
    QString defaultText;
    QStringList choices; // when not empty, the text must be one of these and must be given
};

using FieldTexts = QHash<QString, QString>;

struct CalcSubcommand
{
    QString name;
    QString summary;
    ReportSection section; // where the report of this calculation goes
    QList<FieldHelp> fields;
    std::function<CalcOutcome(const FieldTexts &)> run;
};

template <class Inputs>
QList<FieldHelp> HelpOf(InputFields<Inputs> fields)
{
    const Inputs defaults;
    QList<FieldHelp> help;
    for (const InputField<Inputs> &f : fields)
        help.append({QString::fromUtf16(f.name), QString::fromUtf16(f.symbol),
                     QString::fromUtf16(f.unit), QString::fromUtf16(f.meaning),
                     defaults.*f.text, {}});
    return help;
}

// The inputs with the given texts; fields not given keep their window defaults.
template <class Inputs>
Inputs InputsFrom(InputFields<Inputs> fields, const FieldTexts &texts)
{
    Inputs inputs;
    for (const InputField<Inputs> &f : fields) {
        const auto it = texts.constFind(QString::fromUtf16(f.name));
        if (it != texts.constEnd())
            inputs.*f.text = *it;
    }
    return inputs;
}

const QList<CalcSubcommand> &CalcSubcommands();
