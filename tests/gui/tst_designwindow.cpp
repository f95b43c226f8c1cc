// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"
#include "tests/kernel/reportparagraphs.h"
#include "tests/report/reportof.h"

#include "app/projectsession.h"
#include "project/registry.h"
#include "report/projectreport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Drives the reinforcement design through the main window as a user would and checks its results,
// its refusals and how it goes out of date. A Desk holds the main window with recorded message
// boxes, file dialogs and prints; its helpers run the wall, slab and design calculations, and the
// tests then read the project state, the report and the windows. The wall or the slab has to be
// calculated before the design, which refuses to run otherwise. The results are also compared with
// those of marlowen-calc, run as a separate process on a case file and on a saved project.
constexpr char16_t kOutdatedNote[] = u"配筋计算已过期，请重新进行配筋计算";

// The main window with the calculations done as the user does them; the print command hands
// the report it would write to `printed`.
struct Desk
{
    // Members are built in this order and destroyed in reverse, so the boxes, the file dialogs and
    // the print list exist before the main window is given them and are still there while it is
    // destroyed.
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    QList<ReportStore> printed;
    MainWindow main{
        boxes, files, {.exportReport = [this](const ReportStore &report, const ProjectInfo &) {
            printed.append(report);
            return ReportExported();
        }}};
    // The directory is deleted with the Desk, and the project and case files in it go too.
    QTemporaryDir folder;

    // A child widget counts as visible only when its parents are shown, so the isVisible() checks
    // on the note need the main window on screen.
    Desk() { main.show(); }

    const AppState &state() const { return main.state(); }
    QAction *action(const QString &name) const { return main.findChild<QAction *>(name); }

    // Relies on trigger() returning while the window is still open. The search takes direct
    // children only, so a control deeper down is not matched; the result is null when no such
    // window has opened, and callers check for that.
    QWidget *openWindow(const QString &action, const QString &window)
    {
        this->action(action)->trigger();
        return main.findChild<QWidget *>(window, Qt::FindDirectChildrenOnly);
    }

    // The type is chosen before the click, so that the wall is calculated for it.
    void calculateWall(BoundaryType type)
    {
        ChooseType(main, type);
        Click(MainButton(main, u"GoldButton1"_s));
    }

    // Opens the window by the menu, clicks its button and closes it.
    void calculateIn(const QString &action, const QString &window)
    {
        // Closing deletes the window, perhaps only once events are handled. The QPointer turns
        // null at that moment and QTRY_VERIFY runs the event loop until it does, so a later search
        // by the same name cannot find the old window.
        QPointer<QWidget> opened = openWindow(action, window);
        QVERIFY(opened);
        Click(opened->findChild<GoldButton *>(u"GoldButton1"_s));
        opened->close();
        QTRY_VERIFY(opened.isNull());
    }

    void calculateBottomSlab() { calculateIn(u"actionBottomSlab"_s, u"Form3"_s); }
    void calculateDesign() { calculateIn(u"actionDesign"_s, u"Form6"_s); }

    QLabel *note() const { return main.findChild<QLabel *>(u"Label14"_s); }
};

struct Run
{
    // Stays at -1 when the program does not start, does not end in time or crashes, so a
    // comparison with 0 fails.
    int exitCode = -1;
    QString out;
    QString err;
};

// marlowen-calc under the locale the program is made for.
Run RunCalc(const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks the other locale variables and LC_NUMERIC outranks LANG for numbers, so both
    // have to go before LANG can decide.
    env.remove(u"LC_ALL"_s);
    env.remove(u"LC_NUMERIC"_s);
    env.insert(u"LANG"_s, u"zh_CN.UTF-8"_s);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(MARLOWEN_CALC), args);
    Run run;
    // Waits 30 seconds at most. The result is also false when the program could not be started,
    // and then the output strings stay empty.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Returns the full path, or an empty string if the file cannot be opened or takes fewer bytes than
// given. The QFile is closed on return, so the bytes are written out before a caller starts a
// program that reads them.
QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

} // namespace

class TestDesignWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QLocale objects built without a locale use this one, which settles how typed numbers are
        // read, whatever the machine's own settings.
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    void sameRowsAsCommandLine_data()
    {
        QTest::addColumn<bool>("bottomSlab");
        QTest::addColumn<int>("rows");
        // The slab adds 4 rows to the wall's 14. The counts are fixed here because comparing
        // window and program alone would not notice a row that both had lost.
        QTest::newRow("type C wall") << false << 14;
        QTest::newRow("type C wall and bottom slab") << true << 18;
    }

    // With the defaults, the window and marlowen-calc design give the same rows, from a case
    // file and from the project file saved by the window alike.
    void sameRowsAsCommandLine()
    {
        QFETCH(bool, bottomSlab);
        QFETCH(int, rows);
        Desk desk;
        desk.calculateWall(BoundaryType::C);
        if (bottomSlab)
            desk.calculateBottomSlab();
        desk.calculateDesign();
        // The design ran last, so its box is the newest one; the calculations before it may have
        // shown their own.
        const Message shown = desk.boxes.shown.last();
        QCOMPARE(shown.title, u"计算结果"_s);
        const QString report = ReportText(ReportOf(desk.state().project).section(u"design"_s));
        QCOMPARE(TableOf(ReportOf(desk.state().project).section(u"design"_s)).rows.size(), rows);

        const QString project = desk.folder.filePath(u"tank.marlowen"_s);
        // The recorded file dialogs answer with this path, so it is set before save() asks for
        // one.
        desk.files.savePaths = {project};
        QVERIFY(desk.main.session().save());
        // Apart from the wall type the objects give no values, so the program has to fall back on
        // the defaults the windows open with. Without the slab, design is written before wall, so
        // the result must not depend on the order of the keys.
        const QString caseFile =
            WriteFile(desk.folder, u"case.json"_s,
                      bottomSlab ? R"({"wall": {"type": "C"}, "bottom": {}, "design": {}})"_ba
                                 : R"({"design": {}, "wall": {"type": "C"}})"_ba);
        for (const QString &input : {caseFile, project}) {
            // With --show display the program prints the text of the result box; without it,
            // further down, the report section. The two calls also cover both spellings, "--input
            // file" and "--input=file".
            const Run display =
                RunCalc({u"design"_s, u"--input"_s, input, u"--show"_s, u"display"_s});
            QVERIFY2(display.exitCode == 0, qPrintable(display.err));
            QCOMPARE(display.out, shown.text);
            const Run section = RunCalc({u"design"_s, u"--input="_s + input});
            QCOMPARE(section.exitCode, 0);
            QCOMPARE(section.out, report);
        }
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("wallFirst");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Message>("box");
        // Builds the expected box for a refused field. The closing request to check the input is
        // the same in these rows, so they give only what comes before it.
        const auto input = [](const QString &field, const QString &text) {
            return InputError(field, text + u",请检查输入是否有误！"_s);
        };
        // 400 is what the field already holds by default, so only the missing wall and slab
        // results can cause this refusal.
        QTest::newRow("nothing to design")
            << false << u"tw"_s << u"400"_s
            << Message{MessageIcon::Error, u"配筋计算"_s, u"请先进行壁板或底板计算！"_s, {}};
        QTest::newRow("concrete grade") << true << u"Com_Con"_s << u"C31"_s
                                        << input(u"Com_Con"_s, u"混凝土等级应为C20至C65之一"_s);
        // Lower-case letters are refused: a grade has to be typed exactly as it is listed.
        QTest::newRow("reinforcement grade")
            << true << u"Com_rein"_s << u"hrb335"_s
            << input(u"Com_rein"_s, u"钢筋强度等级应为HPB235、HRB335或HRB400"_s);
        // The last two characters are the letter O, not zeros.
        QTest::newRow("wall thickness")
            << true << u"tw"_s << u"4OO"_s << input(u"tw"_s, u"壁板厚度应为数字"_s);
        QTest::newRow("wall cover")
            << true << u"cw"_s << QString() << input(u"cw"_s, u"壁板保护层厚度应为数字"_s);
        QTest::newRow("slab thickness")
            << true << u"tb"_s << u"-"_s << input(u"tb"_s, u"底板厚度应为数字"_s);
        QTest::newRow("slab cover")
            << true << u"cb"_s << u"四十"_s << input(u"cb"_s, u"底板保护层厚度应为数字"_s);
        QTest::newRow("load factor")
            << true << u"gamma"_s << u"γ"_s << input(u"gamma"_s, u"荷载分项系数应为数字"_s);
        QTest::newRow("crack limit")
            << true << u"wlim"_s << u"0.2mm"_s << input(u"wlim"_s, u"裂缝宽度限值应为数字"_s);
        QTest::newRow("negative cover")
            << true << u"cw"_s << u"-5"_s << input(u"cw"_s, u"保护层厚度不应小于15mm"_s);
        QTest::newRow("cover under 15 mm")
            << true << u"cb"_s << u"14.5"_s << input(u"cb"_s, u"保护层厚度不应小于15mm"_s);
        // A double ends near 1.8e308, so 1e400 overflows; it is reported as too large and not as
        // something other than a number.
        QTest::newRow("a number too large")
            << true << u"tw"_s << u"1e400"_s << input(u"tw"_s, u"壁板厚度过大"_s);
        // With the default covers of 30 mm for the wall and 40 mm for the slab, 44 here and 54 in
        // the next row both leave 14 mm beyond the cover.
        QTest::newRow("wall too thin")
            << true << u"tw"_s << u"44"_s << input(u"tw"_s, u"壁板厚度过小"_s);
        QTest::newRow("slab too thin")
            << true << u"tb"_s << u"54"_s << input(u"tb"_s, u"底板厚度过小"_s);
        const QString gamma = u"荷载分项系数应在1.0至2.0之间"_s;
        QTest::newRow("load factor zero")
            << true << u"gamma"_s << u"0"_s << input(u"gamma"_s, gamma);
        QTest::newRow("load factor above 2")
            << true << u"gamma"_s << u"2.01"_s << input(u"gamma"_s, gamma);
        const QString limit = u"裂缝宽度限值应在0至0.4mm之间"_s;
        QTest::newRow("crack limit negative")
            << true << u"wlim"_s << u"-0.2"_s << input(u"wlim"_s, limit);
        // The comma groups digits here: 200 mm.
        QTest::newRow("crack limit typed with a comma")
            << true << u"wlim"_s << u"0,200"_s << input(u"wlim"_s, limit);
    }

    // One box, the field's text selected with the focus on it; nothing computed or stored.
    void refusals()
    {
        QFETCH(bool, wallFirst);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(Message, box);
        Desk desk;
        if (wallFirst)
            desk.calculateWall(BoundaryType::A);
        // The wall calculation may have shown boxes already. Only those after this count are
        // compared, and the list of one proves that the click showed exactly one.
        const qsizetype before = desk.boxes.shown.size();
        QPointer<QWidget> window = desk.openWindow(u"actionDesign"_s, u"Form6"_s);
        QVERIFY(window);
        auto *combo = window->findChild<QComboBox *>(field);
        // The field is either an editable combo, typed into through its line edit, or a plain line
        // edit found by the same name.
        QLineEdit *edit = combo ? combo->lineEdit() : window->findChild<QLineEdit *>(field);
        TypeInto(edit, typed);
        Click(window->findChild<GoldButton *>(u"GoldButton1"_s));

        QCOMPARE(desk.boxes.shown.mid(before), QList<Message>{box});
        // The refusal for want of a wall or slab belongs to no field, so it has no focus or
        // selection to check.
        if (!box.field.isEmpty()) {
            // In an editable combo the focus rests on the combo itself, not on the line edit
            // inside it.
            QCOMPARE(window->focusWidget(), combo ? static_cast<QWidget *>(combo) : edit);
            QCOMPARE(edit->selectedText(), typed);
        }
        QVERIFY(ReportOf(desk.state().project).section(u"design"_s).isEmpty());
        QCOMPARE(desk.state().project.calculated(u"design"), nullptr);
        QVERIFY(!desk.action(u"actionDesign"_s)->isChecked());
        QVERIFY(window->isVisible());
    }

    void outOfDate_data()
    {
        QTest::addColumn<QString>("rerun");
        QTest::newRow("wall") << u"wall"_s;
        QTest::newRow("bottom slab") << u"bottom"_s;
    }

    // A later wall or bottom-slab calculation puts the design out of date: the report leaves it
    // out and the main window says so, also once the project is saved and opened again, until
    // the design runs again.
    void outOfDate()
    {
        QFETCH(QString, rerun);
        Desk desk;
        desk.calculateWall(BoundaryType::C);
        desk.calculateBottomSlab();
        desk.calculateDesign();
        QVERIFY(!ReportOf(desk.state().project).section(u"design"_s).isEmpty());
        QVERIFY(desk.action(u"actionDesign"_s)->isChecked());
        QVERIFY(desk.note()->isHidden());

        if (rerun == u"wall") {
            // The height was 5 by default, so the wall gets a new input here. The slab in the
            // other branch runs again with its inputs untouched, and that alone has to put the
            // design out of date.
            TypeInto(WallField(desk.main, u"Hw"_s), u"4"_s);
            Click(MainButton(desk.main, u"GoldButton1"_s));
        } else {
            desk.calculateBottomSlab();
        }
        // Used twice, after the rerun and after reopening the file, so both states have to match
        // in full: no design result or report section, the name kept in the outdated list, the
        // menu item unchecked and the note shown whole.
        const auto checkOutdated = [&] {
            QVERIFY(ReportOf(desk.state().project).section(u"design"_s).isEmpty());
            QCOMPARE(desk.state().project.calculated(u"design"), nullptr);
            QCOMPARE(desk.state().project.data().outdated, QStringList{u"design"_s});
            QVERIFY(!desk.action(u"actionDesign"_s)->isChecked());
            QLabel *note = desk.note();
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), QString::fromUtf16(kOutdatedNote));
            QCOMPARE(note->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            // Measures the note as a single line, so the check fails if a wider font would cut it.
            const QRect needed = note->fontMetrics().boundingRect(note->text());
            QVERIFY2(note->contentsRect().width() >= needed.width(), "the note is cut");
            QVERIFY(note->parentWidget()->rect().contains(note->geometry()));
        };
        checkOutdated();
        Click(MainButton(desk.main, u"GoldButton4"_s));
        QCOMPARE(desk.printed.size(), 1);
        QVERIFY(!desk.printed.last().joined().contains(u"☆配筋计算结果☆"_s));
        // The wall section is still printed, so only the design has been left out.
        QVERIFY(!desk.printed.last().section(u"wall"_s).isEmpty());

        // Saved and opened again, it is still out of date.
        const QString file = desk.folder.filePath(u"outdated.marlowen"_s);
        desk.files.savePaths = {file};
        QVERIFY(desk.main.session().save());
        desk.main.session().newProject();
        // An empty project has nothing out of date. The note that shows after openFile() therefore
        // comes from the file and is not left over from before.
        QVERIFY(desk.note()->isHidden());
        QVERIFY(desk.main.session().openFile(file));
        checkOutdated();

        desk.calculateDesign();
        QVERIFY(desk.note()->isHidden());
        QVERIFY(desk.state().project.data().outdated.isEmpty());
        QVERIFY(desk.action(u"actionDesign"_s)->isChecked());
        // Runs the design directly on the project's present inputs and results. The window's
        // report has to equal this one, which it would not if it still rested on the earlier wall
        // or slab.
        const CalcOutcome expected =
            RunCalculation(*FindCalculation(u"design"), desk.state().project.texts(u"design"),
                           desk.state().project.data().calculated);
        QCOMPARE(ReportOf(desk.state().project).section(u"design"_s), expected.report);
        Click(MainButton(desk.main, u"GoldButton4"_s));
        QCOMPARE(desk.printed.last().section(u"design"_s), expected.report);
    }
};

QTEST_MAIN(TestDesignWindow)
#include "tst_designwindow.moc"
