// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportstore.h"

#include "project/registry.h"

#include <algorithm>

// Keeps at most one section per calculation, sorted by the registry's order however the results
// arrive, so that joining them needs no sort.
void ReportStore::store(const QString &calculation, const ReportLines &lines)
{
    const QStringList order = CalculationNames();
    // Removed before the search, as removing afterwards would invalidate `before`.
    m_sections.removeIf([&](const ReportSection &s) { return s.calculation == calculation; });
    const auto before = std::ranges::find_if(m_sections, [&](const ReportSection &s) {
        // A name missing from the registry has index -1, so its section lands ahead of every
        // registered one.
        return order.indexOf(s.calculation) > order.indexOf(calculation);
    });
    m_sections.insert(before, {calculation, lines});
}

const ReportLines &ReportStore::section(QStringView calculation) const
{
    // Static because the caller gets a reference, which must outlive this call.
    static const ReportLines none;
    const auto found = std::ranges::find(m_sections, calculation, &ReportSection::calculation);
    return found == m_sections.end() ? none : found->lines;
}

QString ReportStore::joined() const
{
    QString text;
    for (const ReportSection &section : m_sections)
        text += ReportText(section.lines);
    return text;
}
