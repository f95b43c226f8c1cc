// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/calcoutcome.h"

#include <QList>
#include <QString>

// The section of one calculation in the report.
struct ReportSection
{
    QString calculation;
    ReportLines lines;

    friend bool operator==(const ReportSection &, const ReportSection &) = default;
};

// The sections of a report, in the report's order (the registry's) whatever the order in which
// they were stored; a section stored again replaces the calculation's earlier one.
class ReportStore
{
public:
    void store(const QString &calculation, const ReportLines &lines);

    // The calculation's section; empty when the report holds none.
    const ReportLines &section(QStringView calculation) const;
    const QList<ReportSection> &sections() const { return m_sections; }
    bool isEmpty() const { return m_sections.isEmpty(); }

    // The sections' text joined in the report's order with nothing between them.
    QString joined() const;

private:
    QList<ReportSection> m_sections;
};
