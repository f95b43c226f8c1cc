// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/calculation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The one list of calculations: the windows, the command line, the files, the report and the
// design walk it.

// Every calculation, in the order of the report's sections.
const QList<Calculation> &Calculations();

// The calculation of that name; null when there is none.
const Calculation *FindCalculation(QStringView name);

QStringList CalculationNames();

// What a run works on: its texts, and the moments handed on by the runs the report holds, in
// the report's order; a run that hands moments but is refused refuses them with its boxes.
RunContext ContextOf(const FieldTexts &texts, const QList<CalculationRun> &calculated = {});

// The calculation run on its texts, in the context of the runs the report holds.
CalcOutcome RunCalculation(const Calculation &calculation, const FieldTexts &texts,
                           const QList<CalculationRun> &calculated = {});

// The most a field text may hold: what a text box of the windows holds.
inline constexpr qsizetype kMaxFieldTextLength = 32767;

// What makes a field text one that a calculation cannot take, checked in this order.
enum class FieldTextFault { UnknownField, TooLong, NotListed };

// The one check of field texts that the command line and the file readers share: a field the
// calculation has, at most kMaxFieldTextLength characters, one of the choices of a listed field.
std::optional<FieldTextFault> CheckFieldText(const Calculation &calculation, const QString &field,
                                             const QString &text);
