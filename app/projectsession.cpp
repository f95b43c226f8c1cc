// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/projectsession.h"

#include "app/appstate.h"
#include "kernel/atomicfile.h"
#include "kernel/regularfile.h"
#include "project/projectfile.h"
#include "report/projectreport.h"
#include "ui/filedialogs.h"
#include "ui/messageboxes.h"
#include "ui/savepath.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Moves the project between memory, its file, the recovery file and the list of recent files. New
// and open first settle unsaved changes; install() then runs the report's calculations, replaces
// the data and announces it. Saving ends in writeTo(), which records path and digest and marks the
// project saved. These routes share the path, the digest and the project's modified mark: the mark
// decides whether to ask about unsaved changes, the digest whether another program touched the
// file. A timer restarted by changes writes the recovery file, which is removed once the project
// is no longer modified.
constexpr char16_t kUntitled[] = u"无标题";
constexpr char16_t kFilter[] = u"Marlowen 工程 (*.marlowen)";
constexpr char16_t kSuffix[] = u"marlowen";
constexpr char16_t kOpenTitle[] = u"打开工程";
constexpr char16_t kSaveAsTitle[] = u"另存为";

constexpr char16_t kUnsavedTitle[] = u"保存工程";
constexpr char16_t kUnsavedText[] = u"工程“%1”已修改，是否保存修改？";
const QStringList kUnsavedAnswers = {u"保存"_s, u"不保存"_s, u"取消"_s};
// The values are positions in kUnsavedAnswers, so both must keep the same order. 取消, position 2,
// has no name here and falls to the default branch in settleUnsaved().
enum UnsavedAnswer { SaveChanges, DiscardChanges };

constexpr char16_t kOpenFailedTitle[] = u"打开工程失败";
constexpr char16_t kSaveFailedTitle[] = u"保存工程失败";
constexpr char16_t kSaveFailedText[] = u"工程未能保存到“%1”：\n%2";

// Saving over a file that another program has changed since it was opened or saved here.
constexpr char16_t kChangedText[] = u"文件已被其他程序修改：\n%1\n覆盖它将丢失其他程序所作的修改。";
const QStringList kChangedAnswers = {u"覆盖"_s, u"另存为…"_s, u"取消"_s};
enum ChangedAnswer { Overwrite, SaveElsewhere };

constexpr char16_t kRecoveryTitle[] = u"恢复工程";
constexpr char16_t kRecoveryText[] =
    u"Marlowen上次未正常退出，下列工程的修改未保存（已自动保留）。\n"
    u"恢复：恢复所选的工程，其余的下次启动时再询问；\n"
    u"不恢复：删除列出的全部修改；\n"
    u"保留：全部保留，下次启动时再询问。";
constexpr char16_t kRecoveryItem[] = u"%1（自动保留于%2）";
constexpr char16_t kRecoveryTime[] = u"yyyy-MM-dd HH:mm:ss";
const QStringList kRecoveryAnswers = {u"恢复"_s, u"不恢复"_s, u"保留"_s};
enum RecoveryAnswer { Restore, Decline, KeepForLater };
constexpr char16_t kDamagedText[] = u"下列自动保留的工程无法读取，文件已保留：\n%1";

QString NameOf(const QString &path)
{
    return path.isEmpty() ? QString::fromUtf16(kUntitled) : QFileInfo(path).fileName();
}

FileDialogRequest ProjectFileDialog(const char16_t *title, const QString &path)
{
    return {QString::fromUtf16(title), path, QString::fromUtf16(kFilter),
            QString::fromUtf16(kSuffix)};
}

// What a project file held when it was read or written here, to tell whether it changed since.
QByteArray DigestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The project named in the list of the recovery question: its file, or 无标题.
QString RecoveryItem(const RecoveredProject &recovered)
{
    const QString kept = QFileInfo(recovered.recoveryPath)
                             .lastModified()
                             .toString(QString::fromUtf16(kRecoveryTime));
    const QString name = recovered.projectPath.isEmpty()
                             ? NameOf({})
                             : QDir::toNativeSeparators(recovered.projectPath);
    return QString::fromUtf16(kRecoveryItem).arg(name, kept);
}

} // namespace

ProjectSession::ProjectSession(AppState &state, MessageBoxes &boxes, FileDialogs &files,
                               QWidget *window)
    : m_state(state)
    , m_boxes(boxes)
    , m_files(files)
    , m_window(window)
{
    // The timer is a member and also a child, so it can be found by its object name; it is
    // destroyed before the QObject base and takes itself off the list of children, so it is not
    // deleted twice.
    m_recoveryTimer.setParent(this);
    m_recoveryTimer.setObjectName(u"RecoveryTimer"_s);
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(kRecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &ProjectSession::keepRecovery);
    // Each change starts the delay anew: changes at 0 s and 2 s give one write at 5 s, not two.
    connect(&m_state.project, &Project::changed, &m_recoveryTimer, qOverload<>(&QTimer::start));
    // Saved, or replaced by another project once its changes were settled.
    connect(&m_state.project, &Project::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            m_recovery.remove();
    });
}

