// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The report command of marlowen-calc runs as a program of its own, marlowen-calc-report, so
// that the calculation commands start without the graphics libraries that rendering needs.

// The command's lines of the help text.
QString ReportCommandHelp();

// Replaces this process by the report program, with argv[0] kept and the arguments that follow
// the command name; returns only when the program cannot be started.
int RunReportProgram(char **argv);
