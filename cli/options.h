// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// The one option parser of marlowen-calc: every command takes --NAME VALUE or --NAME=VALUE.

struct Option
{
    QString name; // without the leading "--"
    QString value;
};

// What the arguments after a command ask for: the help, when -h or --help stands where an
// option's name stands (as an option's value it is that value), else the options in their order;
// and whether Qt's own messages are to be shown, when --verbose stands where an option's name
// stands.
struct Options
{
    bool help = false;
    bool verbose = false;
    QList<Option> options;
};

// The options, or the problem: an argument that is no option, an option without its value (which
// `value` names, "a text" or "a file name"), an option given twice.
std::variant<Options, QString> ParseOptions(const QStringList &args, const QString &value);
