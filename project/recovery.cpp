// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/recovery.h"

#include "kernel/atomicfile.h"
#include "project/projectfile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The file the project was opened from or saved to, kept beside the project's own keys.
const QString kProjectPathKey = u"recoveryOf"_s;
const QString kPattern = u"*.marlowen"_s;
const QString kLockSuffix = u".lock"_s;

constexpr char16_t kCannotLock[] = u"无法创建锁文件%1";

// A lock that only the end of its program frees: however old, a lock of a running program is
// never taken as stale.
std::unique_ptr<QLockFile> LockOf(const QString &recoveryPath)
{
    auto lock = std::make_unique<QLockFile>(recoveryPath + kLockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

// The locks of the orphans this program has listed and not yet discarded.
std::map<QString, std::unique_ptr<QLockFile>> &ClaimedOrphans()
{
    static std::map<QString, std::unique_ptr<QLockFile>> claimed;
    return claimed;
}

// The project of a recovery file, or why it could not be read.
Expected<RecoveredProject> ReadRecovery(const QString &path)
{
    const Expected<QByteArray> bytes = ReadProjectBytes(path);
    if (!bytes)
        return Expected<RecoveredProject>::Failed(bytes.fault());
    Expected<ProjectData> read = ParseProject(*bytes, path);
    if (!read)
        return Expected<RecoveredProject>::Failed(read.fault());
    const QString projectPath =
        QJsonDocument::fromJson(*bytes).object().value(kProjectPathKey).toString();
    return RecoveredProject{path, projectPath, *std::move(read)};
}

// Lock files whose program ended before it wrote its recovery file.
void RemoveLoneLocks(const QDir &folder)
{
    for (const QString &name : folder.entryList({kPattern + kLockSuffix}, QDir::Files)) {
        const QString recoveryPath = folder.filePath(name.chopped(kLockSuffix.size()));
        if (QFile::exists(recoveryPath))
            continue;
        if (const std::unique_ptr<QLockFile> lock = LockOf(recoveryPath); lock->tryLock(0))
            lock->unlock();
    }
}

} // namespace

struct RecoveryFile::Private
{
    QString path;
    std::unique_ptr<QLockFile> lock;
};

RecoveryFile::RecoveryFile()
    : d(std::make_unique<Private>())
{}

RecoveryFile::~RecoveryFile() = default;

std::optional<QString> RecoveryFile::write(const ProjectData &data, const QString &projectPath)
{
    if (!d->lock) {
        // A name of its own, locked before the file exists: no other program takes it.
        QDir().mkpath(RecoveryFolder());
        const QString path =
            QDir(RecoveryFolder())
                .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + kPattern.sliced(1));
        std::unique_ptr<QLockFile> lock = LockOf(path);
        if (!lock->tryLock(0))
            return QString::fromUtf16(kCannotLock).arg(path + kLockSuffix);
        d->path = path;
        d->lock = std::move(lock);
    }
    QJsonObject json = ProjectJson(data);
    json.insert(kProjectPathKey, projectPath);
    return WriteFileAtomically(d->path, QJsonDocument(json).toJson());
}

void RecoveryFile::remove()
{
    if (!d->lock)
        return;
    QFile::remove(d->path);
    d->lock.reset(); // unlocks
    d->path.clear();
}

QString RecoveryFile::path() const
{
    return d->path;
}

QString RecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/recovery"_s;
}

OrphanedRecoveryFiles OrphanedRecoveries()
{
    const QDir folder(RecoveryFolder());
    RemoveLoneLocks(folder);
    OrphanedRecoveryFiles orphans;
    for (const QFileInfo &file : folder.entryInfoList({kPattern}, QDir::Files, QDir::Time)) {
        const QString path = file.absoluteFilePath();
        auto &claimed = ClaimedOrphans();
        if (!claimed.contains(path)) {
            std::unique_ptr<QLockFile> lock = LockOf(path);
            if (!lock->tryLock(0))
                continue; // its program is running
            claimed.emplace(path, std::move(lock));
        }
        Expected<RecoveredProject> read = ReadRecovery(path);
        if (read) {
            orphans.projects.append(*std::move(read));
        } else {
            orphans.damaged.append({path, read.fault()});
            claimed.erase(path);
        }
    }
    return orphans;
}

void DiscardRecovery(const QString &recoveryPath)
{
    const QString path = QFileInfo(recoveryPath).absoluteFilePath();
    QFile::remove(path);
    ClaimedOrphans().erase(path);
}

void KeepRecovery(const QString &recoveryPath)
{
    ClaimedOrphans().erase(QFileInfo(recoveryPath).absoluteFilePath());
}
