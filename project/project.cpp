// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/project.h"

#include <algorithm>

// Holds the project's data in memory and keeps the report's runs consistent with it.
// NewProjectData lays out the default texts, CurrentRun builds the run those texts would give now,
// and StaleRuns compares the held runs with it. Project keeps one ProjectData to work on and a
// second as last saved. Its setters return early when nothing would change; otherwise they go
// through touch(), which signals the change and then compares the two copies to settle the
// modified flag.
ProjectData NewProjectData()
{
    ProjectData data;
    for (const Calculation &calculation : Calculations()) {
        FieldTexts &texts = data.texts[calculation.name];
        for (const FieldSpec &field : calculation.fields) {
            // A listed field is no window's text (the wall's type is the selector's choice).
            if (!field.listed)
                texts.insert(field.name, LocalDefaultText(field.defaultText));
        }
    }
    return data;
}

CalculationRun CurrentRun(const ProjectData &data, const QString &calculation)
{
    CalculationRun run{calculation, data.texts.value(calculation)};
    // The wall's type lives in boundaryType and not among the window texts, so it is added here;
    // otherwise a run could not tell which type it was made for.
    if (calculation == kWallCalculation)
        run.texts.insert(kWallTypeField.toString(), BoundaryTypeLetter(data.boundaryType));
    // A listed field with a default (the method of the coefficients) is the default's until a
    // run is taken another way.
    if (const Calculation *calc = FindCalculation(calculation)) {
        for (const FieldSpec &field : calc->fields) {
            if (field.listed && !IsRequired(field))
                run.texts.insert(field.name, field.defaultText);
        }
    }
    return run;
}

QStringList StaleRuns(const ProjectData &data)
{
    QStringList stale;
    for (const CalculationRun &run : data.calculated) {
        CalculationRun current = CurrentRun(data, run.calculation);
        // The way a run was taken (the plate instead of the tables) is no window's text.
        for (const FieldSpec &field : FindCalculation(run.calculation)->fields) {
            // The run's own choice is copied over the default before comparing, so a run taken
            // another way is not stale for that alone. Required listed fields are not copied, and
            // a difference in them still counts.
            if (field.listed && !IsRequired(field))
                current.texts.insert(field.name, run.texts.value(field.name));
        }
        if (run != current)
            stale.append(run.calculation);
    }
    return stale;
}

Project::Project(QObject *parent)
    : QObject(parent)
    , m_data(NewProjectData())
    , m_saved(m_data)
{}

QString Project::text(QStringView calculation, QStringView field) const
{
    return m_data.texts.value(calculation.toString()).value(field.toString());
}

FieldTexts Project::texts(QStringView calculation) const
{
    return m_data.texts.value(calculation.toString());
}

void Project::setText(const QString &calculation, const QString &field, const QString &text)
{
    const auto fields = m_data.texts.find(calculation);
    // An unknown calculation or field is ignored, so the set of keys stays as NewProjectData laid
    // it out.
    if (fields == m_data.texts.end() || !fields->contains(field) || fields->value(field) == text)
        return;
    fields->insert(field, text);
    touch();
}

void Project::setBoundaryType(BoundaryType type)
{
    if (m_data.boundaryType == type)
        return;
    m_data.boundaryType = type;
    touch();
}

const CalculationRun *Project::calculated(QStringView calculation) const
{
    // The pointer leads into m_data.calculated and holds only until that list is next changed.
    const auto run =
        std::ranges::find(m_data.calculated, calculation, &CalculationRun::calculation);
    return run == m_data.calculated.end() ? nullptr : &*run;
}

void Project::setCalculated(const CalculationRun &run)
{
    const QStringList order = CalculationNames();
    const auto reportIndex = [&](const QString &name) { return order.indexOf(name); };
    // A calculation that has just run is no longer out of date, and that alone is a change to
    // report.
    bool changes = m_data.outdated.removeAll(run.calculation) > 0;
    QStringList outdated;
    const Calculation *ran = FindCalculation(run.calculation);
    const bool handsMoments = ran && ran->handedMoments;
    for (const Calculation &follower : Calculations()) {
        if (handsMoments && follower.takesMoments && calculated(follower.name)) {
            m_data.calculated.removeIf(
                [&](const CalculationRun &held) { return held.calculation == follower.name; });
            m_data.outdated.append(follower.name);
            outdated.append(follower.name);
        }
    }
    // Followers were appended at the end, so the list is put back in the registry's order.
    std::ranges::sort(m_data.outdated, {}, reportIndex);

    if (const CalculationRun *held = calculated(run.calculation); !held || *held != run) {
        m_data.calculated.removeIf(
            [&](const CalculationRun &held) { return held.calculation == run.calculation; });
        // Kept in the report's order, the order of the registry.
        const auto before =
            std::ranges::find_if(m_data.calculated, [&](const CalculationRun &held) {
                // With runs at registry places 0 and 2 held, a run at place 1 goes in before the
                // one at 2; with no later run it goes at the end.
                return reportIndex(held.calculation) > reportIndex(run.calculation);
            });
        m_data.calculated.insert(before, run);
        changes = true;
    }
    if (!changes && outdated.isEmpty())
        return;
    // Signalled once both lists are final, so a slot that reads the project sees the finished
    // state.
    for (const QString &name : outdated)
        Q_EMIT this->outdated(name);
    touch();
}

void Project::dropCalculated(QStringView calculation)
{
    if (m_data.calculated.removeIf(
            [&](const CalculationRun &run) { return run.calculation == calculation; }))
        touch();
}

void Project::setInfo(const ProjectInfo &info)
{
    if (m_data.info == info)
        return;
    m_data.info = info;
    touch();
}

void Project::replace(const ProjectData &data)
{
    // Slots of changed() see the new data while the modified flag is still the old one;
    // markSaved() settles it afterwards.
    m_data = data;
    Q_EMIT changed();
    markSaved();
}

void Project::markSaved()
{
    m_saved = m_data;
    m_unsaved = false;
    setModified(false);
}

void Project::markModified()
{
    // Keeps touch() from clearing the flag when the data happens to equal m_saved; markSaved()
    // ends this.
    m_unsaved = true;
    setModified(true);
}

void Project::touch()
{
    Q_EMIT changed();
    // Typing the saved text back makes the project what its file holds again.
    setModified(m_unsaved || m_data != m_saved);
}

void Project::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}
