// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/output.h"
#include "cli/reportcommand.h"

#include <clocale>

// marlowen-calc-report: the report command of marlowen-calc, started by it.
int main(int argc, char **argv)
{
    // As marlowen-calc's: the system's messages in the user's language.
    std::setlocale(LC_ALL, "");
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromUtf8(argv[i]));
    return Finished(RunReportCommand(argv[0], args));
}
