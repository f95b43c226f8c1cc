// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/expected.h"
#include "project/projectdata.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The project file (.marlowen), JSON in UTF-8:
//   {"format": "marlowen-project", "version": 1, "numberLocale": "zh_CN", "boundaryType": 1|2|3,
//    "wall": {"type": "A", …}, "bottom": {…}, "crack": {…}, "flotation": {…}, "design": {…},
//    "calculated": ["wall", …], "outdated": ["design"], "reportInputs": {…}, "info": {…}}
// with the field texts keyed by the field names of the registry. "wall" holds the "type" of the
// wall calculation the report holds (of the boundary type when none), so that every project file
// is also a case file. A calculated run whose texts are not the window texts (typed after
// calculating) keeps them under "reportInputs", so that the reopened project prints the same
// report. A result that went out of date is not "calculated" but "outdated" (written only when
// there is one), so that the reopened project still says so. "numberLocale" names the locale whose
// number format the texts were typed in (the saving user's); opened where numbers are written
// otherwise, every number among the texts is written as the opening user's locale writes it
// (9.000 becomes 9,000 under de_DE), and a file without it is read as the Simplified Chinese
// form the program is made for. The names of "calculated" and "outdated" are calculations of
// this version, each once. Missing keys take the defaults and unknown keys are ignored.
//
// The case files of `marlowen-calc report` (no "format") are read by the same reader, strictly
// (unknown keys and fields are faults, wall.type is required), into the same data: every
// calculation in them becomes a run of the report, "boundaryType" defaults to the wall's type and
// "numberLocale" to zh_CN, as in project files.

inline constexpr QStringView kProjectFormat = u"marlowen-project";
inline constexpr int kProjectVersion = 1;
inline constexpr qint64 kMaxProjectFileBytes = qint64(1024) * 1024;

// The project or case in the bytes of a file; the fault, after `fileName`, when they are none:
// too large, not UTF-8, not JSON (with line and column), a key given twice, not a Marlowen
// project, a newer version, a key of the wrong type, a field text longer than a text box holds.
Expected<ProjectData> ParseProject(const QByteArray &bytes, const QString &fileName);

// The bytes of a project or case file; the fault, after the file's name, when it cannot be read.
// A file larger than kMaxProjectFileBytes, and anything but a regular file (a FIFO would keep
// the reader waiting), is refused before it is read.
Expected<QByteArray> ReadProjectBytes(const QString &path);

// Reads and parses the file; the fault, after the file's name, when it cannot be read or parsed.
Expected<ProjectData> ReadProjectFile(const QString &path);

// The project as the JSON object of its file, and as the bytes of its file.
QJsonObject ProjectJson(const ProjectData &data);
QByteArray SerializeProject(const ProjectData &data);

// Writes the project file atomically (the old file stays whole until the new one is complete);
// the system's reason when it could not be written.
Expected<> WriteProjectFile(const QString &path, const ProjectData &data);
