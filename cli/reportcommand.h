#pragma once

#include <QString>
#include <QStringList>

// marlowen-calc report --input CASE.json --out FILE.docx: runs the calculations of a case file
// in the report's order and writes their calculation report as a document.
//
// CASE.json holds, under the name of each calculation to run, the texts of its fields as typed
// in its window (omitted fields keep the window defaults), and optionally "boundaryType", the
// selector's choice when printing (1, 2 or 3; by default the wall's type).

// The command's lines of the help text.
QString ReportCommandHelp();

// `args` follow the command name; `program` is argv[0]. A usage problem or a faulty case file
// goes to `usageError`, which prints it as every command does and gives the exit status.
int RunReportCommand(char *program, const QStringList &args,
                     int (*usageError)(const QString &problem));
