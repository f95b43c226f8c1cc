// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/projectsession.h"
#include "project/projectfile.h"
#include "report/projectreport.h"
#include "tests/report/reportof.h"
#include "ui/formkit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// The main window with its seams, shown, and a folder for the files.
struct Desk
{
    // The members are built in this order and destroyed in reverse: main is made from boxes and
    // files and goes before them, and the folder with its files is removed last.
    QTemporaryDir folder;
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    MainWindow main{boxes, files};

    Desk() { main.show(); }

    // Forms the name without creating anything, so a test can also name a file that is not there.
    QString path(const QString &name) const { return folder.filePath(name); }
    const Project &project() const { return main.state().project; }
    // The command has done its work when this returns, so the answers and file names for the
    // dialogs it opens must be set beforehand.
    void trigger(const QString &action) { main.findChild<QAction *>(action)->trigger(); }

    // Opens the calculation window of a main button.
    QWidget *openWindow(const QString &button, const QString &form)
    {
        Click(MainButton(main, button));
        // Looks among the direct children of the main window and gives null when none has that
        // name. The forms reuse button names such as GoldButton1, so tests look for a form's
        // buttons from the returned window and not from main.
        return main.findChild<QWidget *>(form, Qt::FindDirectChildrenOnly);
    }
};

// Closes a window and waits until it is gone, so that it is not found again.
void CloseWindow(QWidget *window)
{
    // QPointer turns null when the window is destroyed. QTRY_VERIFY goes on handling events
    // meanwhile, which a deletion put off to the event loop needs.
    QPointer<QWidget> alive(window);
    window->close();
    QTRY_VERIFY(alive.isNull());
}

// A project file with one text of the wall changed from the default.
QString WriteProject(const QString &path, const QString &hw)
{
    // Starts from a new project, so the file differs from the defaults in Hw alone.
    ProjectData data = NewProjectData();
    data.texts[u"wall"_s][u"Hw"_s] = hw;
    // QVERIFY leaves its function with a bare return, which a function returning QString cannot
    // have; the lambda gives it a void one. A failed write is recorded as a test failure, and the
    // path is still returned.
    [&] { QVERIFY(WriteProjectFile(path, data)); }();
    return path;
}

QColor CaptionColor(const MainWindow &main, const QString &button)
{
    return MainButton(main, button)->captionColor();
}

// The buttons for the wall, the bottom slab, the flotation and the crack calculation, whose
// captions turn red once there is a result. GoldButton4 and GoldButton6 are left out because they
// print and show the about box.
const QStringList kCalcButtons = {u"GoldButton1"_s, u"GoldButton2"_s, u"GoldButton3"_s,
                                  u"GoldButton5"_s};

} // namespace

