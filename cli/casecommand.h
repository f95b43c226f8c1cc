// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

struct Calculation;

// marlowen-calc NAME --input CASE.json [--show report|display|json]: a calculation that runs on a
// case or project file (the reinforcement design on the wall and bottom-slab calculations of a
// case file, as the report command reads it, with an object of the calculation's field texts
// under its name; or on a project file's calculated runs, with its texts of the report or of its
// window). --show json where the calculation has its numbers for it.

// What the help says of the command before its fields.
QString CaseCommandUsage(const Calculation &calculation);

// `args` follow the command name. Returns the exit status.
int RunCaseCommand(const Calculation &calculation, const QStringList &args);
