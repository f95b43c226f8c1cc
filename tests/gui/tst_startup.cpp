// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/projectsession.h"
#include "app/startup.h"
#include "app/startupfailure.h"
#include "project/projectfile.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

// When each window was shown and hidden, on the monotonic clock, and the pointer at that moment.
class WindowLog : public QObject
{
public:
    // One show or hide of a top-level window. The pointer is the arrow when no override cursor was
    // set, and the title is empty for a window without a product name label.
    struct Entry
    {
        QString window;
        QEvent::Type event;
        qint64 atMs;
        Qt::CursorShape pointer;
        QString title;
    };

    // Times count from here, so they can be compared only within one log.
    WindowLog() { m_clock.start(); }

    // The time of the first match, or -1 if the event never came; a caller must rule out -1 before
    // subtracting.
    qint64 at(const QString &window, QEvent::Type event) const
    {
        for (const Entry &entry : entries) {
            if (entry.window == window && entry.event == event)
                return entry.atMs;
        }
        return -1;
    }

    // Points into entries, where a later append may move the elements. Use it only when the filter
    // has been removed and the list no longer grows.
    const Entry *find(const QString &window, QEvent::Type event) const
    {
        for (const Entry &entry : entries) {
            if (entry.window == window && entry.event == event)
                return &entry;
        }
        return nullptr;
    }

    QList<Entry> entries;

protected:
    // Installed on the application, it sees the events of its objects before they do. It returns
    // false so that they are delivered as usual.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const auto *widget = qobject_cast<QWidget *>(object);
        // Child widgets are shown and hidden too, so only windows are logged.
        if (widget && widget->isWindow() &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            const QCursor *pointer = QGuiApplication::overrideCursor();
            const auto *title = widget->findChild<QLabel *>(u"lblProductName"_s);
            entries.append({widget->objectName(), event->type(), m_clock.elapsed(),
                            pointer ? pointer->shape() : Qt::ArrowCursor,
                            title ? title->text() : QString()});
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    // The one real start-up of the tests: it takes the full pause, and opens the project file
    // of the command line.
    void splashThenMainWindow()
    {
        QTemporaryDir folder;
        // The values differ from those of an empty project, so finding them in the window shows
        // that the file was read.
        ProjectData project = NewProjectData();
        project.texts[u"wall"_s][u"Hw"_s] = u"4.5"_s;
        project.boundaryType = BoundaryType::C;
        const QString file = folder.filePath(u"tank.marlowen"_s);
        QVERIFY(WriteProjectFile(file, project));

        WindowLog log;
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        qApp->installEventFilter(&log);
        // The recorders are declared before the window and so outlive it.
        const std::unique_ptr<MainWindow> main = RunStartup(boxes, files, file);
        qApp->removeEventFilter(&log);

        QVERIFY(main);
        QVERIFY(main->isVisible());
        QCOMPARE(boxes.shown, QList<Message>());
        QCOMPARE(boxes.asked, QList<Message>());
        QCOMPARE(WallField(*main, u"Hw"_s)->text(), u"4.5"_s);
        // The picture that goes with type C, as stored in the file.
        QCOMPARE(PanelDrawing(*main)->drawing(), 109);
        QCOMPARE(main->session().filePath(), file);
        QVERIFY(!main->state().project.isModified());
        const WindowLog::Entry *splashShown = log.find(u"frmSplash"_s, QEvent::Show);
        const WindowLog::Entry *mainShown = log.find(u"Form1"_s, QEvent::Show);
        const qint64 splashGone = log.at(u"frmSplash"_s, QEvent::Hide);
        // Checked before the pointers are followed and the times subtracted below.
        QVERIFY(splashShown && mainShown && splashGone >= 0);
        QCOMPARE(splashShown->title, u"Marlowen"_s);

        // Measured from show to hide: shown at 50 ms and hidden at 4100 ms makes 4050, which
        // passes.
        QVERIFY2(splashGone - splashShown->atMs > 4000,
                 qPrintable(u"the splash stayed %1 ms"_s.arg(splashGone - splashShown->atMs)));
        // The main window must come up between the two, so that there is no moment without a
        // window.
        QVERIFY2(mainShown->atMs > splashShown->atMs && mainShown->atMs < splashGone,
                 "the main window is shown while the splash is still up");
        QCOMPARE(splashShown->pointer, Qt::WaitCursor);
        QCOMPARE(mainShown->pointer, Qt::WaitCursor);
        // The waiting pointer must be taken back by the end, or it would stay over the whole
        // program.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void failureBox_data()
    {
        // Picks the exception that failureBox() throws: 0 and 1 as in its cases, anything else the
        // runtime error.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The expected text is the exception's own what() with the code in brackets, here 2 for
        // ENOENT. It is built from a like exception because the wording belongs to the C++
        // library.
        QTest::newRow("system error")
            << 0
            << QString::fromLocal8Bit(
                   std::system_error(ENOENT, std::generic_category(), "drawing").what()) +
                   u" (2)"_s;
        // The exception carries no code of its own, yet the box is expected to show 12; other
        // failures show 0.
        QTest::newRow("out of memory")
            << 1 << QString::fromLocal8Bit(std::bad_alloc().what()) + u" (12)"_s;
        QTest::newRow("other failure") << 2 << u"window lost (0)"_s;
    }

    void failureBox()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        RecordingBoxes boxes;
        // Gives false when the function threw, after the failure has been shown in a box, and true
        // when it ran through.
        const bool ran = RunTrapped(boxes, [&] {
            switch (kind) {
            case 0:
                throw std::system_error(ENOENT, std::generic_category(), "drawing");
            case 1:
                throw std::bad_alloc();
            default:
                throw std::runtime_error("window lost");
            }
        });
        QVERIFY(!ran);
        QCOMPARE(boxes.shown,
                 (QList<Message>{{MessageIcon::Error, u"Marlowen Error"_s, text, {}}}));
        // A run without failure adds no box, so the count stays at the one from before.
        QVERIFY(RunTrapped(boxes, [] {}));
        QCOMPARE(boxes.shown.size(), 1);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
