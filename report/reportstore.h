// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"
#include "project/reportsection.h"

#include <QList>
#include <QString>

#include <array>

// The sections in the report's order, whatever the order of the calculations.
inline constexpr ReportSection kReportOrder[] = {ReportSection::Wall, ReportSection::Bottom,
                                                 ReportSection::Crack, ReportSection::Flotation,
                                                 ReportSection::Design};

// The report sections of the run. A calculation that passed its checks replaces its whole
// section; only a result gone out of date is taken out again.
class ReportStore
{
public:
    // Replaces the section and records the calculation: LastCalc takes the section's code
    // (wall 1, crack width 2, flotation 3, bottom slab 4, reinforcement design 5); a wall
    // section sets WallDone.
    void store(ReportSection section, const ReportLines &lines);
    // The report section of an accepted outcome.
    void store(ReportSection section, const CalcOutcome &outcome);
    // The report leaves the section out (its result went out of date) until it is stored
    // again; LastCalc and WallDone stay as they are.
    void clear(ReportSection section);

    const ReportLines &section(ReportSection section) const;

    // The sections' text joined in the report's order with nothing between them.
    QString joined() const;

    // Nonzero once any calculation has stored its section; printing needs it.
    int lastCalc() const { return m_lastCalc; }
    // True once a wall section was stored.
    bool wallDone() const { return m_wallDone; }

private:
    std::array<ReportLines, std::size(kReportOrder)> m_sections;
    int m_lastCalc = 0;
    bool m_wallDone = false;
};
