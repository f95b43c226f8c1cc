// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "project/project.h"

// What outlasts the windows: the project (every window's texts, the edge condition, the runs the
// report holds), from which the report is made when it is asked for. The main window owns it for
// the whole run.
struct AppState
{
    Project project;

    AppState() = default;
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;
};