QString ProjectSession::displayName() const
{
    return NameOf(m_filePath);
}

void ProjectSession::newProject()
{
    if (settleUnsaved())
        install(NewProjectData(), {}, true);
}

void ProjectSession::openProject()
{
    if (!settleUnsaved())
        return;
    const QString path = m_files.openPath(m_window, ProjectFileDialog(kOpenTitle, dialogFolder()));
    if (!path.isEmpty())
        load(path);
}

bool ProjectSession::openFile(const QString &path)
{
    return settleUnsaved() && load(path);
}

bool ProjectSession::save()
{
    // A project without a file has nothing to compare with on disk, so the name is asked for
    // before the digest is considered.
    if (m_filePath.isEmpty())
        return saveAs();
    if (!changedElsewhere())
        return writeTo(m_filePath);
    const Message question{
        MessageIcon::Question,
        QString::fromUtf16(kUnsavedTitle),
        QString::fromUtf16(kChangedText).arg(QDir::toNativeSeparators(m_filePath)),
        {}};
    // Return keeps both: the other program's file and this project under another name.
    switch (m_boxes.ask(question, kChangedAnswers, SaveElsewhere)) {
    case Overwrite:
        return writeTo(m_filePath);
    case SaveElsewhere:
        return saveAs();
    default:
        return false;
    }
}

bool ProjectSession::saveAs()
{
    // A new project is offered as 无标题.marlowen in the dialog's folder, one with a file under its
    // present path.
    const QString suggested =
        m_filePath.isEmpty()
            ? QDir(dialogFolder()).filePath(NameOf({}) + u'.' + QString::fromUtf16(kSuffix))
            : m_filePath;
    const QString path =
        AskSavePath(m_files, m_boxes, m_window, ProjectFileDialog(kSaveAsTitle, suggested));
    return !path.isEmpty() && writeTo(path);
}

bool ProjectSession::settleUnsaved()
{
    if (!m_state.project.isModified())
        return true;
    const Message question{MessageIcon::Question,
                           QString::fromUtf16(kUnsavedTitle),
                           QString::fromUtf16(kUnsavedText).arg(displayName()),
                           {}};
    // Choosing 保存 lets the project go only if save() succeeds. A failed write or a cancelled file
    // dialog returns false, and the caller then leaves the project as it is.
    switch (m_boxes.ask(question, kUnsavedAnswers, SaveChanges)) {
    case SaveChanges:
        return save();
    case DiscardChanges:
        return true;
    default:
        return false;
    }
}

void ProjectSession::endCleanly()
{
    // Stopped before the removal, so that a write still pending cannot bring the recovery file
    // back.
    m_recoveryTimer.stop();
    m_recovery.remove();
}

void ProjectSession::offerRecovery()
{
    const OrphanedRecoveryFiles orphans = OrphanedRecoveries();
    if (!orphans.projects.isEmpty())
        offer(orphans.projects);
    if (!orphans.damaged.isEmpty()) {
        QStringList faults;
        for (const DamagedRecovery &damaged : orphans.damaged)
            faults.append(damaged.fault);
        m_boxes.show({MessageIcon::Error,
                      QString::fromUtf16(kRecoveryTitle),
                      QString::fromUtf16(kDamagedText).arg(faults.join(u'\n')),
                      {}});
    }
}

void ProjectSession::offer(const QList<RecoveredProject> &projects)
{
    QStringList items;
    for (const RecoveredProject &recovered : projects)
        items.append(RecoveryItem(recovered));
    const Message question{MessageIcon::Question,
                           QString::fromUtf16(kRecoveryTitle),
                           QString::fromUtf16(kRecoveryText),
                           {}};
    int chosen = 0;
    // Closing the box keeps them all: only 不恢复 deletes.
    const int answer = m_boxes.askAbout(question, items, kRecoveryAnswers, chosen);
    // Settles the files that are not being restored. With three projects, 恢复 and chosen 1, files 0
    // and 2 are kept and 1 is left for the steps below. If chosen is out of range, 恢复 keeps them
    // all and the check after the loop returns.
    for (qsizetype i = 0; i < projects.size(); ++i) {
        const RecoveredProject &recovered = projects[i];
        if (answer == Decline)
            DiscardRecovery(recovered.recoveryPath);
        else if (answer == KeepForLater || i != chosen)
            KeepRecovery(recovered.recoveryPath);
    }
    if (answer != Restore || chosen < 0 || chosen >= projects.size())
        return;
    const RecoveredProject &recovered = projects[chosen];
    install(recovered.data, recovered.projectPath, false);
    // Saving it later asks only when the file changes after this.
    m_fileDigest = recovered.projectPath.isEmpty() ? QByteArray() : digestOnDisk(m_filePath);
    // Still unsaved: kept in this program's own recovery file before the old one goes.
    m_state.project.markModified();
    if (!m_recovery.write(m_state.project.data(), m_filePath))
        DiscardRecovery(recovered.recoveryPath);
}

