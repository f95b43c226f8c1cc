// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/calcoutcome.h"
#include "kernel/computed.h"
#include "kernel/inputfield.h"
#include "kernel/shownmoment.h"

#include <QJsonObject>
#include <QKeyCombination>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// A calculation as the rest of the program knows it: one descriptor, kept in the calculation's
// own folder, says everything the windows, the command line, the files, the report and the
// design need of it. The registry lists the descriptors; nothing else names a calculation.

// One input field, as the descriptor hands it on (see InputField).
struct FieldSpec
{
    QString name;
    QString symbol;
    QString unit;
    QString meaning;
    QString defaultText;      // as written in C; LocalDefaultText gives the user's form
    QStringList choices = {}; // a combo box's list, or with `listed` the only texts allowed
    // One of `choices`, which no window shows: given, or else its default text where it has
    // one (the method of a panel's coefficients), else required (the wall's edge condition).
    bool listed = false;
    QString caption = {};
    QRect place = {}; // twips
    int captionWrap = 0;
};

// A listed field without a default must be given.
inline bool IsRequired(const FieldSpec &field)
{
    return field.listed && field.defaultText.isEmpty();
}

// The field specs of typed input fields, with the defaults of the inputs' initialisers.
template <class Inputs> QList<FieldSpec> SpecsOf(InputFields<Inputs> fields)
{
    const Inputs defaults;
    QList<FieldSpec> specs;
    for (const InputField<Inputs> &f : fields) {
        specs.append({QString::fromUtf16(f.name), QString::fromUtf16(f.symbol),
                      QString::fromUtf16(f.unit), QString::fromUtf16(f.meaning), defaults.*f.text,
                      f.choices ? f.choices() : QStringList(), false, QString::fromUtf16(f.caption),
                      f.place, f.captionWrap});
    }
    return specs;
}

// A calculation the report holds, with the field texts it ran on.
struct CalculationRun
{
    QString calculation;
    FieldTexts texts;

    friend bool operator==(const CalculationRun &, const CalculationRun &) = default;
};

// What one run of a calculation works on: its field texts, and for a calculation that takes them
// (the reinforcement design), the moments handed on by the calculations the report holds.
struct RunContext
{
    FieldTexts texts;
    std::function<Computed<QList<ShownMoment>>()> handedMoments = {};
};

// The window of a calculation, places in twips: one frame with an optional drawing, the inputs
// (their places are the fields'), and the button that calculates.
struct CalcForm
{
    QString name; // the window's object name
    QString caption;
    QSize client;
    QString frameCaption;
    QRect frame;
    int drawing = 0; // none when 0
    QRect drawingPlace = {};
    QString buttonCaption = {};
    QRect buttonPlace = {};
};

// How the main window offers a calculation: its entry in the 计算 menu with its key, and its
// button among the main window's commands when it has one (places in twips).
struct CalcCommand
{
    QString action; // the menu entry's object name
    QString text;
    QKeyCombination keys;
    QString button = {}; // none when empty
    QRect buttonPlace = {};
};

// The heading line of a calculation's section, as the section writes it and as the report shows
// it, in bold.
struct ReportHeading
{
    QString written;
    QString shown;
};

struct Calculation
{
    QString name;    // in the files, on the command line
    QString title;   // as the main window names it
    QString summary; // for the command line's help
    ReportHeading heading;
    // The headings of the parts of its section, bold in the report like its own heading.
    QList<ReportHeading> subheadings = {};
    QList<FieldSpec> fields;
    // Its own window; none (no name) for the wall, whose inputs stand on the main window.
    CalcForm form;
    CalcCommand command;
    std::function<CalcOutcome(const RunContext &)> run;
    // The moments it hands to the design, as its result box shows them.
    std::function<Computed<QList<ShownMoment>>(const FieldTexts &)> handedMoments = {};
    // Its numbers at full precision, for the command line's --show json.
    std::function<Computed<QJsonObject>(const RunContext &)> json = {};
    // It works on the moments the others hand on: a later run of one of them puts it out of date.
    bool takesMoments = false;
    // The command line runs it on a case or project file (--input), not on options.
    bool onCase = false;
};
