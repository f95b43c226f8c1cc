// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/projectfile.h"
#include "project/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// How the program that this test starts of itself plays its part.
constexpr char kCrash[] = "--recovery-write-and-crash";
constexpr char kWait[] = "--recovery-write-and-wait";
constexpr char kExit[] = "--recovery-write-and-exit-cleanly";
constexpr char kCount[] = "--recovery-count-orphans";
constexpr int kCrashed = 4;

const QString kProjectPath = u"/home/工程师/调节池.marlowen"_s;

ProjectData Unsaved()
{
    ProjectData data = NewProjectData();
    data.texts[u"wall"_s][u"Lx"_s] = u"7,5\n"_s;
    data.boundaryType = BoundaryType::C;
    data.calculated.append(CurrentRun(data, u"bottom"_s));
    data.info.name = u"调节池"_s;
    return data;
}

// A program with an unsaved project, or one that looks for orphans at its start.
int PlayProgram(const char *part)
{
    if (std::strcmp(part, kCount) == 0) {
        std::printf("%lld\n", static_cast<long long>(OrphanedRecoveries().projects.size()));
        return 0;
    }
    RecoveryFile recovery;
    if (recovery.write(Unsaved(), kProjectPath))
        return 3;
    if (std::strcmp(part, kCrash) == 0)
        ::_exit(kCrashed); // no clean-up at all
    if (std::strcmp(part, kExit) == 0) {
        recovery.remove();
        return 0;
    }
    std::puts("written");
    std::fflush(stdout);
    char byte;
    return int(::read(STDIN_FILENO, &byte, 1)); // until it is killed
}

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

    // Runs this test program in one of its parts; its exit code.
    static int Play(const char *part, QByteArray *out = nullptr)
    {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(part)});
        if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
            return -1;
        if (out)
            *out = program.readAllStandardOutput();
        return program.exitCode();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        // The application data folder of this program and of the programs it starts.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        QVERIFY2(RecoveryFolder().startsWith(m_data.path()), qPrintable(RecoveryFolder()));
    }

    void cleanup() { QVERIFY(QDir(RecoveryFolder()).removeRecursively()); }

    // The project of a program that crashed is offered back whole, with the file it belongs to,
    // and is gone once discarded.
    void offeredBackAfterACrash()
    {
        QCOMPARE(Play(kCrash), kCrashed);
        QCOMPARE(FilesIn(RecoveryFolder()).size(), 2); // the project and its lock

        const OrphanedRecoveryFiles found = OrphanedRecoveries();
        QCOMPARE(found.damaged.size(), 0);
        const QList<RecoveredProject> &orphans = found.projects;
        QCOMPARE(orphans.size(), 1);
        QCOMPARE(orphans[0].data, Unsaved());
        QCOMPARE(orphans[0].projectPath, kProjectPath);
        QCOMPARE(QFileInfo(orphans[0].recoveryPath).absolutePath(), RecoveryFolder());

        // Another program starting now does not offer it as well.
        QByteArray count;
        QCOMPARE(Play(kCount, &count), 0);
        QCOMPARE(count, "0\n"_ba);

        DiscardRecovery(orphans[0].recoveryPath);
        QCOMPARE(FilesIn(RecoveryFolder()), QStringList());
        QVERIFY(OrphanedRecoveries().projects.isEmpty());
    }

    // Kept for later, the project is let go of where it is: another program offers it now.
    void keptForLater()
    {
        QCOMPARE(Play(kCrash), kCrashed);
        const QList<RecoveredProject> orphans = OrphanedRecoveries().projects;
        QCOMPARE(orphans.size(), 1);
        QByteArray count;
        QCOMPARE(Play(kCount, &count), 0);
        QCOMPARE(count, "0\n"_ba);

        KeepRecovery(orphans[0].recoveryPath);
        QVERIFY(QFile::exists(orphans[0].recoveryPath));
        QCOMPARE(Play(kCount, &count), 0);
        QCOMPARE(count, "1\n"_ba);
        QCOMPARE(OrphanedRecoveries().projects.size(), 1);
    }

    // The file of a running program is never taken, however long it has run; once the program
    // is killed, it is offered.
    void keptWhileItsProgramRuns()
    {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWait)});
        QVERIFY(program.waitForReadyRead(30000));
        QCOMPARE(program.readLine(), "written\n"_ba);

        const QStringList files = FilesIn(RecoveryFolder());
        QCOMPARE(files.size(), 2);
        for (const QString &file : files) {
            QFile old(QDir(RecoveryFolder()).filePath(file));
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                    QFileDevice::FileModificationTime));
        }
        QVERIFY(OrphanedRecoveries().projects.isEmpty());
        QCOMPARE(FilesIn(RecoveryFolder()), files);

        program.kill();
        QVERIFY(program.waitForFinished(30000));
        const QList<RecoveredProject> orphans = OrphanedRecoveries().projects;
        QCOMPARE(orphans.size(), 1);
        QCOMPARE(orphans[0].data, Unsaved());
    }

    // A clean exit leaves nothing to recover.
    void removedByACleanExit()
    {
        QCOMPARE(Play(kExit), 0);
        QCOMPARE(FilesIn(RecoveryFolder()), QStringList());
        QVERIFY(OrphanedRecoveries().projects.isEmpty());
    }

    // Each keeper has a file of its own, rewritten in place until it is removed.
    void eachProgramItsOwnFile()
    {
        RecoveryFile first;
        RecoveryFile second;
        QCOMPARE(first.path(), QString());
        QCOMPARE(first.write(NewProjectData(), {}), std::nullopt);
        QCOMPARE(second.write(Unsaved(), kProjectPath), std::nullopt);
        const QString firstPath = first.path();
        QVERIFY(!firstPath.isEmpty() && firstPath != second.path());
        QCOMPARE(first.write(Unsaved(), {}), std::nullopt);
        QCOMPARE(first.path(), firstPath);
        QCOMPARE(FilesIn(RecoveryFolder()).size(), 4);
        QVERIFY(OrphanedRecoveries().projects.isEmpty());

        first.remove();
        QCOMPARE(first.path(), QString());
        QVERIFY(!QFile::exists(firstPath));
        QCOMPARE(FilesIn(RecoveryFolder()).size(), 2);
    }

    // A recovery file that cannot be read (cut short) is not offered and not deleted, but named
    // with its fault, at every start.
    void unreadableNamedAndKept()
    {
        QVERIFY(QDir().mkpath(RecoveryFolder()));
        const QString path = QDir(RecoveryFolder()).filePath(u"broken.marlowen"_s);
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("{\"wall\": ") > 0);
        broken.close();
        const Expected<ProjectData> read = ReadProjectFile(path);
        QVERIFY(!read);
        for (int start = 0; start < 2; ++start) {
            const OrphanedRecoveryFiles found = OrphanedRecoveries();
            QVERIFY(found.projects.isEmpty());
            QCOMPARE(found.damaged.size(), 1);
            QCOMPARE(found.damaged[0].recoveryPath, path);
            QCOMPARE(found.damaged[0].fault, read.fault());
            QCOMPARE(FilesIn(RecoveryFolder()), QStringList{u"broken.marlowen"_s});
        }
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 2 && std::strncmp(argv[1], "--recovery-", 11) == 0)
        return PlayProgram(argv[1]);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
