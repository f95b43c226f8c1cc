// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/projectsession.h"
#include "app/recentfiles.h"
#include "app/startup.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Longer than any way in takes when nothing waits; a way in that waits on the FIFO fails by it.
constexpr auto kDeadline = std::chrono::seconds(20);

// Should the program open the FIFO to read and wait for a writer, a writer comes once the
// deadline has passed and goes at once: the wait ends, and the test fails instead of hanging.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString &fifo)
        : m_thread([this, name = QFile::encodeName(fifo)] {
            const auto end = std::chrono::steady_clock::now() + kDeadline;
            while (!m_stop) {
                if (std::chrono::steady_clock::now() >= end) {
                    // Succeeds only while a reader waits.
                    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        ::close(fd);
                        m_fired = true;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        })
    {}

    ~FifoWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }

    bool fired() const { return m_fired; }

private:
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_fired = false;
    std::thread m_thread;
};

struct CalcRun
{
    bool finished = false;
    int exitCode = -1;
    QString err;
};

CalcRun RunCalc(const QStringList &args)
{
    QProcess process;
    process.start(QString::fromUtf8(MARLOWEN_CALC), args);
    CalcRun run;
    run.finished = process.waitForFinished(int(std::chrono::milliseconds(kDeadline).count()));
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Drops the file on the main window, as a file manager would.
void Drop(MainWindow &main, const QString &path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&main, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&main, &drop);
}

} // namespace

// Anything but a regular file is refused before it is read, whichever way it comes in: a FIFO
// would keep the window or the command waiting until something writes to it.
class TestNotRegularFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_fifo;

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
        QVERIFY(m_dir.isValid());
        m_fifo = m_dir.filePath(u"tank.marlowen"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
    }

    void fifoRefusedEveryWayIn_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"打开…", "marlowen FILE", "drop", "最近打开的文件",
                                "marlowen-calc report --input", "marlowen-calc design --input"})
            QTest::newRow(way) << QString::fromUtf8(way);
    }

    void fifoRefusedEveryWayIn()
    {
        QFETCH(QString, way);
        const QString refusal = m_fifo + u"：不是普通文件"_s;
        QElapsedTimer clock;
        clock.start();
        if (way.startsWith(u"marlowen-calc")) {
            const QStringList words = way.split(u' ');
            QStringList args{words[1], u"--input"_s, m_fifo};
            if (words[1] == u"report")
                args << u"--out"_s << m_dir.filePath(u"report.docx"_s);
            const CalcRun run = RunCalc(args);
            QVERIFY2(run.finished, "marlowen-calc waits on the FIFO");
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.err,
                     u"marlowen-calc: "_s + refusal + u"\nTry 'marlowen-calc --help'.\n"_s);
            QVERIFY(!QFile::exists(m_dir.filePath(u"report.docx"_s)));
            return;
        }

        ClearSettings();
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        const FifoWatchdog watchdog(m_fifo);
        std::unique_ptr<MainWindow> main;
        if (way == u"marlowen FILE") {
            main = RunStartup(boxes, files, m_fifo);
            QVERIFY(main);
        } else {
            if (way == u"最近打开的文件")
                RecentFiles().add(m_fifo);
            main = std::make_unique<MainWindow>(boxes, files);
            main->show();
            if (way == u"打开…") {
                files.openPaths = {m_fifo};
                main->findChild<QAction *>(u"actionOpen"_s)->trigger();
            } else if (way == u"drop") {
                Drop(*main, m_fifo);
            } else {
                const QList<QAction *> recent =
                    main->findChild<QMenu *>(u"menuRecent"_s)->actions();
                QCOMPARE(recent.size(), 1);
                recent.first()->trigger();
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.shown.isEmpty(), 5000);
        QVERIFY2(!watchdog.fired(), "the program waited on the FIFO");
        QCOMPARE(boxes.shown,
                 (QList<Message>{{MessageIcon::Error, u"打开工程失败"_s, refusal, {}}}));
        QCOMPARE(main->state().project.data(), NewProjectData());
        QVERIFY(main->session().filePath().isEmpty());
        QVERIFY(clock.elapsed() < std::chrono::milliseconds(kDeadline).count());
    }
};

QTEST_MAIN(TestNotRegularFile)
#include "tst_notregularfile.moc"
