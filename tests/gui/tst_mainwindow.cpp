// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"
#include "tests/report/reportof.h"

#include "document/exportreport.h"
#include "wall/wallcalc.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

// Drives a real main window through Qt Test: types into the wall fields, clicks the buttons and
// compares the outcome with the project, the report and the recorded boxes. A test first builds
// RecordingBoxes and RecordingFileDialogs and hands them to MainWindow, so questions are answered
// from code; answers are queued before the click that asks, and the messages are read afterwards.
// Calculated results are mostly checked against CalcWall run on the same texts, with a few report
// lines written out in full. A slot ending in _data supplies the rows of the test it is named
// after.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test. The default locale has to stand before a
    // window is built, because widgets and QLocale objects made later take it over.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    void opensWithWallDefaults_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // The fields are compared as text, so 19.1 and 6.6 must appear digit for digit. With these
        // spans Ly/Lx is 9.8/6.6 = 1.48, inside the 0.30 to 2.00 of type A, which lets other tests
        // calculate from the opening texts without meeting the range box.
        QTest::newRow("JD") << u"JD"_s << u"30"_s;
        QTest::newRow("ZD") << u"ZD"_s << u"18"_s;
        QTest::newRow("ZD1") << u"ZD1"_s << u"19.1"_s;
        QTest::newRow("Q") << u"Q"_s << u"10"_s;
        QTest::newRow("H1") << u"H1"_s << u"1"_s;
        QTest::newRow("H2") << u"H2"_s << u"5"_s;
        QTest::newRow("Hw") << u"Hw"_s << u"5"_s;
        QTest::newRow("Lx") << u"Lx"_s << u"6.6"_s;
        QTest::newRow("Ly") << u"Ly"_s << u"9.8"_s;
    }

    void opensWithWallDefaults()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        // Not shown and const: the opening state must come from the constructor alone.
        const MainWindow main(boxes, files);
        QCOMPARE(WallField(main, field)->text(), text);
        QCOMPARE(WallField(main, field)->alignment(), Qt::AlignCenter);
        QCOMPARE(main.state().project.boundaryType(), BoundaryType::A);
        // Defaults in the fields are not a result; the report stays empty until a calculation has
        // run.
        QVERIFY(ReportOf(main.state().project).isEmpty());
    }

    // Typed into the main window, a text goes into the project at once, as typed.
    void wallTextsReachProject_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // None of the four is a plain ASCII number: a fullwidth 3 before an ordinary 0, a decimal
        // comma, nothing at all, and words. Typing must neither convert nor refuse them.
        QTest::newRow("JD fullwidth") << u"JD"_s << u"３0"_s;
        QTest::newRow("Lx comma") << u"Lx"_s << u"6,6"_s;
        QTest::newRow("Ly empty") << u"Ly"_s << u""_s;
        QTest::newRow("Hw words") << u"Hw"_s << u"五米"_s;
    }

    void wallTextsReachProject()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        // Guards the checks at the end: the modified state must come from the typing, not from the
        // way the window opened.
        QVERIFY(!main.state().project.isModified());
        TypeInto(WallField(main, field), typed);
        QCOMPARE(main.state().project.text(u"wall", field), typed);
        QVERIFY(main.state().project.isModified());
        QVERIFY(main.isWindowModified());
    }

    void refusedWallInputs_data()
    {
        QTest::addColumn<QStringList>("typed"); // field=text
        QTest::addColumn<QStringList>("refusedFields");
        // The expected list is also the order of the boxes: ZD comes before JD although JD is
        // typed first. Ly and Hw get no box here although both are empty, while a later row, with
        // the other seven fields good, expects them to be refused.
        QTest::newRow("all nine empty")
            << QStringList{u"JD="_s, u"ZD="_s, u"ZD1="_s, u"Q="_s, u"H1="_s,
                           u"H2="_s, u"Hw="_s, u"Lx="_s,  u"Ly="_s}
            << QStringList{u"ZD"_s, u"JD"_s, u"ZD1"_s, u"Q"_s, u"H1"_s, u"H2"_s, u"Lx"_s};
        QTest::newRow("all nine words")
            << QStringList{u"JD=a"_s, u"ZD=b"_s, u"ZD1=c"_s, u"Q=d"_s, u"H1=e"_s,
                           u"H2=f"_s, u"Hw=g"_s, u"Lx=h1"_s, u"Ly=i"_s}
            << QStringList{u"ZD"_s, u"JD"_s, u"ZD1"_s, u"Q"_s, u"H1"_s, u"H2"_s, u"Lx"_s};
        QTest::newRow("Ly and Hw")
            << QStringList{u"Ly=9,8x"_s, u"Hw=five"_s} << QStringList{u"Ly"_s, u"Hw"_s};
        // Letters that look like digits: a capital O in 3O and a small L in l8.
        QTest::newRow("unit weight before friction angle")
            << QStringList{u"JD=3O"_s, u"ZD=l8"_s} << QStringList{u"ZD"_s, u"JD"_s};
        // The default Ly is 9.8, so an Hw of 9.81 exceeds it by 0.01.
        QTest::newRow("water above the wall") << QStringList{u"Hw=9.81"_s} << QStringList{u"Hw"_s};
        // Well formed, but a double ends near 1.8e308, so 1e400 overflows and has to be refused
        // like a text that is no number.
        QTest::newRow("a number too large") << QStringList{u"Q=1e400"_s} << QStringList{u"Q"_s};
    }

    void refusedWallInputs()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, refusedFields);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        // The focus is checked further down, so the window has to be up before the typing starts.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        for (const QString &entry : typed) {
            // split keeps empty parts: JD= gives JD and an empty text, so parts[1] exists for the
            // rows that clear a field.
            const QStringList parts = entry.split(u'=');
            TypeInto(WallField(main, parts[0]), parts[1]);
        }
        Click(MainButton(main, u"GoldButton1"_s));

        QStringList shownFields;
        for (const Message &box : boxes.shown) {
            // Gathers the fields in the order their boxes came, so the comparison after the loop
            // checks order and number as well as names.
            shownFields << box.field;
            QCOMPARE(box.title, u"输入错误"_s);
            QCOMPARE(box.icon, MessageIcon::Error);
        }
        QCOMPARE(shownFields, refusedFields);
        QLineEdit *last = WallField(main, refusedFields.last());
        // When several fields are refused, the focus ends in the one named last, with its whole
        // text selected so that typing replaces it.
        QCOMPARE(main.focusWidget(), last);
        QCOMPARE(last->selectedText(), last->text());
        // QLineEdit gives -1 as the start when nothing is selected, which is the case for an
        // emptied field; otherwise the selection has to begin at 0.
        QCOMPARE(last->selectionStart(), last->text().isEmpty() ? -1 : 0);
        QVERIFY(ReportOf(main.state().project).isEmpty());
        QCOMPARE(MainButton(main, u"GoldButton1"_s)->captionColor(), QColor(Qt::black));
    }

    void wallCalculationOfEachType_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::newRow("A") << BoundaryType::A;
        QTest::newRow("B") << BoundaryType::B;
        QTest::newRow("C") << BoundaryType::C;
    }

    void wallCalculationOfEachType()
    {
        QFETCH(BoundaryType, type);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        ChooseType(main, type);
        TypeInto(WallField(main, u"Hw"_s), u"4.5"_s);
        // Starts as true so that the test also fails if onShow is not called. The callback turns
        // it false when the report is still empty while the box is up.
        bool storedWhenShown = true;
        boxes.onShow = [&](const Message &) {
            storedWhenShown = !ReportOf(main.state().project).isEmpty();
        };
        Click(MainButton(main, u"GoldButton1"_s));

        // WallInputs brings its own defaults and Hw alone is changed, as in the window. The
        // comparison below thus also requires those defaults to agree with the texts the window
        // opens with.
        WallInputs typed;
        typed.Hw = u"4.5"_s;
        const CalcOutcome expected = CalcWall(type, typed);
        QVERIFY(expected.accepted());
        // Comparing the whole list requires exactly one box, with the calculated message in it.
        QCOMPARE(boxes.shown, QList<Message>{expected.result});
        QCOMPARE(boxes.shown.first().icon, MessageIcon::Information);
        QCOMPARE(boxes.shown.first().title, u"计算结果"_s);
        QVERIFY2(!storedWhenShown, "the wall section is stored after its box is closed");
        QCOMPARE(ReportOf(main.state().project).section(u"wall"), expected.report);
        GoldButton *button = MainButton(main, u"GoldButton1"_s);
        QCOMPARE(button->captionColor(), QColor(255, 0, 0));
        QVERIFY(ShowsRed(button));

        // A later refusal leaves the caption red and the section as it was.
        TypeInto(WallField(main, u"Q"_s), u"q"_s);
        Click(button);
        QCOMPARE(button->captionColor(), QColor(255, 0, 0));
        QCOMPARE(ReportOf(main.state().project).section(u"wall"_s), expected.report);
    }

    // The report and the windows disagree: the status bar names the calculation until it runs
    // again or its texts are typed back. Typing back also clears the window's modified mark.
    void staleReportNote()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        const auto *note = main.findChild<QLabel *>(u"StaleNote"_s);
        QVERIFY(note);
        QLineEdit *lx = WallField(main, u"Lx"_s);
        // Taken from the field instead of written out, because the mark and the note are to go
        // away when the same text is back.
        const QString typed = lx->text();

        // First without a calculation: the modified mark has to follow what the project holds, not
        // the mere fact that something was typed.
        TypeInto(lx, u"7"_s);
        QVERIFY(main.isWindowModified());
        TypeInto(lx, typed);
        QVERIFY(!main.isWindowModified());

        Click(MainButton(main, u"GoldButton1"_s));
        QCOMPARE(note->text(), QString());
        TypeInto(lx, u"7"_s);
        QCOMPARE(note->text(), u"计算书中的壁板计算与当前输入不一致，请重新计算"_s);
        TypeInto(lx, typed);
        QCOMPARE(note->text(), QString());
        // The second way to clear the note is to calculate with the new text. 9.8/7 = 1.4 stays in
        // range, so the run goes through without a question.
        TypeInto(lx, u"7"_s);
        Click(MainButton(main, u"GoldButton1"_s));
        QCOMPARE(note->text(), QString());
        // The label stays in place while it is empty: it is blanked, not hidden.
        QVERIFY(note->isVisible());
    }

    void sideRatioOutOfRange_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<QString>("lx");
        QTest::addColumn<QString>("ly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("offered"); // the box's second answer: by plate theory
        const QString a = u"您所选择的板的类型(Ly/Lx)应在0.30→2.00范围内，请重新输入！"_s;
        const QString c = u"您所选择的板的类型(Ly/Lx)应在0.50→1.00范围内，请重新输入！"_s;
        // 2.00001/1 lies just above the limit of 2.00; in the next row 2.9/10 = 0.29 lies just
        // below 0.30.
        QTest::newRow("A above 2") << BoundaryType::A << u"1"_s << u"2.00001"_s << a << true;
        QTest::newRow("A below 0.3") << BoundaryType::A << u"10"_s << u"2.9"_s << a << true;
        // With Lx at 0 there is no Ly/Lx to work with, and the box is expected without the second
        // answer.
        QTest::newRow("A zero span") << BoundaryType::A << u"0"_s << u"5"_s << a << false;
        // These are the default spans exchanged; unexchanged they pass for type C in
        // wallCalculationOfEachType.
        QTest::newRow("C spans swapped") << BoundaryType::C << u"9.8"_s << u"6.6"_s << c << true;
        // 5/5001 is about 0.001, too far out for plate theory as well, so the plain box is
        // expected.
        QTest::newRow("A beyond the plate too")
            << BoundaryType::A << u"5001"_s << u"5"_s << a << false;
    }

    // The range box keeps its text; answered with 确定 (or closed) nothing is calculated.
    void sideRatioOutOfRange()
    {
        QFETCH(BoundaryType, type);
        QFETCH(QString, lx);
        QFETCH(QString, ly);
        QFETCH(QString, text);
        QFETCH(bool, offered);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        ChooseType(main, type);
        TypeInto(WallField(main, u"Lx"_s), lx);
        TypeInto(WallField(main, u"Ly"_s), ly);
        Click(MainButton(main, u"GoldButton1"_s));

        // The same message is expected either way; offered decides whether it arrives in asked,
        // with two answers, or in shown, with nothing to choose.
        const QList<Message> box{{MessageIcon::Error, u"超出范围"_s, text, {}}};
        QCOMPARE(boxes.shown, offered ? QList<Message>() : box);
        QCOMPARE(boxes.asked, offered ? box : QList<Message>());
        if (offered) {
            QCOMPARE(boxes.offers.first(), (QStringList{u"按板理论计算"_s, u"确定"_s}));
            // Index 1 is 确定, so pressing Return does not start a plate calculation by accident.
            QCOMPARE(boxes.defaults.first(), 1);
        }
        QVERIFY(ReportOf(main.state().project).isEmpty());
        QCOMPARE(MainButton(main, u"GoldButton1"_s)->captionColor(), QColor(Qt::black));
        // The text that led to the box stays in the field for the user to correct.
        QCOMPARE(WallField(main, u"Lx"_s)->text(), lx);
    }

    // The long wall's range box answered 按板理论计算: the section by plate theory is shown,
    // then kept with its method; the window's texts stay the tables' for the next calculation.
    void plateFromRangeBox_data()
    {
        QTest::addColumn<QString>("line"); // of the report's wall section
        // The rows belong to Lx 20 and Ly 5: the shorter span is 5, and 0.05 of it is the 0.250 m
        // in this line.
        QTest::newRow("method") << u"板理论（Ritz法）：左、右、下边固支，上边自由（CCCF），"
                                   "μ=1/6，级数783项；M0xz取侧边上距顶边0.05Lmin=0.250m处的Mx"_s;
        QTest::newRow("heading replaced") << u"按板理论计算结果如下："_s;
        QTest::newRow("M0xz near the corner") << u"MU0Gxz1=-0.02681×1,333.33=-35.747KN-m"_s;
        // Small coefficients keep four significant digits: 0.0004132 × 1,333.33 = 0.551. Cut to
        // four decimals the factor would read 0.0004, and the printed product would no longer
        // follow from it.
        QTest::newRow("four significant digits") << u"MDx1=0.0004132×1,333.33=0.551KN-m"_s;
        QTest::newRow("water") << u"MU0Dy水=-0.009250×20,000.00=-185.000KN-m"_s;
    }

    void plateFromRangeBox()
    {
        QFETCH(QString, line);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        // 5/20 = 0.25 is below the 0.30 of type A, which brings up the range box.
        TypeInto(WallField(main, u"Lx"_s), u"20"_s);
        TypeInto(WallField(main, u"Ly"_s), u"5"_s);
        // Index 0 is 按板理论计算. It has to be queued before the click, since the box is answered
        // during it.
        boxes.answers = {0};
        Click(MainButton(main, u"GoldButton1"_s));

        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked.first().title, u"超出范围"_s);
        // The same spans as typed above, worked out directly by the plate method; the type is A
        // because the window opens with it.
        WallInputs typed;
        typed.Lx = u"20"_s;
        typed.Ly = u"5"_s;
        const CalcOutcome expected = CalcWall(BoundaryType::A, typed, CoefficientMethod::Plate);
        QCOMPARE(boxes.shown, QList<Message>{expected.result});
        const ReportLines section = ReportOf(main.state().project).section(u"wall");
        QCOMPARE(section, expected.report);
        // Splitting into lines makes the row match a whole line of the report, not a piece of one.
        QVERIFY(ReportText(section).split(u"\r\n"_s).contains(line));
        // The method is kept among the texts of the run, so the choice is saved along with them;
        // plateRunsReopen checks it after reopening.
        QCOMPARE(main.state().project.calculated(u"wall")->texts.value(u"method"_s), u"plate"_s);
        QCOMPARE(MainButton(main, u"GoldButton1"_s)->captionColor(), QColor(255, 0, 0));

        // The next calculation asks again.
        Click(MainButton(main, u"GoldButton1"_s));
        QCOMPARE(boxes.asked.size(), 2);
        // The inputs are unchanged, so the section must still be the plate's, whether it was kept
        // or calculated anew.
        QCOMPARE(ReportOf(main.state().project).section(u"wall"), expected.report);
    }

    void printGateBeforeAndAfterRefusedCalculation()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        // Counts the calls of the exporter handed in below, which writes no file.
        int exports = 0;
        MainWindow main(boxes, files,
                        {.exportReport = [&](const ReportStore &, const ProjectInfo &) {
                            ++exports;
                            return ReportExported();
                        }});
        main.show();
        const Message gate{
            MessageIcon::Error, u"错误"_s, u"没有计算数据可写入！请先进行计算！"_s, {}};
        Click(MainButton(main, u"GoldButton4"_s));
        QCOMPARE(boxes.shown, QList<Message>{gate});

        // Emptied so that the second half counts just its own boxes.
        boxes.shown.clear();
        // An empty Lx makes the calculation fail, and a refused attempt must not open the way to
        // printing.
        TypeInto(WallField(main, u"Lx"_s), {});
        Click(MainButton(main, u"GoldButton1"_s));
        Click(MainButton(main, u"GoldButton4"_s));
        // One box for the refused field, then the gate again.
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.first().field, u"Lx"_s);
        QCOMPARE(boxes.shown.last(), gate);
        // The gate stands before the exporter: neither click on the print button reached it.
        QCOMPARE(exports, 0);
    }

    // The print button writes the report, opens it, and tells where it went, offering its
    // folder; when nothing opens it, the box says that the file is there all the same.
    void printWritesAndOpensReportAfterCalculation()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QList<QUrl> opened;
        QList<QUrl> folders;
        // Captured by reference below, so changing it later makes the same window meet an opener
        // that fails.
        bool wordProcessorStarts = true;
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        // Each export a second later, so that each gets a name of its own.
        QDateTime now = QDateTime::currentDateTime();
        const auto exportReport = [&](const ReportStore &store, const ProjectInfo &info) {
            now = now.addSecs(1);
            return ExportReport(store, info, folder.path(), now, [&](const QUrl &url) {
                // Noted whatever the outcome, so that the path of the report can be looked up when
                // opening it fails.
                opened << url;
                return wordProcessorStarts;
            });
        };
        const auto openFolder = [&](const QUrl &url) {
            folders << url;
            return true;
        };
        MainWindow main(boxes, files, {.exportReport = exportReport, .openFolder = openFolder});
        main.show();
        Click(MainButton(main, u"GoldButton1"_s));
        boxes.answers = {0}; // open the folder
        Click(MainButton(main, u"GoldButton4"_s));
        QCOMPARE(boxes.shown.size(), 1); // the result box only
        // Also guards opened.first() below, which needs a list that is not empty.
        QCOMPARE(opened.size(), 1);
        const QString path = opened.first().toLocalFile();
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(QFileInfo(path).absolutePath(), folder.path());
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked.last().icon, MessageIcon::Information);
        QCOMPARE(boxes.asked.last().text, u"计算书已写入：\r\n"_s + QDir::toNativeSeparators(path));
        QCOMPARE(boxes.offers.last(), (QStringList{u"打开所在文件夹"_s, u"确定"_s}));
        // The folder itself is opened, not the report in it.
        QCOMPARE(folders, QList<QUrl>{QUrl::fromLocalFile(folder.path())});

        wordProcessorStarts = false;
        Click(MainButton(main, u"GoldButton4"_s));
        // Still 1: the box after printing goes through ask and lands in asked, also when it
        // reports an error.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.asked.size(), 2);
        QCOMPARE(boxes.asked.last().icon, MessageIcon::Error);
        QCOMPARE(boxes.asked.last().text,
                 u"计算书已写入：\r\n"_s + QDir::toNativeSeparators(opened.last().toLocalFile()) +
                     u"\r\n文件已写入，但没有程序能打开它。"_s);
        QVERIFY(QFile::exists(opened.last().toLocalFile()));
        QCOMPARE(folders.size(), 1); // answered 确定
    }

    void aboutBox()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        Click(MainButton(main, u"GoldButton6"_s));
        QCOMPARE(boxes.shown.size(), 1);
        const Message &box = boxes.shown.first();
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.title, u"关于程序"_s);
        // The text is numbered lines joined by CR LF; the first is compared in full, the other two
        // by their numbers.
        const QStringList lines = box.text.split(u"\r\n"_s);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"1.程序计算中，只进行了壁板和底板弯矩的计算，并未进行弯矩调整。"_s);
        QVERIFY(lines[1].startsWith(u"2."_s));
        QVERIFY(lines[2].startsWith(u"3."_s));
    }

    void clockShowsDateAndTimeEverySecond()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        auto *clock = main.findChild<QLabel *>(u"Label11"_s);
        const QRegularExpression format(u"^\\d\\d-\\d\\d-\\d{4}--\\d\\d:\\d\\d:\\d\\d$"_s);
        // Checked before the window is shown and before its timer can tick, so the constructor
        // must already have filled the label.
        QVERIFY2(format.match(clock->text()).hasMatch(), qPrintable(clock->text()));
        const QDateTime shown = QDateTime::fromString(clock->text(), u"MM-dd-yyyy--HH:mm:ss"_s);
        QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) <= 2);
        const auto *timer = main.findChild<QTimer *>(u"Timer1"_s);
        QCOMPARE(timer->interval(), 1000);

        // It goes on while the main window is hidden behind another window.
        main.show();
        Click(MainButton(main, u"GoldButton2"_s));
        QVERIFY(main.isHidden());
        // Overwrites the time with a text the pattern rejects, so that a match has to come from a
        // new tick. 1500 ms covers one interval of 1000 ms with half a second to spare.
        clock->setText(u"00"_s);
        QTRY_VERIFY_WITH_TIMEOUT(format.match(clock->text()).hasMatch(), 1500);
    }

    void closingEndsProgramWhateverIsOpen()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        Click(PanelDrawing(main));
        auto *selector = main.findChild<SelectorWindow *>();
        Click(selector->findChild<DrawingView *>(u"Image3"_s));
        // Queued so that it happens inside exec(). Closed directly, the window would be gone
        // before the loop starts, and exec() could wait for an end that has already passed.
        QTimer::singleShot(0, &main, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        // The selector never got to hand its choice back.
        QCOMPARE(main.state().project.boundaryType(), BoundaryType::A);
        // The selector is still on screen, so it was closing the main window that ended the loop,
        // not the closing of the last window.
        QVERIFY(selector->isVisible());
    }
};

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is declared in this .cpp and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
