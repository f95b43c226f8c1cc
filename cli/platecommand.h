// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// marlowen-calc plate --Lx A --Ly B --edges LRBT --load uniform|hydrostatic [--depth h] --nu V
// [--show json|text], and marlowen-calc plate --check-tables: the plate solution of a panel, and
// every coefficient table entry beside it.

// The command's lines of the help text.
QString PlateCommandHelp();

// `args` follow the command name. Returns the exit status.
int RunPlateCommand(const QStringList &args);
