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

// The recovery files left by programs that ended without a clean save or exit, the newest first.
// This program holds them until it discards them, so that no other program offers them too.
// A recovery file that cannot be read is left where it is.
QList<RecoveredProject> OrphanedRecoveries();

// Forgets a recovery file once it has been offered (taken or declined).
void DiscardRecovery(const QString &recoveryPath);
