// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// marlowen-calc report --input FILE --out FILE.docx|FILE.pdf: runs the calculations that a project
// file
// (.marlowen) holds in its report, or those of a case file, in the report's order, and writes
// their calculation report as a .docx or a PDF, by the extension of the output's name.
//
// A case file holds, under the name of each calculation to run, the texts of its fields as typed
// in its window (omitted fields keep the window defaults), and optionally "boundaryType", the
// selector's choice (1, 2 or 3), which the report does not use: its drawing of the edge condition
// is that of the wall's own type.

// `args` follow the command name; `program` is argv[0]. Returns the exit status.
int RunReportCommand(char *program, const QStringList &args);
