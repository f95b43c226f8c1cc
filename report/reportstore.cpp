// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportstore.h"

namespace {

int CodeOf(ReportSection section)
{
    switch (section) {
    case ReportSection::Wall:
        return 1;
    case ReportSection::Crack:
        return 2;
    case ReportSection::Flotation:
        return 3;
    case ReportSection::Bottom:
        return 4;
    case ReportSection::Design:
        break;
    }
    return 5;
}

} // namespace

void ReportStore::store(ReportSection section, const ReportLines &lines)
{
    m_sections[size_t(section)] = lines;
    m_lastCalc = CodeOf(section);
    if (section == ReportSection::Wall)
        m_wallDone = true;
}

void ReportStore::store(ReportSection section, const CalcOutcome &outcome)
{
    store(section, outcome.report);
}

void ReportStore::clear(ReportSection section)
{
    m_sections[size_t(section)] = {};
}

const ReportLines &ReportStore::section(ReportSection section) const
{
    return m_sections[size_t(section)];
}

QString ReportStore::joined() const
{
    QString text;
    for (ReportSection s : kReportOrder)
        text += ReportText(section(s));
    return text;
}
