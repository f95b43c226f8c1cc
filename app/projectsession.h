// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/recentfiles.h"
#include "project/recovery.h"

#include <QObject>
#include <QString>
#include <QTimer>

struct AppState;
class FileDialogs;
class MessageBoxes;
class QWidget;

// The project's files behind the 文件 menu: a new project, opening (the texts, the edge condition
// and the report, whose calculations run again), saving atomically, the question about unsaved
// changes, the recently used files and the recovery file that keeps an unsaved project.
class ProjectSession : public QObject
{
    Q_OBJECT

public:
    // How long after a change the unsaved project is written to the recovery file.
    static constexpr int kRecoveryDelayMs = 3000;

    // `window` is the parent of the file dialogs.
    ProjectSession(AppState &state, MessageBoxes &boxes, FileDialogs &files, QWidget *window);

    // The file the project was opened from or saved to; empty for a new project.
    const QString &filePath() const { return m_filePath; }
    // The file's name as the title and the question show it; 无标题 for a new project.
    QString displayName() const;
    QStringList recentFiles() const { return m_recent.paths(); }

    // Each settles the unsaved changes first and does nothing when the user cancels.
    void newProject();
    void openProject(); // the file chosen in a dialog
    bool openFile(const QString &path);

    // False when the project was not saved (a failure, shown as a box, or cancelled): it then
    // stays modified. Saving over a file that another program changed since it was opened or
    // saved here asks first (覆盖, 另存为… or 取消); a file deleted meanwhile is written again.
    bool save();
    // A name given with another extension than .marlowen gets it after that one.
    bool saveAs();

    // Asks whether to save a modified project: true when it may go (saved, or not to be saved).
    bool settleUnsaved();
    // The program ends cleanly: the recovery file goes.
    void endCleanly();

    // Offers back the projects that programs left in their recovery files when they ended
    // without a clean exit, all in one list: 恢复 restores the one picked and keeps the others
    // for the next start, 不恢复 deletes them all, and 保留 (closing the box too) keeps them all.
    // Recovery files that cannot be read are named in a box and kept.
    void offerRecovery();

Q_SIGNALS:
    void filePathChanged();
    // Another project (a new, an opened or a recovered one) took the place of the last.
    void replaced(bool fresh);
    void recentFilesChanged();

private:
    bool load(const QString &path);
    void offer(const QList<RecoveredProject> &projects);
    // Puts the project in place and runs its report's calculations again; one box names those
    // that are refused now, which are left out.
    void install(const ProjectData &data, const QString &path, bool fresh);
    bool writeTo(const QString &path);
    void setFilePath(const QString &path);
    void rememberFile(const QString &path);
    QString dialogFolder() const;
    void keepRecovery();
    // The digest of the file as it is now; empty when it cannot be read.
    QByteArray digestOnDisk(const QString &path) const;
    // Whether the project's file differs from what was read from it or written to it here.
    bool changedElsewhere() const;

    AppState &m_state;
    MessageBoxes &m_boxes;
    FileDialogs &m_files;
    QWidget *m_window;
    QString m_filePath;
    QByteArray m_fileDigest; // of the file's bytes as last read or written here
    RecentFiles m_recent;
    RecoveryFile m_recovery;
    QTimer m_recoveryTimer;
};
