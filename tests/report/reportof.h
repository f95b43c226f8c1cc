// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "project/project.h"
#include "report/projectreport.h"

// The report as the 计算书 commands make it from the project now.
inline ReportStore ReportOf(const Project &project)
{
    return RunCalculated(project.data()).store;
}
