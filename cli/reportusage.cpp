// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/reportusage.h"

#include "cli/output.h"
#include "project/registry.h"

#include <QByteArray>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString ReportCommandHelp()
{
    return u"\nmarlowen-calc report --input FILE --out FILE.docx|FILE.pdf [--verbose]: the "
           "calculation report of a project or case file as a document, with a cover and "
           "contents when the project has its particulars (工程信息)\n"
           "  PROJECT.marlowen  a project saved by Marlowen: its report holds the calculations "
           "done in the windows, run again on the texts they ran on\n"
           "  CASE.json  {\"wall\": {\"type\": \"A\", \"Lx\": \"6.6\", ...}, ..., "
           "\"boundaryType\": 1}: under the name of each calculation to run ("_s +
           CalculationNames().join(u", "_s) +
           u"), its field texts as typed (the options above without --); omitted fields keep "
           "the window defaults. The calculations run in the report's order. boundaryType 1, 2 "
           "or 3, the selector's choice, is accepted; the drawing follows the wall's type.\n"
           "  FILE.docx, FILE.pdf  the format by the extension (any other is refused); replaced "
           "whole, and only when every calculation was accepted; - writes the .docx to standard "
           "output; a device, FIFO, socket or folder, or the input file, is refused\n"
           "  --verbose  also shows Qt's own messages on standard error, which a report "
           "written keeps back\n"_s;
}

// Needs argv[1] to hold the command name, since that slot is overwritten: {marlowen-calc, report,
// --input, F} is passed on from its second element as {marlowen-calc, --input, F}, still ended by
// the same null pointer. A successful execv does not return, so each return below is a failure.
int RunReportProgram(char **argv)
{
    // Beside this program in the build tree, in libexec when installed.
    const QString here = QFileInfo(u"/proc/self/exe"_s).canonicalPath();
    // The path behind /proc/self/exe has its links resolved, so a start through a symbolic link
    // still searches beside the real program.
    for (const QString &dir : {here, here + u"/"_s + QStringLiteral(MARLOWEN_LIBEXEC_FROM_BIN)}) {
        const QByteArray program = QFile::encodeName(dir + u"/marlowen-calc-report"_s);
        // A missing or non-executable file only moves the search on; once one is found, a failed
        // start is final and the other directory is not tried.
        if (::access(program.constData(), X_OK) != 0)
            continue;
        // argv[1] is "report": the report program takes what follows.
        argv[1] = argv[0];
        ::execv(program.constData(), argv + 1);
        return UsageError(u"report: cannot start "_s + QFile::decodeName(program) + u": "_s +
                          QString::fromLocal8Bit(std::strerror(errno)));
    }
    return UsageError(u"report: the report program marlowen-calc-report is not installed"_s);
}
