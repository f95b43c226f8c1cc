// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/boundarytype.h"
#include "kernel/inputfield.h"
#include "kernel/message.h"
#include "project/reportsection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// One input field of a calculation as the command line, the case and project files and the
// windows know it, with its window default.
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

// The most a field text may hold: what a text box of the windows holds.
inline constexpr qsizetype kMaxFieldTextLength = 32767;

// The wall's field of the edge condition: the letter of its boundary type (A, B or C). It is no
// window's text; the selector chooses it.
inline constexpr QStringView kWallCalculation = u"wall";
inline constexpr QStringView kWallTypeField = u"type";
inline constexpr QStringView kBottomCalculation = u"bottom";
inline constexpr QStringView kDesignCalculation = u"design";

// The edge condition of a wall run: its "type" letter; A when it has none.
BoundaryType WallTypeOf(const FieldTexts &texts);

// A calculation the report holds, with the field texts it ran on (the wall's include its
// "type", the edge condition it was calculated for).
struct CalculationRun
{
    QString calculation;
    FieldTexts texts;

    friend bool operator==(const CalculationRun &, const CalculationRun &) = default;
};

// What a calculation runs on: its field texts and the runs the report holds, whose results a
// follow-on calculation (the reinforcement design) works on; the others read the texts only.
struct RunContext
{
    FieldTexts texts;
    QList<CalculationRun> calculated = {};
};

struct Calculation
{
    QString name;
    QString title; // as the main window's button or menu names it
    QString summary;
    ReportSection section; // where the report of this calculation goes
    QList<FieldHelp> fields;
    std::function<CalcOutcome(const RunContext &)> run;
    // The calculations whose results it works on: a later run of one of them puts its result
    // out of date.
    QStringList worksOn = {};
};

template <class Inputs> QList<FieldHelp> HelpOf(InputFields<Inputs> fields)
{
    const Inputs defaults;
    QList<FieldHelp> help;
    for (const InputField<Inputs> &f : fields)
        help.append({QString::fromUtf16(f.name),
                     QString::fromUtf16(f.symbol),
                     QString::fromUtf16(f.unit),
                     QString::fromUtf16(f.meaning),
                     defaults.*f.text,
                     {}});
    return help;
}

// A default text as the user's locale reads it: a number with the locale's decimal point ("19,1"
// where the comma is one), any other text as it stands. The defaults are written as in C, and a
// fresh window, or a case that leaves a field out, must read back what it means.
QString LocalDefaultText(const QString &defaultText);

// The inputs with the given texts; fields not given take their window defaults.
template <class Inputs> Inputs InputsFrom(InputFields<Inputs> fields, const FieldTexts &texts)
{
    Inputs inputs;
    for (const InputField<Inputs> &f : fields) {
        const auto it = texts.constFind(QString::fromUtf16(f.name));
        inputs.*f.text = it != texts.constEnd() ? *it : LocalDefaultText(inputs.*f.text);
    }
    return inputs;
}

// Every calculation, in the order of the report's sections.
const QList<Calculation> &Calculations();

// The calculation of that name; null when there is none.
const Calculation *FindCalculation(QStringView name);

QStringList CalculationNames();
