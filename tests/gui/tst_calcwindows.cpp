// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/projectsession.h"
#include "tests/report/reportof.h"

#include "bottom/bottomcalc.h"
#include "crack/crackcalc.h"
#include "flotation/flotationcalc.h"

#include <QComboBox>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The three windows of the main window's buttons, with what their defaults calculate.
struct CalcWindow
{
    // Object name of the main window's button, looked up inside Frame4.
    const char16_t *button;
    // Object name of the window that the button opens; it also names the rows and picks the entry
    // in WindowOf.
    const char16_t *window;
    // Key under which the project keeps the window's texts and the report keeps its section.
    const char16_t *calculation;
    // Calculates with default inputs, giving the tests an expected outcome that does not pass
    // through the window. The lambdas below capture nothing and so convert to this plain pointer.
    CalcOutcome (*defaults)();
};

// The numbers of buttons and windows do not run in parallel: GoldButton5 opens Form4 and
// GoldButton3 opens Form5.
const CalcWindow kWindows[] = {
    {u"GoldButton2", u"Form3", u"bottom", [] { return CalcBottomSlab({}); }},
    {u"GoldButton5", u"Form4", u"crack", [] { return CalcCrackWidth({}); }},
    {u"GoldButton3", u"Form5", u"flotation", [] { return CalcFlotation({}); }},
};

// The reference points into the static table, so Fixture can keep it. An unknown name ends the
// program through qFatal, which does not return.
const CalcWindow &WindowOf(const QString &name)
{
    for (const CalcWindow &w : kWindows) {
        if (name == QStringView(w.window))
            return w;
    }
    qFatal("no such window");
}

// Runs the main window with recorded dialogs and one calculation window already opened from its
// button. A test can close that window and call open() again.
struct Fixture
{
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    // Declared after the two recorders because it is constructed with them and must be destroyed
    // before them.
    MainWindow main{boxes, files};
    const CalcWindow &calc;
    // Becomes null when the window is destroyed, which is how the tests notice that a closed
    // window is really gone.
    QPointer<QWidget> window;

    explicit Fixture(const QString &name)
        : calc(WindowOf(name))
    {
        main.show();
        open();
    }

    // Looks only among the main window's direct children. Before calling it again, wait until the
    // previous window is null, or the lookup could find the old one by the same name.
    void open()
    {
        Click(mainButton());
        window =
            main.findChild<QWidget *>(QString::fromUtf16(calc.window), Qt::FindDirectChildrenOnly);
    }
    GoldButton *mainButton() const { return MainButton(main, QString::fromUtf16(calc.button)); }
    // Finds line edits only; a combo box of that name gives null, which is why
    // typedTextsReachProject looks for a combo box first.
    QLineEdit *field(const QString &name) const { return window->findChild<QLineEdit *>(name); }
    // The main window has a GoldButton1 too, so the search starts from the calculation window.
    void calculate() const { Click(window->findChild<GoldButton *>(u"GoldButton1"_s)); }
};

void AddWindowColumn()
{
    QTest::addColumn<QString>("window");
    for (const CalcWindow &w : kWindows)
        QTest::newRow(qPrintable(QString::fromUtf16(w.window))) << QString::fromUtf16(w.window);
}

} // namespace

class TestCalcWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        // Has to come before the first MainWindow is built, so that no test reads or changes the
        // user's own settings and recovery files.
        UseTestFolders();
    }

    void opensInPlaceOfMainWindow_data() { AddWindowColumn(); }

    void opensInPlaceOfMainWindow()
    {
        QFETCH(QString, window);
        Fixture f(window);
        QVERIFY(f.window);
        QVERIFY(f.window->isVisible());
        QVERIFY(f.window->isWindow());
        QVERIFY(f.main.isHidden());
        QVERIFY(!(f.window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(f.window->minimumSize(), f.window->maximumSize());

        f.window->close();
        QVERIFY(f.main.isVisible());
        // The window is not necessarily destroyed by the time close() returns, so this keeps
        // processing events until the pointer is null or the wait runs out.
        QTRY_VERIFY(f.window.isNull());
    }

    // Opened again after a close, a window shows what was typed; a new project, the defaults.
    void reopensWithWhatWasTyped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("defaultText");
        QTest::newRow("Form3") << u"Form3"_s << u"Lb"_s << u"10.2"_s;
        QTest::newRow("Form4") << u"Form4"_s << u"B"_s << u"550"_s;
        QTest::newRow("Form5") << u"Form5"_s << u"GB2"_s << u"2000"_s;
    }

    void reopensWithWhatWasTyped()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, defaultText);
        Fixture f(window);
        QCOMPARE(f.field(field)->text(), defaultText);
        TypeInto(f.field(field), u"77"_s);
        f.window->close();
        // Waiting for the old window to go proves that the text seen next comes from stored data
        // and not from a widget that was merely hidden.
        QTRY_VERIFY(f.window.isNull());
        f.open();
        QCOMPARE(f.field(field)->text(), u"77"_s);

        f.window->close();
        QTRY_VERIFY(f.window.isNull());
        // Typing has modified the project, so starting a new one asks about saving. With no answer
        // queued, the recorder would give the last one offered.
        f.boxes.answers = {1}; // 不保存
        f.main.session().newProject();
        f.open();
        QCOMPARE(f.field(field)->text(), defaultText);
    }

    // Typed or chosen, a text goes into the project at once and marks it modified.
    void typedTextsReachProject_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QString>("typed");
        // Texts such as 1,5 or 六, and the empty one for H, are expected to arrive unchanged:
        // storing them does not wait for the checks made when calculating.
        QTest::newRow("bottom Lb") << u"Form3"_s << u"Lb"_s << u"bottom"_s << u"1,5"_s;
        QTest::newRow("crack M") << u"Form4"_s << u"M"_s << u"crack"_s << u"六"_s;
        QTest::newRow("crack D_steel typed")
            << u"Form4"_s << u"D_steel"_s << u"crack"_s << u"8/10"_s;
        QTest::newRow("crack Com_rein chosen")
            << u"Form4"_s << u"Com_rein"_s << u"crack"_s << u"HRB400"_s;
        QTest::newRow("flotation H") << u"Form5"_s << u"H"_s << u"flotation"_s << u""_s;
    }

    void typedTextsReachProject()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, calculation);
        QFETCH(QString, typed);
        Fixture f(window);
        // A reference, so the checks after typing see the project as it is then.
        const Project &project = f.main.state().project;
        QVERIFY(!project.isModified());
        // A text found in the combo box's list is chosen from it, as HRB400 is meant to be; any
        // other, such as 8/10, is typed into its edit line. Fields that are not combo boxes are
        // typed into directly.
        if (auto *combo = f.window->findChild<QComboBox *>(field);
            combo && combo->findText(typed) >= 0)
            combo->setCurrentIndex(combo->findText(typed));
        else if (combo)
            TypeInto(combo->lineEdit(), typed);
        else
            TypeInto(f.field(field), typed);
        QCOMPARE(project.text(calculation, field), typed);
        QVERIFY(project.isModified());
        QVERIFY(f.main.isWindowModified());
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focused");
        const QString input = u"输入错误"_s;
        // The typed text is a five followed by the letter O, not fifty; the row for M uses the
        // letter O in the same way.
        QTest::newRow("bottom q") << u"Form3"_s << u"Q"_s << u"5O"_s << input
                                  << u"线荷载q的值应为数字,请检查输入是否有误！"_s << u"Q"_s;
        QTest::newRow("bottom Lx") << u"Form3"_s << u"La"_s << u""_s << input
                                   << u"Lx的值应为数字,请检查输入是否有误！"_s << u"La"_s;
        QTest::newRow("bottom Ly") << u"Form3"_s << u"Lb"_s << u"ten"_s << input
                                   << u"Ly的值应为数字,请检查输入是否有误！"_s << u"Lb"_s;
        // Zero is a valid number, so this is refused for the ratio of the sides and not as bad
        // input. The box has another title and names no field, hence the empty last column.
        QTest::newRow("bottom span zero")
            << u"Form3"_s << u"Lb"_s << u"0"_s << u"超出范围"_s
            << u"板的长宽比超出范围,请按单向板计算，或重新输入！"_s << QString();
        QTest::newRow("crack M") << u"Form4"_s << u"M"_s << u"2OO"_s << input
                                 << u"弯矩M值应为数字,请检查输入是否有误！"_s << u"M"_s;
        QTest::newRow("crack h") << u"Form4"_s << u"B"_s << u"-"_s << input
                                 << u"板的厚度应为数字,请检查输入是否有误！"_s << u"B"_s;
        QTest::newRow("crack cover") << u"Form4"_s << u"C"_s << u"c"_s << input
                                     << u"保护层厚度应为数字,请检查输入是否有误！"_s << u"C"_s;
        QTest::newRow("flotation A") << u"Form5"_s << u"Areas"_s << u"a"_s << input
                                     << u"底板面积应为数字,请检查输入是否有误！"_s << u"Areas"_s;
        // A blank inside the digits makes the text no number.
        QTest::newRow("flotation G2") << u"Form5"_s << u"GB2"_s << u"2 000"_s << input
                                      << u"顶板重应为数字,请检查输入是否有误！"_s << u"GB2"_s;
        QTest::newRow("flotation H")
            << u"Form5"_s << u"H"_s << u"5m"_s << input
            << u"水位距底板底面高度应为数字,请检查输入是否有误！"_s << u"H"_s;
    }

    void refusal()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, focused);
        Fixture f(window);
        TypeInto(f.field(field), typed);
        f.calculate();

        // Comparing the whole list also proves that exactly one box appeared, and as a plain
        // message without a choice of answers.
        QCOMPARE(f.boxes.shown, (QList<Message>{{MessageIcon::Error, title, text, focused}}));
        if (!focused.isEmpty()) {
            // The named field has the focus with its whole text selected, so the next typing
            // replaces the wrong entry.
            QCOMPARE(f.window->focusWidget(), f.field(focused));
            QCOMPARE(f.field(focused)->selectedText(), typed);
        }
        // After a refusal nothing is stored, the button keeps its black caption and the
        // calculation window stays open.
        QVERIFY(ReportOf(f.main.state().project).isEmpty());
        QCOMPARE(f.mainButton()->captionColor(), QColor(Qt::black));
        QVERIFY(f.main.isHidden());
    }

    void resultIsStoredThenShown_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<MessageIcon>("icon");
        QTest::newRow("Form3") << u"Form3"_s << MessageIcon::Information;
        QTest::newRow("Form4") << u"Form4"_s << MessageIcon::Information;
        QTest::newRow("Form5") << u"Form5"_s << MessageIcon::Question;
    }

    // The report holds the result by the time its box shows, and after it the main window's
    // button is red.
    void resultIsStoredThenShown()
    {
        QFETCH(QString, window);
        QFETCH(MessageIcon, icon);
        Fixture f(window);
        const QString calculation = QString::fromUtf16(f.calc.calculation);
        ReportLines storedWhenShown;
        // Runs inside show(), before the program continues, so it captures what the project held
        // at that moment. Storing the result only after the box would leave this empty and fail
        // the comparison below.
        f.boxes.onShow = [&](const Message &) {
            storedWhenShown = ReportOf(f.main.state().project).section(calculation);
        };
        f.calculate();

        const CalcOutcome expected = f.calc.defaults();
        QCOMPARE(f.boxes.shown, QList<Message>{expected.result});
        QCOMPARE(f.boxes.shown.first().icon, icon);
        QCOMPARE(f.boxes.shown.first().title, u"计算结果"_s);
        QCOMPARE(storedWhenShown, expected.report);
        // Calculating in one window must not add sections for the others.
        QCOMPARE(ReportOf(f.main.state().project).sections().size(), 1);

        f.window->close();
        QVERIFY(f.main.isVisible());
        QCOMPARE(f.mainButton()->captionColor(), QColor(255, 0, 0));
        // The property alone does not prove that the colour is drawn, so the button's pixels are
        // checked as well.
        QVERIFY(ShowsRed(f.mainButton()));
        QCOMPARE(MainButton(f.main, u"GoldButton1"_s)->captionColor(), QColor(Qt::black));
    }

    // A slab beyond the table: its range box offers the plate beside 确定. Answered 按板理论计算
    // the slab is calculated so, stored and shown; answered 确定 nothing is.
    void plateFromRangeBox_data()
    {
        // Index into the offered answers: 0 is the plate, 1 is 确定.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("method"); // of the run stored; none: nothing stored
        QTest::newRow("按板理论计算") << 0 << u"plate"_s;
        QTest::newRow("确定") << 1 << QString();
    }

    void plateFromRangeBox()
    {
        QFETCH(int, answer);
        QFETCH(QString, method);
        Fixture f(u"Form3"_s);
        TypeInto(f.field(u"La"_s), u"6"_s);
        TypeInto(f.field(u"Lb"_s), u"20"_s);
        f.boxes.answers = {answer};
        f.calculate();

        // Only the two sides are typed; the third text repeats the load that the window already
        // holds.
        const BottomInputs typed{u"6"_s, u"20"_s, u"50"_s};
        const CalcOutcome refused = CalcBottomSlab(typed);
        // The refusal arrives as a question here, so it is recorded in asked, and shown stays
        // empty unless the plate is calculated.
        QCOMPARE(f.boxes.asked, refused.refusal);
        QCOMPARE(f.boxes.offers, (QList<QStringList>{{u"按板理论计算"_s, u"确定"_s}}));
        const CalcOutcome expected = CalcBottomSlab(typed, CoefficientMethod::Plate);
        QCOMPARE(f.boxes.shown,
                 method.isEmpty() ? QList<Message>() : QList<Message>{expected.result});
        // Null when nothing was calculated, which the next line turns into the empty method
        // expected after 确定.
        const CalculationRun *run = f.main.state().project.calculated(u"bottom");
        QCOMPARE(run ? run->texts.value(u"method"_s) : QString(), method);
        QCOMPARE(ReportOf(f.main.state().project).section(u"bottom"_s),
                 method.isEmpty() ? ReportLines() : expected.report);
        if (!method.isEmpty()) {
            const QStringList lines = expected.result.text.split(u"\r\n"_s);
            QVERIFY(lines.contains(u"在矩形荷载下，按板理论计算得："_s));
            // Traced by hand: 50×6×6=1800, and 0.04181×1800=75.258.
            QVERIFY(lines.contains(u"Mx=0.04181×50×6×6=75.258KN-M"_s));
        }
        // The window's texts are as typed, and the method is none of them.
        QCOMPARE(f.main.state().project.texts(u"bottom"_s).value(u"Lb"_s), u"20"_s);
        QVERIFY(!f.main.state().project.texts(u"bottom"_s).contains(u"method"_s));
    }
};

QTEST_MAIN(TestCalcWindows)
#include "tst_calcwindows.moc"
