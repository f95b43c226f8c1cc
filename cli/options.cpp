// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/options.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Splits a command's arguments into named options in one pass from left to right, stopping at the
// first problem. Names are not checked against any command; that is left to the callers.
std::variant<Options, QString> ParseOptions(const QStringList &args, const QString &value)
{
    Options parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == u"-h" || arg == u"--help") {
            parsed.help = true;
            return parsed;
        }
        if (arg == u"--verbose") {
            parsed.verbose = true;
            continue;
        }
        if (!arg.startsWith(u"--"))
            return u"unexpected argument '"_s + arg + u"'"_s;
        Option option{arg.mid(2), {}};
        // Only the first '=' splits: --Q=a=b gives the name Q and the value a=b, and --Q= gives an
        // empty value without taking the next argument. The value is copied before the name is
        // cut.
        if (const qsizetype eq = option.name.indexOf(u'='); eq >= 0) {
            option.value = option.name.mid(eq + 1);
            option.name.truncate(eq);
        } else if (i + 1 < args.size()) {
            option.value = args.at(++i);
        } else {
            return u"option --"_s + option.name + u" needs "_s + value;
        }
        if (std::ranges::find(parsed.options, option.name, &Option::name) != parsed.options.end())
            return u"option --"_s + option.name + u" is given twice"_s;
        parsed.options.append(option);
    }
    return parsed;
}
