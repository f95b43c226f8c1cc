// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/tablecheckwindow.h"

#include <QAction>
#include <QPointer>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// A window opened by its button on the main window, or the main window itself ("Form1").
struct Opened
{
    // Members are built in this order and destroyed in reverse, so both recorders exist before
    // main is constructed with them and outlive it. The tests read boxes and files after driving
    // the window.
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    MainWindow main{boxes, files};
    // Turns null by itself once the widget is destroyed, which is how escapeCloses() notices that
    // a window is gone and not merely hidden.
    QPointer<QWidget> window;

    explicit Opened(const QString &name)
    {
        main.show();
        // The button on the main window that opens each form. Form1 and Form2 are missing because
        // the branches below handle them before this table is consulted.
        const QHash<QString, QString> buttons = {{u"Form3"_s, u"GoldButton2"_s},
                                                 {u"Form4"_s, u"GoldButton5"_s},
                                                 {u"Form5"_s, u"GoldButton3"_s}};
        if (name == u"Form1")
            window = &main;
        else if (name == u"Form2")
            Click(PanelDrawing(main));
        else
            Click(MainButton(main, buttons.value(name)));
        // An opened form is a direct child of main carrying the form's object name. If the click
        // opened nothing, window stays null. For Form1 it is already set and the search is
        // skipped.
        if (!window)
            window = main.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    }
};

// The object names of the controls that Tab walks through, from the one that has the focus
// when the window opens, round to it again.
QStringList TabOrder(QWidget *window)
{
    // QApplication::focusWidget() is null while no window of the program is active, so the walk
    // can start only after activation.
    window->activateWindow();
    // Returning this marker instead of an empty list makes the caller's QCOMPARE print why the
    // order is wrong.
    if (!QTest::qWaitForWindowActive(window))
        return {u"not active"_s};
    QWidget *first = QApplication::focusWidget();
    QStringList names;
    // The walk ends when the focus is back on first, when no widget has the focus, or after 40
    // names. The limit matters if Tab enters a circle that leaves first out, which would otherwise
    // loop forever.
    for (QWidget *w = first; w && names.size() < 40;) {
        names << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        // Tested after the Tab, so first is listed once. With a single stop, as in Form2, the
        // first Tab leaves the focus on Option1 and the result is just that one name.
        if (w == first)
            break;
    }
    return names;
}

} // namespace

