#pragma once

#include "project/projectdata.h"

#include <QList>
#include <QString>

#include <optional>

// An unsaved project is kept in a recovery file in the application data folder, so that a crash
// loses no work: each running program keeps its own, rewritten atomically a few seconds after
// each change and removed by a clean save or exit. A recovery file whose program is gone is
// offered back at the next start.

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

    // Keeps the project; the system's reason when it could not.
    std::optional<QString> write(const ProjectData &data, const QString &projectPath);
    // Nothing needs recovering any more (a clean save or exit).
    void remove();

    QString path() const;

private:
    struct Private;
    Private *d;
};

// The recovery files left by programs that ended without a clean save or exit.
QList<RecoveredProject> OrphanedRecoveries();

// Forgets a recovery file once it has been offered (taken or declined).
void DiscardRecovery(const QString &recoveryPath);
