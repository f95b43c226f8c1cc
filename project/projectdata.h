// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/boundarytype.h"
#include "project/registry.h"

#include <QHash>
#include <QList>
#include <QString>

// 工程信息: the particulars of the project that the report's title block shows.
struct ProjectInfo
{
    QString name;     // 工程名称
    QString designer; // 设计
    QString checker;  // 校对
    QString reviewer; // 审核

    bool isEmpty() const
    {
        return name.isEmpty() && designer.isEmpty() && checker.isEmpty() && reviewer.isEmpty();
    }
    friend bool operator==(const ProjectInfo &, const ProjectInfo &) = default;
};

// Everything an engineer's project holds, as plain data: the input texts of every window exactly
// as typed (invalid ones too), the edge condition chosen in the selector, the calculations the
// report holds and the project's particulars.
struct ProjectData
{
    // By calculation name, then field name; every field of every calculation is present.
    QHash<QString, FieldTexts> texts;
    BoundaryType boundaryType = BoundaryType::A;
    QList<CalculationRun> calculated; // in the report's order, each calculation once
    // The calculations whose result went out of date when a calculation they work on ran
    // again: the report leaves them out until they run again. In the report's order; none of
    // them is in `calculated`.
    QStringList outdated;
    ProjectInfo info;

    friend bool operator==(const ProjectData &, const ProjectData &) = default;
};

// A new project: every window's default texts, type A, nothing calculated.
ProjectData NewProjectData();

// The run of a calculation on the project's current texts; the wall's with the letter of the
// boundary type as its "type", and every listed field with a default at its default.
CalculationRun CurrentRun(const ProjectData &data, const QString &calculation);

// The calculations whose run in the report was on other texts than the windows hold now, in
// the report's order: the report no longer shows the current inputs.
QStringList StaleRuns(const ProjectData &data);