bool ProjectSession::load(const QString &path)
{
    const Expected<QByteArray> bytes = ReadProjectBytes(path);
    // A failed read is turned into a failed parse result, so the one check below reports either
    // fault.
    const Expected<ProjectData> read =
        bytes ? ParseProject(*bytes, path) : Expected<ProjectData>::Failed(bytes.fault());
    if (!read) {
        m_boxes.show({MessageIcon::Error, QString::fromUtf16(kOpenFailedTitle), read.fault(), {}});
        // Only a file that is gone leaves the recent list; one that exists but cannot be read or
        // parsed stays there.
        if (!QFileInfo::exists(path)) {
            m_recent.remove(path);
            Q_EMIT recentFilesChanged();
        }
        return false;
    }
    install(*read, QFileInfo(path).absoluteFilePath(), false);
    // Taken from the bytes that were parsed, not from a second read, so a change made to the file
    // in between is still noticed at the next save. It follows install(), which sets m_filePath
    // for the line below.
    m_fileDigest = DigestOf(*bytes);
    rememberFile(m_filePath);
    return true;
}

// Replaces the project without asking, so newProject(), openProject() and openFile() call
// settleUnsaved() beforehand.
void ProjectSession::install(const ProjectData &data, const QString &path, bool fresh)
{
    const ProjectReport report = RunCalculated(data);
    m_state.project.replace(data);
    // The refused runs can be dropped only after replace(), since they are taken out of the
    // project now in place.
    for (const RefusedRun &run : report.refused)
        m_state.project.dropCalculated(run.calculation);
    // The path is set before the signal, so that a listener asking for filePath() or displayName()
    // gets the new project's.
    setFilePath(path);
    Q_EMIT replaced(fresh);
    if (!report.refused.isEmpty())
        m_boxes.show(RefusedRunsBox(report.refused));
}

bool ProjectSession::writeTo(const QString &path)
{
    const QByteArray bytes = SerializeProject(m_state.project.data());
    // A value here is the reason for a failure. Returning at this point leaves path, digest and
    // modified mark as they were, so the project still counts as unsaved and keeps its former
    // file.
    if (const std::optional<QString> reason = WriteFileAtomically(path, bytes)) {
        m_boxes.show(
            {MessageIcon::Error,
             QString::fromUtf16(kSaveFailedTitle),
             QString::fromUtf16(kSaveFailedText).arg(QDir::toNativeSeparators(path), *reason),
             {}});
        return false;
    }
    setFilePath(QFileInfo(path).absoluteFilePath());
    m_fileDigest = DigestOf(bytes);
    // Only after a successful write: the change to unmodified makes the constructor's handler
    // delete the recovery file.
    m_state.project.markSaved();
    rememberFile(m_filePath);
    return true;
}

QByteArray ProjectSession::digestOnDisk(const QString &path) const
{
    // Reading is bounded by kMaxProjectFileBytes, and any fault gives an empty array. An empty
    // file still has a 32-byte SHA-256 digest, so an empty result can only mean that the read
    // failed.
    const RegularFileRead read = ReadRegularFile(path, kMaxProjectFileBytes);
    return read.fault == RegularFileRead::Fault::None ? DigestOf(read.bytes) : QByteArray();
}

bool ProjectSession::changedElsewhere() const
{
    // A file deleted meanwhile loses nothing by being written again.
    if (!QFileInfo::exists(m_filePath))
        return false;
    const QByteArray digest = digestOnDisk(m_filePath);
    // A file that exists but cannot be read counts as changed, so save() asks rather than
    // overwriting what it could not compare.
    return digest.isEmpty() || digest != m_fileDigest;
}

void ProjectSession::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    Q_EMIT filePathChanged();
}

void ProjectSession::rememberFile(const QString &path)
{
    m_recent.add(path);
    Q_EMIT recentFilesChanged();
}

QString ProjectSession::dialogFolder() const
{
    // The current file's folder comes first, then that of the newest recent file, then the user's
    // documents folder.
    if (!m_filePath.isEmpty())
        return QFileInfo(m_filePath).absolutePath();
    if (const QStringList recent = m_recent.paths(); !recent.isEmpty())
        return QFileInfo(recent.first()).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The delay can run out after the project was saved, so the modified mark is checked again;
// without that a saved project would leave a recovery file behind.
void ProjectSession::keepRecovery()
{
    // A failure here is not shown: a box every few seconds would stop the typing it protects,
    // and the next change tries again.
    if (m_state.project.isModified())
        m_recovery.write(m_state.project.data(), m_filePath);
}
