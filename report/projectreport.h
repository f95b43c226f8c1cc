// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"
#include "project/projectdata.h"
#include "report/reportstore.h"

#include <QList>
#include <QString>

// The report of a project: the calculations it holds, run again through the cores on the texts
// they ran on. The command line prints it; the windows rebuild their report from it when a
// project is opened.

// A calculation of the report that its texts no longer pass, with the boxes of its refusal.
struct RefusedRun
{
    QString calculation;
    QList<Message> refusal;

    friend bool operator==(const RefusedRun &, const RefusedRun &) = default;
};

struct ProjectReport
{
    ReportStore store;         // the sections of the runs that were accepted
    QList<RefusedRun> refused; // in the report's order
};

// Runs every calculated run of the project, without boxes; the design on the project's runs of
// the wall and the bottom slab, and left out with their boxes when one of them is refused.
ProjectReport RunCalculated(const ProjectData &data);

// The one box that tells which calculations of an opened project were left out of its report,
// and why.
Message RefusedRunsBox(const QList<RefusedRun> &refused);
