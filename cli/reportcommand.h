// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "document/reportpdf.h"

#include <QString>
#include <QStringList>

#include <variant>

// marlowen-calc report --input FILE --out FILE.docx|FILE.pdf: runs the calculations that a project
// file
// (.marlowen) holds in its report, or those of a case file, in the report's order, and writes
// their calculation report as a .docx or a PDF, by the extension of the output's name.
//
// A case file holds, under the name of each calculation to run, the texts of its fields as typed
// in its window (omitted fields keep the window defaults), and optionally "boundaryType", the
// selector's choice (1, 2 or 3), which the report does not use: its drawing of the edge condition
// is that of the wall's own type.

// What the command line asks of the report: the file it reads, the file it writes ("-" for
// standard output), the format, chosen by the output's extension, and whether Qt's own messages
// are to reach standard error (--verbose).
struct ReportRequest
{
    QString input;
    QString output;
    ReportFormat format = ReportFormat::Docx;
    bool verbose = false;
};

// The request of the arguments (after the command name), or the exit status when there is none
// to run: the help printed (0), or a usage error told (2).
std::variant<ReportRequest, int> ParseReportCommand(const QStringList &args);

// Runs the calculations of the request's file and writes their report; `program` is argv[0].
// Returns the exit status.
int RunReport(char *program, const ReportRequest &request);

// Both, for the arguments after the command name.
int RunReportCommand(char *program, const QStringList &args);
