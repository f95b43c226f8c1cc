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
        break;
    }
    return 4;
}

} // namespace

void ReportStore::store(ReportSection section, const QString &text)
{
    m_sections[size_t(section)] = text;
    m_lastCalc = CodeOf(section);
    if (section == ReportSection::Wall)
        m_wallDone = true;
}

const QString &ReportStore::section(ReportSection section) const
{
    return m_sections[size_t(section)];
}

QString ReportStore::joined() const
{
    QString text;
    for (const QString &section : m_sections)
        text += section;
    return text;
}
