#pragma once

#include "project/projectdata.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// The project file (.marlowen), JSON in UTF-8:
//   {"format": "marlowen-project", "version": 1, "boundaryType": 1|2|3,
//    "wall": {…}, "bottom": {…}, "crack": {…}, "flotation": {…},
//    "calculated": ["wall", …], "info": {…}}
// with the field texts keyed by the field names of the registry. The case files of
// `marlowen-calc report` (no "format"; every calculation named in them runs) are read by the same
// reader, into the same data: their calculations become the runs the report holds.

inline constexpr QStringView kProjectFormat = u"marlowen-project";
inline constexpr int kProjectVersion = 1;
inline constexpr qint64 kMaxProjectFileBytes = 1024 * 1024;

// The project or case in the bytes of a file; the fault, naming `fileName`, when they are none.
std::variant<ProjectData, QString> ParseProject(const QByteArray &bytes, const QString &fileName);

// Reads and parses the file; the fault, naming the file, when it cannot be read or parsed.
std::variant<ProjectData, QString> ReadProjectFile(const QString &path);

// The project as the bytes of its file.
QByteArray SerializeProject(const ProjectData &data);

// Writes the project file atomically (the old file stays whole until the new one is complete);
// the system's reason when it could not be written.
std::optional<QString> WriteProjectFile(const QString &path, const ProjectData &data);