// Checks that a project survives its way through files: saving, opening, dropping, and the
// question about unsaved changes. The tests work on a Desk of their own and go mostly through the
// menu commands, then compare the places that must agree: the project's data, the fields and
// captions on screen, the report, and the file name held by the session.
class TestProjectFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    // Saved, replaced by a new project and opened again, a project shows every text, the edge
    // condition with its drawing and the red captions, and its report is the same, also where
    // the texts were changed after calculating.
    void saveNewReopen()
    {
        Desk desk;
        MainWindow &main = desk.main;
        // Not the default A, so that the drawing and its place differ between the saved project
        // and the new one.
        ChooseType(main, BoundaryType::C);
        TypeInto(WallField(main, u"Hw"_s), u"4.5"_s);
        Click(MainButton(main, u"GoldButton1"_s));
        // Changed after calculating: from here on the wall's texts differ from those of its run.
        // The file has to carry both, one set for the fields and one for the report.
        TypeInto(WallField(main, u"Lx"_s), u"６.６"_s);
        TypeInto(WallField(main, u"JD"_s), u"三十"_s);

        QWidget *bottom = desk.openWindow(u"GoldButton2"_s, u"Form3"_s);
        TypeInto(bottom->findChild<QLineEdit *>(u"La"_s), u"9.5"_s);
        Click(bottom->findChild<GoldButton *>(u"GoldButton1"_s));
        TypeInto(bottom->findChild<QLineEdit *>(u"Q"_s), u"1,5"_s);
        CloseWindow(bottom);

        QWidget *crack = desk.openWindow(u"GoldButton5"_s, u"Form4"_s);
        crack->findChild<QComboBox *>(u"Com_rein"_s)->setCurrentIndex(2);
        // The combo box is editable, so its text is typed into the line edit and need not come
        // from the list.
        TypeInto(crack->findChild<QComboBox *>(u"D_steel"_s)->lineEdit(), u"8/10"_s);
        Click(crack->findChild<GoldButton *>(u"GoldButton1"_s));
        CloseWindow(crack);

        QWidget *flotation = desk.openWindow(u"GoldButton3"_s, u"Form5"_s);
        Click(flotation->findChild<GoldButton *>(u"GoldButton1"_s));
        TypeInto(flotation->findChild<QLineEdit *>(u"Gb5"_s), QString());
        CloseWindow(flotation);
        QCOMPARE(desk.boxes.shown.size(), 4); // the four results

        // A copy, taken before the project is emptied, as is the report below; the reopened
        // project is compared with both.
        const ProjectData typed = desk.project().data();
        QCOMPARE(typed.calculated.size(), 4);
        const ReportStore report = ReportOf(main.state().project);
        const QString file = desk.path(u"tank.marlowen"_s);
        // The project has no file yet, so saving asks for a name and takes this one.
        desk.files.savePaths = {file};
        desk.trigger(u"actionSave"_s);
        QVERIFY(!desk.project().isModified());
        QCOMPARE(desk.main.session().filePath(), file);

        desk.trigger(u"actionNew"_s);
        QCOMPARE(desk.project().data(), NewProjectData());
        QCOMPARE(WallField(main, u"Lx"_s)->text(), u"6.6"_s);
        // The drawing's number is 106 plus the type: 107 for A here, 109 for C after reopening.
        // Its place moves too, from 360 here to 300 for C.
        QCOMPARE(PanelDrawing(main)->drawing(), 107);
        QCOMPARE(PanelDrawing(main)->y(), Px(360));
        for (const QString &button : kCalcButtons)
            QCOMPARE(CaptionColor(main, button), QColor(Qt::black));
        QVERIFY(ReportOf(main.state().project).isEmpty());
        QVERIFY(main.session().filePath().isEmpty());

        desk.files.openPaths = {file};
        desk.trigger(u"actionOpen"_s);
        // Nothing was asked, because the project had been saved before 新建, and the four boxes are
        // still those from the calculations: reopening brings the results back without showing
        // them again.
        QCOMPARE(desk.boxes.asked.size(), 0);
        QCOMPARE(desk.boxes.shown.size(), 4);
        QCOMPARE(desk.project().data(), typed);
        QVERIFY(!desk.project().isModified());
        QCOMPARE(WallField(main, u"Lx"_s)->text(), u"６.６"_s);
        QCOMPARE(WallField(main, u"JD"_s)->text(), u"三十"_s);
        QCOMPARE(PanelDrawing(main)->drawing(), 109);
        QCOMPARE(PanelDrawing(main)->y(), Px(300));
        for (const QString &button : kCalcButtons)
            QCOMPARE(CaptionColor(main, button), QColor(255, 0, 0));
        // The report follows the texts of the runs and not those in the fields: Lx and JD were
        // changed after the wall was calculated, yet the sections equal the earlier ones.
        QCOMPARE(ReportOf(main.state().project).sections(), report.sections());
        QCOMPARE(report.sections().size(), 4);

        // A calculation window opened after loading has to fill itself from the project, here with
        // the text typed after the slab's run.
        QWidget *reopened = desk.openWindow(u"GoldButton2"_s, u"Form3"_s);
        QCOMPARE(reopened->findChild<QLineEdit *>(u"Q"_s)->text(), u"1,5"_s);
        CloseWindow(reopened);
    }

    // A wall and a bottom slab calculated by plate theory from their range boxes: the reopened
    // project keeps that choice and prints the same report.
    void plateRunsReopen()
    {
        Desk desk;
        MainWindow &main = desk.main;
        TypeInto(WallField(main, u"Lx"_s), u"20"_s);
        TypeInto(WallField(main, u"Ly"_s), u"5"_s);
        // One answer for each range box, the wall's first and then the slab's; 0 picks plate
        // theory.
        desk.boxes.answers = {0, 0};
        Click(MainButton(main, u"GoldButton1"_s));
        QWidget *bottom = desk.openWindow(u"GoldButton2"_s, u"Form3"_s);
        TypeInto(bottom->findChild<QLineEdit *>(u"La"_s), u"6"_s);
        TypeInto(bottom->findChild<QLineEdit *>(u"Lb"_s), u"20"_s);
        Click(bottom->findChild<GoldButton *>(u"GoldButton1"_s));
        CloseWindow(bottom);
        // Both boxes must have come up, or the choice of method that this test follows through the
        // file was not made.
        QCOMPARE(desk.boxes.asked.size(), 2);
        const ReportStore report = ReportOf(main.state().project);
        QCOMPARE(report.sections().size(), 2);
        for (const QString &calculation : {u"wall"_s, u"bottom"_s})
            QVERIFY(ReportText(report.section(calculation)).contains(u"板理论（Ritz法）"_s));

        const QString file = desk.path(u"long tank.marlowen"_s);
        desk.files.savePaths = {file};
        desk.trigger(u"actionSave"_s);
        desk.trigger(u"actionNew"_s);
        desk.files.openPaths = {file};
        desk.trigger(u"actionOpen"_s);
        // Equal sections need the plate method back for both runs; the wall's 5/20 = 0.25 is
        // outside the range of the tables.
        QCOMPARE(ReportOf(main.state().project).sections(), report.sections());
        for (const QString &calculation : {u"wall"_s, u"bottom"_s})
            QCOMPARE(desk.project().calculated(calculation)->texts.value(u"method"_s), u"plate"_s);
        QCOMPARE(CaptionColor(main, u"GoldButton1"_s), QColor(255, 0, 0));
    }

    // The example of the repository opens with its report, as the user would open it.
    void exampleOpens()
    {
        Desk desk;
        // The folder is a string macro, joined to the file name at compile time.
        const QString file = QStringLiteral(MARLOWEN_EXAMPLES_DIR "/water-tank.marlowen");
        // Read apart from the window, so that most expectations follow the file itself when the
        // example is changed; the project name below is written out.
        const auto read = ReadProjectFile(file);
        QVERIFY(read);
        const ProjectData &data = *read;
        desk.files.openPaths = {file};
        desk.trigger(u"actionOpen"_s);

        // A box here would mean that the file could not be read or that one of its runs was
        // refused.
        QCOMPARE(desk.boxes.shown, QList<Message>());
        QCOMPARE(desk.project().data(), data);
        QCOMPARE(desk.project().info().name, u"某污水处理厂调节池"_s);
        QCOMPARE(PanelDrawing(desk.main)->drawing(), 106 + int(data.boundaryType));
        // The window's report is compared with one calculated straight from the file's data.
        QCOMPARE(ReportOf(desk.main.state().project).sections(),
                 RunCalculated(data).store.sections());
        for (const QString &button : kCalcButtons)
            QCOMPARE(CaptionColor(desk.main, button), QColor(255, 0, 0));
    }

    // A calculation that the report held but that its texts no longer pass is left out, and one
    // box says which and why.
    void refusedRunLeftOut()
    {
        Desk desk;
        ProjectData data = NewProjectData();
        data.texts[u"wall"_s][u"Lx"_s] = u"abc"_s;
        // Put together by hand: the text abc is recorded as calculated, which a click cannot bring
        // about, since a refused calculation is not stored. The wall comes first, and first()
        // below relies on that.
        data.calculated = {CurrentRun(data, u"wall"_s), CurrentRun(data, u"bottom"_s)};
        const QString file = desk.path(u"refused.marlowen"_s);
        QVERIFY(WriteProjectFile(file, data));
        // Running the same texts here gives the messages that the box has to pass on, so no
        // wording is copied into the test.
        const QList<Message> refusal =
            RunCalculation(*FindCalculation(u"wall"), data.calculated.first().texts).refusal;
        QVERIFY(!refusal.isEmpty());

        QVERIFY(desk.main.session().openFile(file));
        // One box, naming the wall alone; the bottom slab passes and is not mentioned.
        QCOMPARE(desk.boxes.shown, QList<Message>{RefusedRunsBox({{u"wall"_s, refusal}})});
        QCOMPARE(desk.project().calculated(u"wall"), nullptr);
        QVERIFY(desk.project().calculated(u"bottom"));
        // The run is dropped, but the text that spoiled it stays in the field for correcting.
        QCOMPARE(WallField(desk.main, u"Lx"_s)->text(), u"abc"_s);
        QCOMPARE(CaptionColor(desk.main, u"GoldButton1"_s), QColor(Qt::black));
        QCOMPARE(CaptionColor(desk.main, u"GoldButton2"_s), QColor(255, 0, 0));
        QVERIFY(ReportOf(desk.main.state().project).section(u"wall"_s).isEmpty());
        QVERIFY(!ReportOf(desk.main.state().project).section(u"bottom"_s).isEmpty());
        // The project no longer holds what its file holds.
        QVERIFY(desk.project().isModified());
    }

    void badFileLeavesProjectUntouched_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // none: no such file
        QTest::newRow("not JSON") << QByteArray("{\"format\": ");
        QTest::newRow("another program's JSON") << QByteArray("{\"format\": \"other\"}");
        QTest::newRow("newer version")
            << QByteArray("{\"format\": \"marlowen-project\", \"version\": 99}");
        // Empty bytes tell the test to write no file at all.
        QTest::newRow("no such file") << QByteArray();
    }

    void badFileLeavesProjectUntouched()
    {
        QFETCH(QByteArray, bytes);
        Desk desk;
        // Gives the project something to lose. It also makes it modified, so opening asks first
        // and needs the answer queued below.
        TypeInto(WallField(desk.main, u"Hw"_s), u"4"_s);
        const ProjectData before = desk.project().data();
        const QString file = desk.path(u"bad.marlowen"_s);
        if (!bytes.isEmpty()) {
            // Closed at the end of this block, which writes out the bytes before the file is read.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        // Reading the file directly supplies the fault that the box is expected to show.
        const auto read = ReadProjectFile(file);
        QVERIFY(!read);

        desk.boxes.answers = {1}; // 不保存
        desk.files.openPaths = {file};
        desk.trigger(u"actionOpen"_s);
        QCOMPARE(desk.boxes.shown,
                 (QList<Message>{{MessageIcon::Error, u"打开工程失败"_s, read.fault(), {}}}));
        QVERIFY(desk.boxes.shown.first().text.contains(u"bad.marlowen"_s));
        QCOMPARE(desk.project().data(), before);
        // 不保存 agreed to replace the project, but the opening failed and replaced nothing, so the
        // changes still count as unsaved.
        QVERIFY(desk.project().isModified());
        QCOMPARE(WallField(desk.main, u"Hw"_s)->text(), u"4"_s);
        QVERIFY(desk.main.session().filePath().isEmpty());
    }

    // 新建, 打开 and closing with unsaved changes ask first: 保存 saves and goes on, 不保存 goes
    // on, 取消 leaves everything as it was.
    void unsavedChangesQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        // Three commands with three answers make nine rows; the number is the index in 保存, 不保存,
        // 取消.
        for (const QString &command : {u"new"_s, u"open"_s, u"close"_s}) {
            QTest::addRow("%s, save", qPrintable(command)) << command << 0;
            QTest::addRow("%s, don't save", qPrintable(command)) << command << 1;
            QTest::addRow("%s, cancel", qPrintable(command)) << command << 2;
        }
    }

    void unsavedChangesQuestion()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        Desk desk;
        const QString saved = desk.path(u"saved.marlowen"_s);
        // Three values of Hw tell the projects apart: 4 is typed, 3 is in the other file, and 5 is
        // the default of a new project.
        const QString other = WriteProject(desk.path(u"other.marlowen"_s), u"3"_s);
        TypeInto(WallField(desk.main, u"Hw"_s), u"4"_s);
        desk.boxes.answers = {answer};
        // Both names are set for all rows, needed or not; the count of requests at the end shows
        // which dialogs really opened.
        desk.files.savePaths = {saved};
        desk.files.openPaths = {other};
        bool closed = false;
        if (command == u"new")
            desk.trigger(u"actionNew"_s);
        else if (command == u"open")
            desk.trigger(u"actionOpen"_s);
        else
            closed = desk.main.close();

        QCOMPARE(desk.boxes.asked.size(), 1);
        QCOMPARE(desk.boxes.asked.first().title, u"保存工程"_s);
        QCOMPARE(desk.boxes.asked.first().text, u"工程“无标题”已修改，是否保存修改？"_s);
        QCOMPARE(desk.boxes.offers.first(), (QStringList{u"保存"_s, u"不保存"_s, u"取消"_s}));
        QCOMPARE(desk.boxes.shown, QList<Message>());

        QCOMPARE(QFileInfo::exists(saved), answer == 0);
        if (answer == 0) {
            const auto read = ReadProjectFile(saved);
            QCOMPARE(read->texts[u"wall"_s][u"Hw"_s], u"4"_s);
        }
        const bool goesOn = answer != 2;
        // Cancelling keeps the typed 4, 新建 brings the default 5, and 打开 brings the 3 of the other
        // file.
        const QString hw = !goesOn ? u"4"_s : command == u"new" ? u"5"_s : u"3"_s;
        if (command == u"close") {
            // close() returns whether the window agreed to close, so cancelling has to give false
            // and leave it visible.
            QCOMPARE(closed, goesOn);
            QCOMPARE(desk.main.isVisible(), !goesOn);
        } else {
            QCOMPARE(WallField(desk.main, u"Hw"_s)->text(), hw);
        }
        // Not saved and not replaced: the changes are still there.
        QCOMPARE(desk.project().isModified(), answer == 2 || (answer == 1 && command == u"close"));
        // Cancelled before the dialog.
        QCOMPARE(desk.files.requests.size(), int(command == u"open" && goesOn) + int(answer == 0));
    }

    // A project that could not be saved stays modified, and a box names the file and the reason.
    void saveFailureKeepsProjectModified()
    {
        Desk desk;
        TypeInto(WallField(desk.main, u"Hw"_s), u"4"_s);
        // The folder does not exist, so the file cannot be created in it.
        const QString file = desk.path(u"no such folder/tank.marlowen"_s);
        desk.files.savePaths = {file};
        desk.trigger(u"actionSave"_s);

        QCOMPARE(desk.boxes.shown.size(), 1);
        const Message &box = desk.boxes.shown.first();
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.title, u"保存工程失败"_s);
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(file)), qPrintable(box.text));
        QVERIFY2(box.text.contains(u"No such file or directory"_s), qPrintable(box.text));
        QVERIFY(desk.project().isModified());
        QVERIFY(desk.main.isWindowModified());
        // A failed save must not leave its name behind: the project still has no file.
        QVERIFY(desk.main.session().filePath().isEmpty());
        QVERIFY(!QFileInfo::exists(file));
    }

    // A file dropped on the window, or on one of its text boxes, opens; anything else is not
    // taken.
    void dropOpensFile_data()
    {
        QTest::addColumn<QString>("target"); // empty: the window itself
        QTest::newRow("window") << QString();
        QTest::newRow("text box") << u"Ly"_s;
    }

    void dropOpensFile()
    {
        QFETCH(QString, target);
        Desk desk;
        // The cast gives both branches a common type; pointers to MainWindow and QLineEdit do not
        // convert to each other.
        QWidget *on =
            target.isEmpty() ? static_cast<QWidget *>(&desk.main) : WallField(desk.main, target);
        const QString file = WriteProject(desk.path(u"dropped.marlowen"_s), u"3.5"_s);
        // A drag that carries text but no URL, which the window has to turn down.
        QMimeData text;
        text.setText(u"3.5"_s);
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(&desk.main, &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        // The events are sent straight to the target, the enter before the drop as in a real drag.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(on, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(on, &drop);
        QVERIFY(drop.isAccepted());
        // Polled, so the opening may also come after the drop event has been answered.
        QTRY_COMPARE(desk.main.session().filePath(), file);
        QCOMPARE(WallField(desk.main, u"Hw"_s)->text(), u"3.5"_s);
        // In the text box row, a field that had taken the drop as text would no longer read 9.8.
        QCOMPARE(WallField(desk.main, u"Ly"_s)->text(), u"9.8"_s);
        QCOMPARE(desk.boxes.shown, QList<Message>());
    }
};

QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
