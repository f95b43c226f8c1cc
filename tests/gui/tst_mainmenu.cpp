// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"
#include "tests/report/reportof.h"

#include "app/projectinfodialog.h"
#include "app/projectsession.h"
#include "ui/formkit.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Kept as a UTF-16 array so that it can be constexpr; titleShowsFileAndModifiedMark() turns it
// into a QString and builds its expected titles from it.
constexpr char16_t kCaption[] = u"MarlowenBeta1.00(矩形水池结构计算)";

// A separator becomes "-", so one list comparison covers the entries, their order and the
// grouping.
QStringList Texts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? u"-"_s : action->text());
    return texts;
}

// Finds a menu by object name at any depth below the menu bar, which is how the nested menuRecent
// is reached too. The result is null if there is none.
QMenu *Menu(const MainWindow &main, const QString &name)
{
    return main.menuBar()->findChild<QMenu *>(name);
}

// Searches the whole window by object name, so a test does not depend on which menu holds the
// action.
QAction *Action(const MainWindow &main, const QString &name)
{
    return main.findChild<QAction *>(name);
}

} // namespace

// Each test builds its own main window with recorders in place of message boxes and file dialogs,
// then drives it by action, key or click. The recorders are declared before the window, so they
// outlive it.
class TestMainMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    // Runs before each test and each data row. The list of recent files is kept between windows,
    // so without this a file saved by one test would show up in the next, and recentFiles() could
    // not expect a disabled menu at its start.
    void init() { ClearSettings(); }

    void menusInOrder()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        const MainWindow main(boxes, files);
        // Full lists are compared, so a new entry has to be added here at its exact place,
        // separators included.
        QCOMPARE(Texts(main.menuBar()->actions()),
                 (QStringList{u"文件"_s, u"计算"_s, u"计算书"_s, u"帮助"_s}));
        QCOMPARE(Texts(Menu(main, u"menuFile"_s)->actions()),
                 (QStringList{u"新建"_s, u"打开…"_s, u"保存"_s, u"另存为…"_s, u"-"_s,
                              u"最近打开的文件"_s, u"-"_s, u"工程信息…"_s, u"-"_s, u"退出"_s}));
        QCOMPARE(
            Texts(Menu(main, u"menuCalculation"_s)->actions()),
            (QStringList{u"计算壁板"_s, u"计算底板"_s, u"抗浮验算"_s, u"裂缝验算"_s, u"配筋计算"_s,
                         u"水池整体计算"_s, u"-"_s, u"板的边界条件…"_s, u"-"_s, u"打印计算书"_s}));
        QCOMPARE(Texts(Menu(main, u"menuReport"_s)->actions()),
                 (QStringList{u"预览…"_s, u"导出 PDF…"_s, u"导出 Word…"_s, u"打印…"_s}));
        QCOMPARE(Texts(Menu(main, u"menuHelp"_s)->actions()),
                 (QStringList{u"系数表与板理论对照"_s, u"关于"_s}));
    }

    // The keys of the 文件 and 计算书 menus, pressed on the main window, do their commands: a file
    // dialog with its title, or the print gate's box (nothing is calculated yet).
    void keysRunTheirCommands_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("dialog"); // the title of the file dialog it opens, or none
        QTest::addColumn<QString>("box");    // the title of the box it shows, or none
        QTest::newRow("open") << QKeySequence(u"Ctrl+O"_s) << u"打开工程"_s << QString();
        // A new project has no file yet, so saving has to ask for one and shows the same dialog
        // title as saving under another name.
        QTest::newRow("save") << QKeySequence(u"Ctrl+S"_s) << u"另存为"_s << QString();
        QTest::newRow("save as") << QKeySequence(u"Ctrl+Shift+S"_s) << u"另存为"_s << QString();
        QTest::newRow("preview") << QKeySequence(u"Ctrl+Shift+P"_s) << QString() << u"错误"_s;
        QTest::newRow("print") << QKeySequence(u"Ctrl+P"_s) << QString() << u"错误"_s;
    }

    void keysRunTheirCommands()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        // Shortcuts are matched against the active window; keys sent earlier could be lost.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keySequence(&main, keys);
        // Both counts are checked in each row: a command that should open a file dialog must show
        // no box, and the other way round. "open" expects 1 request and 0 boxes, "print" 0 and 1.
        QCOMPARE(files.requests.size(), dialog.isEmpty() ? 0 : 1);
        if (!dialog.isEmpty())
            QCOMPARE(files.requests.first().title, dialog);
        QCOMPARE(boxes.shown.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(boxes.shown.first().title, box);
    }

    // Ctrl+Q closes the program's window.
    void quitKeyCloses()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keySequence(&main, QKeySequence(u"Ctrl+Q"_s));
        // Read directly after the keys, without waiting: closing has to take effect while the
        // shortcut is being handled.
        QVERIFY(main.isHidden());
    }

    // A key of the menu works on the window: Ctrl+S asks where to save the new project.
    void shortcutRunsItsCommand()
    {
        // Removes itself and the saved file when the test ends, also after a failed check.
        QTemporaryDir folder;
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // The path the recording dialog answers with; it has to be set before the key, as the
        // request is answered during the key press.
        files.savePaths = {folder.filePath(u"tank.marlowen"_s)};
        QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(files.requests.size(), 1);
        QVERIFY(QFileInfo::exists(folder.filePath(u"tank.marlowen"_s)));
    }

    // No two commands share a key.
    void shortcutsDistinct()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        const MainWindow main(boxes, files);
        QList<QKeySequence> keys;
        // Covers actions at any depth, including those in submenus. Actions without a shortcut are
        // skipped, since they would otherwise all count as sharing the empty one.
        for (const QAction *action : main.findChildren<QAction *>()) {
            if (!action->shortcut().isEmpty()) {
                // Looked up before the key is added, so an action is never compared with itself;
                // the message names the second of the two.
                QVERIFY2(!keys.contains(action->shortcut()), qPrintable(action->text()));
                keys << action->shortcut();
            }
        }
        // Guards against a hollow pass: if no action had a shortcut, the loop would have nothing
        // to object to.
        QVERIFY(keys.size() >= 12);
    }

    // Each row expects either a window or a box, never both. Printing expects the error box
    // because the project is new and has no result to print.
    void calculationCommands_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("window"); // the window it opens, or none
        QTest::addColumn<QString>("box");    // the title of the box it shows, or none
        QTest::newRow("计算壁板") << u"actionWall"_s << QKeySequence(u"F5"_s) << QString()
                                  << u"计算结果"_s;
        QTest::newRow("计算底板") << u"actionBottomSlab"_s << QKeySequence(u"F6"_s) << u"Form3"_s
                                  << QString();
        QTest::newRow("抗浮验算") << u"actionFlotation"_s << QKeySequence(u"F7"_s) << u"Form5"_s
                                  << QString();
        QTest::newRow("裂缝验算") << u"actionCrackWidth"_s << QKeySequence(u"F8"_s) << u"Form4"_s
                                  << QString();
        QTest::newRow("配筋计算") << u"actionDesign"_s << QKeySequence(u"F9"_s) << u"Form6"_s
                                  << QString();
        QTest::newRow("水池整体计算")
            << u"actionTank"_s << QKeySequence(u"F10"_s) << u"Form7"_s << QString();
        QTest::newRow("板的边界条件")
            << u"actionSelector"_s << QKeySequence(u"F4"_s) << u"Form2"_s << QString();
        QTest::newRow("打印计算书")
            << u"actionPrint"_s << QKeySequence(u"Ctrl+P"_s) << QString() << u"错误"_s;
    }

    // Each command of the 计算 menu does what its button does, chosen or by its key; an entry
    // is checked once its calculation's result is in the report, and choosing it changes no
    // check by itself.
    void calculationCommands()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, window);
        QFETCH(QString, box);
        // Two passes, each with a new main window, so that what the menu command did cannot
        // influence what the key does.
        for (const bool byKey : {false, true}) {
            RecordingBoxes boxes;
            RecordingFileDialogs files;
            MainWindow main(boxes, files);
            main.show();
            QVERIFY(QTest::qWaitForWindowActive(&main));
            QAction *command = Action(main, action);
            if (byKey)
                QTest::keySequence(&main, keys);
            else
                command->trigger();

            // Only direct children count, and the expected number is exact: opening the same form
            // twice would fail.
            const QList<ChildWindow *> children =
                main.findChildren<ChildWindow *>(Qt::FindDirectChildrenOnly);
            QCOMPARE(children.size(), window.isEmpty() ? 0 : 1);
            // value(0) gives null for an empty list, which stands for "no window" in the checks
            // below.
            ChildWindow *opened = children.value(0);
            if (opened)
                QCOMPARE(opened->objectName(), window);
            // The main window hides exactly when a child window opens; a command that only shows a
            // box leaves it visible.
            QCOMPARE(main.isHidden(), !window.isEmpty());
            QCOMPARE(boxes.shown.isEmpty(), box.isEmpty());
            if (!box.isEmpty())
                QCOMPARE(boxes.shown.last().title, box);
            // The wall is the one command here that calculates straight away. The others open a
            // window or are refused, so the report has to stay empty and their entries unchecked.
            const bool wall = action == u"actionWall";
            QCOMPARE(ReportOf(main.state().project).isEmpty(), !wall);
            // Goes through the whole menu, not just the chosen entry. After F5 only the wall's
            // entry is checked; after F6 none is, although a window has opened.
            for (const QAction *entry : Menu(main, u"menuCalculation"_s)->actions())
                QCOMPARE(entry->isChecked(), wall && entry == command);
            if (opened)
                opened->close();
        }
    }

    // The window grows by the menu bar and the status bar; between them everything stands where
    // it stood.
    void clientAreaBelowMenuBar()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        const MainWindow main(boxes, files);
        const QWidget *client = main.centralWidget();
        const int menuHeight = main.menuBar()->height();
        const int statusHeight = main.statusBar()->height();
        QVERIFY(menuHeight > 0);
        QVERIFY(statusHeight > 0);
        QCOMPARE(main.menuBar()->geometry(), QRect(0, 0, main.width(), menuHeight));
        // The client area keeps its own size, given in twips, and is only moved down by the menu
        // bar's height.
        QCOMPARE(client->geometry(), QRect(QPoint(0, menuHeight), TwipsSize(7935, 8295)));
        // The status bar starts where the client area ends, so the three parts neither overlap nor
        // leave a gap.
        QCOMPARE(main.statusBar()->geometry(),
                 QRect(0, menuHeight + client->height(), main.width(), statusHeight));
        // Only the height grows, by the two bars; the width remains that of the client area.
        QCOMPARE(main.size(), TwipsSize(7935, 8295) + QSize(0, menuHeight + statusHeight));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(main.minimumSize(), main.maximumSize());
        // pos() is relative to the parent widget, so the menu bar's height must not appear in it.
        QCOMPARE(client->findChild<QWidget *>(u"Frame1"_s)->pos(), QPoint(Px(120), Px(120)));
    }

    void aboutFromMenuAsFromButton()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        Action(main, u"actionAbout"_s)->trigger();
        Click(MainButton(main, u"GoldButton6"_s));
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.first().title, u"关于程序"_s);
        // Compares the complete records, so a difference in any compared part of the box fails,
        // not only one in the title.
        QCOMPARE(boxes.shown.first(), boxes.shown.last());
    }

    // The caption, the file's name once there is one, and the mark of unsaved changes.
    void titleShowsFileAndModifiedMark()
    {
        QTemporaryDir folder;
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        // The native window behind windowHandle() exists only once the window has been shown, so
        // this has to come before the titles are read.
        main.show();
        const QString caption = QString::fromUtf16(kCaption);
        // Read from the native window, because windowTitle() returns the text as it was set, with
        // a [*] placeholder still in it if one is used.
        QCOMPARE(main.windowHandle()->title(), caption);
        // Typing one value is enough to count as a change: the title gains "*" directly after the
        // caption, as there is no file name yet.
        TypeInto(WallField(main, u"Hw"_s), u"4"_s);
        QCOMPARE(main.windowHandle()->title(), caption + u"*"_s);

        files.savePaths = {folder.filePath(u"tank.marlowen"_s)};
        Action(main, u"actionSave"_s)->trigger();
        // Saving removes the mark and adds the file's name without its folder. The next edit puts
        // the mark back, this time after the name.
        QCOMPARE(main.windowHandle()->title(), caption + u" - tank.marlowen"_s);
        TypeInto(WallField(main, u"Hw"_s), u"4.5"_s);
        QCOMPARE(main.windowHandle()->title(), caption + u" - tank.marlowen*"_s);
    }

    void projectInfo_data()
    {
        // taken says whether the typed texts reach the project: true for the row that confirms,
        // false for the one that cancels.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("taken");
        QTest::newRow("confirmed") << u"Confirm"_s << true;
        QTest::newRow("cancelled") << u"Cancel"_s << false;
    }

    void projectInfo()
    {
        QFETCH(QString, button);
        QFETCH(bool, taken);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        Action(main, u"actionProjectInfo"_s)->trigger();
        // The action returns while the dialog is still open, so the test can find it and type into
        // it.
        auto *dialog = main.findChild<ProjectInfoDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u"工程信息"_s);
        const ProjectInfo typed{u"某水厂清水池"_s, u"张工"_s, u"李工"_s, u"王工"_s};
        const QStringList names{u"ProjectName"_s, u"Designer"_s, u"Checker"_s, u"Reviewer"_s};
        const QStringList texts{typed.name, typed.designer, typed.checker, typed.reviewer};
        // names and texts run in parallel: the field at index i receives the text at index i, and
        // a new field needs an entry in both.
        for (qsizetype i = 0; i < names.size(); ++i)
            TypeInto(dialog->findChild<QLineEdit *>(names[i]), texts[i]);
        Click(dialog->findChild<QPushButton *>(button));

        // After Cancel the project still holds a default ProjectInfo and is not marked as
        // modified, so looking at the dialog never counts as a change.
        QCOMPARE(main.state().project.info(), taken ? typed : ProjectInfo());
        QCOMPARE(main.state().project.isModified(), taken);
        // The closed dialog may be destroyed only later by the event loop. Waiting for that keeps
        // the search below from finding the old dialog instead of the new one.
        QTRY_VERIFY(!main.findChild<ProjectInfoDialog *>());

        // Opened again, it shows what the project holds.
        Action(main, u"actionProjectInfo"_s)->trigger();
        dialog = main.findChild<ProjectInfoDialog *>();
        QCOMPARE(dialog->findChild<QLineEdit *>(u"ProjectName"_s)->text(),
                 main.state().project.info().name);
        dialog->reject();
    }

    // The files saved or opened last, newest first, up to eight; one of them opens again.
    void recentFiles()
    {
        QTemporaryDir folder;
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        QMenu *recent = Menu(main, u"menuRecent"_s);
        // With no files to offer, the menu is disabled; this relies on init() having cleared the
        // settings.
        QVERIFY(!recent->isEnabled());
        QStringList saved;
        for (int i = 1; i <= 10; ++i) {
            // Prepending keeps the newest first, as the menu does: after the loop saved[0] is
            // tank10 and saved[9] is tank1.
            saved.prepend(folder.filePath(u"tank%1.marlowen"_s.arg(i)));
            files.savePaths = {saved.first()};
            // Stores the file's own number as Hw, so that the value shown after reopening tells
            // which file was read.
            TypeInto(WallField(main, u"Hw"_s), QString::number(i));
            Action(main, u"actionSaveAs"_s)->trigger();
        }
        QVERIFY(recent->isEnabled());
        QStringList shown;
        // Ten files were saved but eight are listed: "&1" belongs to tank10 and "&8" to tank3,
        // while tank2 and tank1 have dropped out. The "&" makes the digit the entry's mnemonic.
        for (int i = 0; i < 8; ++i)
            shown << u"&%1 %2"_s.arg(i + 1).arg(QDir::toNativeSeparators(saved[i]));
        QCOMPARE(Texts(recent->actions()), shown);

        recent->actions().at(3)->trigger(); // tank7
        QCOMPARE(main.session().filePath(), saved[3]);
        QCOMPARE(WallField(main, u"Hw"_s)->text(), u"7"_s);
        // Opening a file moves it to the front, so tank7 goes from fourth place to first. The
        // actions are fetched again because the list has changed.
        QCOMPARE(recent->actions().first()->text(),
                 u"&1 %1"_s.arg(QDir::toNativeSeparators(saved[3])));

        // Kept for the next run of the program.
        RecordingBoxes nextBoxes;
        RecordingFileDialogs nextFiles;
        // The first window is still open here, so the list has to be stored when it changes, not
        // when the window closes.
        const MainWindow next(nextBoxes, nextFiles);
        QCOMPARE(Texts(Menu(next, u"menuRecent"_s)->actions()), Texts(recent->actions()));
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
