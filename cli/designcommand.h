// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// marlowen-calc design --input CASE.json [--show report|display|json]: the reinforcement design
// of the wall and bottom-slab calculations of a case file (as the report command reads it, with a
// "design" object of the design's field texts) or of a project file (its calculated runs, with
// the design's texts of its report or of its window).

// What the help says of the command before its fields.
QString DesignCommandUsage();

// `args` follow the command name. Returns the exit status.
int RunDesignCommand(const QStringList &args);
