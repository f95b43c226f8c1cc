// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "project/projectdata.h"

#include <QObject>

// The project the windows work on. Every window reads its texts from here when it opens and
// writes them back as the user types; no window owns data. The project is modified while it
// holds other data than its file (or, recovered after a crash, until it is saved).
class Project : public QObject
{
    Q_OBJECT

public:
    explicit Project(QObject *parent = nullptr);

    const ProjectData &data() const { return m_data; }

    // The text of a field ("wall", "JD"); empty for a field the calculation does not have.
    QString text(QStringView calculation, QStringView field) const;
    // Every field text of the calculation.
    FieldTexts texts(QStringView calculation) const;
    void setText(const QString &calculation, const QString &field, const QString &text);

    BoundaryType boundaryType() const { return m_data.boundaryType; }
    void setBoundaryType(BoundaryType type);

    // The run of the calculation that the report holds; null when the report holds none.
    const CalculationRun *calculated(QStringView calculation) const;
    // The report now holds this run of its calculation, in place of an earlier one. Every
    // result that works on this calculation's (the design on the wall's) goes out of date, even
    // when the texts are the same: the report no longer holds it.
    void setCalculated(const CalculationRun &run);
    // The report no longer holds the calculation.
    void dropCalculated(QStringView calculation);

    const ProjectInfo &info() const { return m_data.info; }
    void setInfo(const ProjectInfo &info);

    // Replaces the whole project (a new or an opened one); it counts as saved.
    void replace(const ProjectData &data);

    bool isModified() const { return m_modified; }
    // What the project holds now is what its file holds.
    void markSaved();
    // What the project holds is in no file (a project recovered after a crash).
    void markModified();

Q_SIGNALS:
    // Any change of the project's data.
    void changed();
    // The result of the calculation went out of date: the report leaves it out.
    void outdated(const QString &calculation);
    void modifiedChanged(bool modified);

private:
    void touch();
    void setModified(bool modified);

    ProjectData m_data;
    ProjectData m_saved;    // what the file holds
    bool m_unsaved = false; // in no file at all
    bool m_modified = false;
};