// Qt Test calls each private slot as a test; a slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row. Most tests build an Opened, so a row
// starts from a new main window.
class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Sets the locale that default-constructed QLocale objects take, so it has to come before
        // a window is created.
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    // Return on a focused gold button does what a click does.
    void returnClicksFocusedButton_data()
    {
        // Each row fills either boxTitle or opens; the empty one switches its check off in the
        // test. The Form1 rows press a button on the main window, the others press GoldButton1
        // inside the form that Opened brings up.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<QString>("opens");
        QTest::newRow("about") << u"Form1"_s << u"GoldButton6"_s << u"关于程序"_s << QString();
        QTest::newRow("wall") << u"Form1"_s << u"GoldButton1"_s << u"计算结果"_s << QString();
        QTest::newRow("bottom slab opens")
            << u"Form1"_s << u"GoldButton2"_s << QString() << u"Form3"_s;
        QTest::newRow("bottom slab calculates")
            << u"Form3"_s << u"GoldButton1"_s << u"计算结果"_s << QString();
        QTest::newRow("crack width calculates")
            << u"Form4"_s << u"GoldButton1"_s << u"计算结果"_s << QString();
        QTest::newRow("flotation calculates")
            << u"Form5"_s << u"GoldButton1"_s << u"计算结果"_s << QString();
    }

    void returnClicksFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, boxTitle);
        QFETCH(QString, opens);
        Opened o(window);
        QVERIFY(o.window);
        auto *gold = o.window->findChild<GoldButton *>(button);
        QVERIFY(gold);
        gold->setFocus(Qt::TabFocusReason);
        // The key event is sent to the button itself, so this test does not wait for the window to
        // become active.
        QTest::keyClick(gold, Qt::Key_Return);
        if (!boxTitle.isEmpty()) {
            // Exactly one box: a second one, such as an error following the result, fails here.
            QCOMPARE(o.boxes.shown.size(), 1);
            QCOMPARE(o.boxes.shown.first().title, boxTitle);
        }
        if (!opens.isEmpty()) {
            auto *opened = o.main.findChild<QWidget *>(opens, Qt::FindDirectChildrenOnly);
            QVERIFY(opened && opened->isVisible());
            // While a child window is open the main window is hidden, so both sides of the switch
            // are checked.
            QVERIFY(o.main.isHidden());
        }
    }

    // Escape closes a window as its close box does: the main window comes back.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"Form2", "Form3", "Form4", "Form5"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void escapeCloses()
    {
        QFETCH(QString, window);
        Opened o(window);
        QVERIFY(o.window && o.window->isVisible());
        // The widget that has the focus within this window, or would have it if the window were
        // active. Without one, the key goes to the window itself.
        QWidget *focused = o.window->focusWidget() ? o.window->focusWidget() : o.window.data();
        QTest::keyClick(focused, Qt::Key_Escape);
        // The pointer clears when the window is destroyed, which may need the event loop;
        // QTRY_VERIFY keeps events running while it polls.
        QTRY_VERIFY(o.window.isNull());
        QVERIFY(o.main.isVisible());
    }

    // The selector opened from the focused drawing, a type chosen by the arrow keys, and Escape
    // stores it.
    void selectorByKeyboard_data()
    {
        // rights is the number of Right presses counted from Option1; drawing is the number the
        // main window's panel must show afterwards. For "B", one press must store BoundaryType::B
        // and bring up drawing 108.
        QTest::addColumn<int>("rights");
        QTest::addColumn<BoundaryType>("chosen");
        QTest::addColumn<int>("drawing");
        QTest::newRow("A") << 0 << BoundaryType::A << 107;
        QTest::newRow("B") << 1 << BoundaryType::B << 108;
        QTest::newRow("C") << 2 << BoundaryType::C << 109;
    }

    void selectorByKeyboard()
    {
        QFETCH(int, rights);
        QFETCH(BoundaryType, chosen);
        QFETCH(int, drawing);
        Opened o(u"Form1"_s);
        DrawingView *panel = PanelDrawing(o.main);
        // setFocus() below would work without this policy bit, so it is checked separately that
        // Tab can reach the drawing.
        QVERIFY(panel->focusPolicy() & Qt::TabFocus);
        panel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(panel, Qt::Key_Return);
        auto *selector = o.main.findChild<SelectorWindow *>();
        QVERIFY(selector && selector->isVisible());
        selector->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(selector));
        // The presses are counted from here; starting on another option would shift each row's
        // result.
        QCOMPARE(QApplication::focusWidget(), selector->findChild<QRadioButton *>(u"Option1"_s));
        // Arrow keys move the focus together with the choice, so the target is looked up again for
        // each press and once more for Escape.
        for (int i = 0; i < rights; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Waits until the selector is destroyed, then reads the stored type and the drawing from
        // the main window.
        QTRY_VERIFY(!o.main.findChild<SelectorWindow *>());
        QCOMPARE(o.main.state().project.boundaryType(), chosen);
        QCOMPARE(panel->drawing(), drawing);
    }

    // Each list starts at the control focused on opening and holds each stop once. In Form1 the
    // order differs from the numbering: GoldButton5 comes before GoldButton4.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Form1") << u"Form1"_s
                               << QStringList{u"JD"_s,          u"ZD"_s,          u"ZD1"_s,
                                              u"Q"_s,           u"H1"_s,          u"H2"_s,
                                              u"Hw"_s,          u"Lx"_s,          u"Ly"_s,
                                              u"Image2"_s,      u"GoldButton1"_s, u"GoldButton2"_s,
                                              u"GoldButton3"_s, u"GoldButton5"_s, u"GoldButton4"_s,
                                              u"GoldButton6"_s};
        QTest::newRow("Form2") << u"Form2"_s << QStringList{u"Option1"_s};
        QTest::newRow("Form3") << u"Form3"_s
                               << QStringList{u"La"_s, u"Lb"_s, u"Q"_s, u"GoldButton1"_s};
        QTest::newRow("Form4") << u"Form4"_s
                               << QStringList{u"M"_s,        u"B"_s,          u"C"_s,
                                              u"Com_Con"_s,  u"Com_rein"_s,   u"D_steel"_s,
                                              u"Distance"_s, u"GoldButton1"_s};
        QTest::newRow("Form5") << u"Form5"_s
                               << QStringList{u"Areas"_s, u"Gb1"_s, u"GB2"_s, u"Gb3"_s,
                                              u"Gb4"_s,   u"Gb5"_s, u"H"_s,   u"GoldButton1"_s};
    }

    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        Opened o(window);
        // Compares the whole list, so an added, missing or swapped tab stop fails the row.
        QCOMPARE(TabOrder(o.window), order);
    }

    // 系数表与板理论对照 opens with the table in the focus on its first entry; the arrow keys go
    // through the entries and Escape closes the window.
    void tableCheckByKeyboard()
    {
        Opened o(u"Form1"_s);
        o.main.findChild<QAction *>(u"actionTableCheck"_s)->trigger();
        auto *check = o.main.findChild<TableCheckWindow *>();
        QVERIFY(check);
        check->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(check));
        auto *table = check->findChild<QTableView *>(u"checkTable"_s);
        QCOMPARE(QApplication::focusWidget(), table);
        // The rows may arrive after the window has opened. The wait ends as soon as there are two,
        // the fewest that let Down move from row 0 to row 1, and gives up after 300 * 1000 ms,
        // five minutes.
        QTRY_VERIFY_WITH_TIMEOUT(check->model().rowCount() > 1, 300 * 1000);
        QCOMPARE(table->currentIndex().row(), 0);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 1);
        // check is a plain pointer and would dangle once Escape destroys the window, so a QPointer
        // is taken before the key is sent.
        QPointer<TableCheckWindow> alive(check);
        QTest::keyClick(table, Qt::Key_Escape);
        QTRY_VERIFY(alive.isNull());
        QVERIFY(o.main.isVisible());
    }

    // However the window manager minimises a window, it comes back: nothing of the program is
    // ever left without a window on screen.
    void minimisedWindowComesBack_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"Form1", "Form2", "Form3", "Form4", "Form5"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void minimisedWindowComesBack()
    {
        QFETCH(QString, window);
        Opened o(window);
        // The title bar must not ask for a minimise button; the call below then stands in for a
        // window manager that minimises all the same.
        QVERIFY(!(o.window->windowFlags() & Qt::WindowMinimizeButtonHint));
        o.window->showMinimized();
        // The window state changes through events, so the return from the minimised state is
        // polled for instead of read at once.
        QTRY_VERIFY(!o.window->isMinimized());
        QVERIFY(o.window->isVisible());
    }
};

// Provides main() with a QApplication. The moc file is included after it because a Q_OBJECT class
// defined in a .cpp file needs its meta-object code in the same translation unit.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
