// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "project/projectdata.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// An unsaved project is kept in a recovery file in the application data folder, so that a crash
// loses no work: each running program keeps its own, rewritten atomically a few seconds after
// each change and removed by a clean save or exit. A recovery file whose program is gone is
// offered back at the next start.
//
// Each recovery file has a lock file beside it, held by its program for as long as it runs; only
// the end of the program frees it (however it ends), so a free lock tells an orphan.

struct RecoveredProject
{
    QString recoveryPath; // the recovery file itself
    QString projectPath;  // the file the project was opened from or saved to; empty when none
    ProjectData data;
};

class RecoveryFile
{
public:
    RecoveryFile();
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile &) = delete;
    RecoveryFile &operator=(const RecoveryFile &) = delete;

    // Keeps the project, replacing what this program kept before; the system's reason when it
    // could not. The first write makes the file.
    std::optional<QString> write(const ProjectData &data, const QString &projectPath);
    // Nothing needs recovering any more (a clean save or exit): the file is removed. Destroying
    // the object without it leaves the file to be offered back, as after a crash.
    void remove();

    // The recovery file; empty before the first write and after remove().
    QString path() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The folder of the recovery files.
QString RecoveryFolder();

// A recovery file that could not be read (cut short by a full disk, say): the fault, after the
// file's name. It is left where it is.
struct DamagedRecovery
{
    QString recoveryPath;
    QString fault;
};

// The recovery files left by programs that ended without a clean save or exit, the newest first:
// the projects they hold, and those that could not be read.
struct OrphanedRecoveryFiles
{
    QList<RecoveredProject> projects;
    QList<DamagedRecovery> damaged;
};

// This program holds the projects found until it discards or keeps them, so that no other
// program offers them too.
OrphanedRecoveryFiles OrphanedRecoveries();

// Deletes a recovery file once its project has been taken, or declined for good.
void DiscardRecovery(const QString &recoveryPath);
// Lets go of a recovery file and leaves it where it is: it is offered again at the next start,
// or by another program started meanwhile.
void KeepRecovery(const QString &recoveryPath);
