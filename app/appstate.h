// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "project/project.h"
#include "report/reportstore.h"

// What outlasts the windows: the project (every window's texts, the edge condition, the runs the
// report holds) and the report sections of the calculations. The main window owns it for the
// whole run.
struct AppState
{
    Project project;
    ReportStore report;

    AppState()
    {
        // A result gone out of date leaves the report until its calculation runs again.
        QObject::connect(&project, &Project::outdated, &project,
                         [this](const QString &calculation) {
                             report.clear(FindCalculation(calculation)->section);
                         });
    }
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;
};
