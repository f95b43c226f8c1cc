// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/tablecheckwindow.h"
#include "ui/formkit.h"
#include "ui/messagedialog.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>

#include <cmath>

using namespace Qt::StringLiterals;

// Run on screens of several sizes and scale factors (see CMakeLists.txt): whatever the screen,
// every window stands whole on it and every control can be reached; where the window fits, it
// has its own size and nothing scrolls.
namespace {

// Opens the windows of the program on the screen at hand and checks that each lies inside the
// available area, frame included, and that its contents can be reached or read. This struct brings
// one of the numbered forms up through a main window of its own: Form1 is that main window, Form2
// has its own call, and the rest are reached by a button or a menu action. Available() and Whole()
// give the two rectangles that the tests compare. Geometry is read only after the window has been
// exposed, since sizes and positions may still change before that.
struct Opened
{
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    // Declared after the two recorders it is built with: members are made in this order and
    // destroyed in reverse, so the window goes first.
    MainWindow main{boxes, files};
    // Becomes null if the window is deleted, and stays null if no window of that name was found;
    // the test checks it before use.
    QPointer<QWidget> window;

    // The button is a GoldButton's name or, when it starts with "action", a menu action's; it is
    // not looked at for Form1 and Form2.
    explicit Opened(const QString &name, const QString &button)
    {
        CentreOnScreen(&main);
        main.show();
        if (name == u"Form1")
            window = &main;
        else if (name == u"Form2")
            main.openSelector();
        else if (button.startsWith(u"action"))
            main.findChild<QAction *>(button)->trigger(); // a calculation without a button
        else
            Click(MainButton(main, button));
        // Form1 is set already. The others are looked for among the direct children of the main
        // window only, so a control deeper down with the same name is not taken for the window.
        if (!window)
            window = main.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    }
};

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window with its frame, where the desktop would draw it.
QRect Whole(const QWidget *window)
{
    // For a window, pos() is the corner of the frame while size() leaves the frame out, so the
    // allowance is added to the size alone.
    return QRect(window->pos(), window->size() + FrameAllowance(window));
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
        qInfo() << "available area" << Available() << "scale"
                << QGuiApplication::primaryScreen()->devicePixelRatio();
    }

    void windowsFitAndEveryControlIsReachable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        // The size of the form's contents without frame, menu bar or status bar.
        QTest::addColumn<QSize>("client");
        QTest::newRow("Form1") << u"Form1"_s << QString() << TwipsSize(7935, 8295);
        QTest::newRow("Form2") << u"Form2"_s << QString() << TwipsSize(11175, 4575);
        QTest::newRow("Form3") << u"Form3"_s << u"GoldButton2"_s << TwipsSize(4455, 5535);
        QTest::newRow("Form4") << u"Form4"_s << u"GoldButton5"_s << TwipsSize(3495, 3855);
        QTest::newRow("Form5") << u"Form5"_s << u"GoldButton3"_s << TwipsSize(3615, 4815);
        QTest::newRow("Form7") << u"Form7"_s << u"actionTank"_s << TwipsSize(13335, 5205);
    }

    void windowsFitAndEveryControlIsReachable()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QSize, client);
        Opened o(window, button);
        QVERIFY(o.window && o.window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(o.window));
        QVERIFY2(Available().contains(Whole(o.window)),
                 qPrintable(u"the window leaves the screen"_s));

        auto *scroll = o.window->findChild<QScrollArea *>(u"ClientScroll"_s);
        QVERIFY(scroll);
        // The contents keep their full size even when the window had to be made smaller; the
        // scroll area takes up the difference.
        QCOMPARE(scroll->widget()->size(), client);
        const QSize room = Available().size() - FrameAllowance(o.window);
        // Only the main window has a menu bar and a status bar. They lie outside the scroll area
        // and take height from it.
        const int bars =
            o.window == &o.main ? o.main.menuBar()->height() + o.main.statusBar()->height() : 0;
        // With 50 pixels of bars, contents 500 high do not fit a room of 540, though they would
        // without the bars.
        const bool fits = client.width() <= room.width() && client.height() + bars <= room.height();
        if (fits) {
            // At its own size nothing changes.
            QCOMPARE(o.window->size(), QSize(client.width(), client.height() + bars));
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
            QVERIFY(!scroll->verticalScrollBar()->isVisible());
        }
        // The window cannot be resized by hand, whether it fits or was cut down to the screen.
        QCOMPARE(o.window->minimumSize(), o.window->maximumSize());

        const QList<QWidget *> controls = scroll->widget()->findChildren<QWidget *>();
        // Counted so that the loop cannot pass by finding no controls at all.
        int reachable = 0;
        for (QWidget *control : controls) {
            // Only controls that take input are checked; labels, frames and other helpers are
            // passed over.
            if (!qobject_cast<GoldButton *>(control) && !qobject_cast<QLineEdit *>(control) &&
                !qobject_cast<QComboBox *>(control) && !qobject_cast<QRadioButton *>(control))
                continue;
            // The parts inside a combo box, such as its line edit, are covered by the check of the
            // box itself.
            if (control->parent()->inherits("QComboBox"))
                continue;
            // Scrolled to, the control shows whole.
            const QRect place(control->mapTo(scroll->widget(), QPoint()), control->size());
            // The margins are measured from the centre, and the extra pixel makes up for the
            // halving: a width of 25 gives 13 on either side.
            scroll->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                                  place.height() / 2 + 1);
            // Mapped again after the scrolling, because the position in the viewport depends on it
            // while the place in the contents does not.
            const QRect shown(control->mapTo(scroll->viewport(), QPoint()), control->size());
            QVERIFY2(scroll->viewport()->rect().contains(shown),
                     qPrintable(control->objectName() + u" cannot be reached"_s));
            ++reachable;
        }
        QVERIFY(reachable > 0);
    }

    // The report's preview stands whole on the screen with its buttons, zoom, page number and
    // scroll bar in sight; the pages scroll.
    void previewFits()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        CentreOnScreen(&main);
        main.show();
        Click(MainButton(main, u"GoldButton1"_s));
        main.findChild<QAction *>(u"actionPreview"_s)->trigger();
        auto *preview = main.findChild<QWidget *>(u"ReportPreview"_s);
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QVERIFY2(Available().contains(Whole(preview)),
                 qPrintable(u"the preview leaves the screen: %1,%2 %3×%4"_s.arg(preview->x())
                                .arg(preview->y())
                                .arg(Whole(preview).width())
                                .arg(Whole(preview).height())));
        auto *scroll = preview->findChild<QScrollArea *>(u"scroll"_s);
        // The pages are expected to be longer than the view; were the bar hidden, the loop below
        // would fail on it as well.
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QList<QWidget *> controls{scroll->verticalScrollBar(),
                                  preview->findChild<QComboBox *>(u"zoom"_s),
                                  preview->findChild<QLabel *>(u"pageCount"_s)};
        for (QPushButton *button : preview->findChildren<QPushButton *>())
            controls.append(button);
        // The three named controls and three push buttons. A control that was not found still
        // counts here as a null entry, so the loop tests each pointer before using it.
        QCOMPARE(controls.size(), 6);
        for (QWidget *control : controls) {
            QVERIFY(control && control->isVisible());
            const QRect place(control->mapTo(preview, QPoint()), control->size());
            QVERIFY2(preview->rect().contains(place),
                     qPrintable(control->objectName() + u" is cut off"_s));
            // A label can lie inside the window and still be too narrow for its text, so its width
            // is compared with what it asks for.
            if (auto *label = qobject_cast<QLabel *>(control))
                QVERIFY2(label->width() >= label->sizeHint().width(), "the page number is cut");
        }
        preview->close();
    }

    // 系数表与板理论对照 stands whole on the screen with its explanation whole; its entries
    // scroll, and no column cuts its texts.
    void tableCheckFits()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        CentreOnScreen(&main);
        main.show();
        main.findChild<QAction *>(u"actionTableCheck"_s)->trigger();
        auto *check = main.findChild<TableCheckWindow *>();
        QVERIFY(check);
        QVERIFY(QTest::qWaitForWindowExposed(check));
        QVERIFY2(Available().contains(Whole(check)),
                 qPrintable(u"the window leaves the screen: %1,%2 %3×%4"_s.arg(check->x())
                                .arg(check->y())
                                .arg(Whole(check).width())
                                .arg(Whole(check).height())));
        auto *explanation = check->findChild<QLabel *>(u"explanation"_s);
        QVERIFY(explanation->height() >= explanation->heightForWidth(explanation->width()));
        auto *table = check->findChild<QTableView *>(u"checkTable"_s);
        QVERIFY(check->rect().contains(QRect(table->mapTo(check, QPoint()), table->size())));
        // Rows are added as the panels are solved. More than 30 are enough for this test, which
        // does not wait for the whole table; the limit is five minutes.
        QTRY_VERIFY_WITH_TIMEOUT(check->model().rowCount() > 30, 300 * 1000);
        // The view lays out its new rows, and shows its scroll bar, when its events come.
        QTRY_VERIFY(table->verticalScrollBar()->isVisible());
        // Every text of the rows solved so far fits its column.
        const QFontMetrics metrics(table->font());
        const QStandardItemModel &model = check->model();
        for (int column = 0; column < model.columnCount(); ++column) {
            for (int row = 0; row < model.rowCount(); ++row) {
                const QString text = model.item(row, column)->text();
                // The column must be wider than the text, not just equal to it. The message names
                // the heading and the text that is cut.
                QVERIFY2(table->columnWidth(column) > metrics.horizontalAdvance(text),
                         qPrintable(model.horizontalHeaderItem(column)->text() + u' ' + text));
            }
        }
        // The window may still be solving here, as only the first rows were waited for.
        check->close();
    }

    // A result box stays on the screen however long its text: long lines wrap, even where they
    // have no blank to wrap at, and what does not fit scrolls.
    void messageBoxStaysOnScreen_data()
    {
        QTest::addColumn<QString>("text");
        // True asks for more than one line. False asks nothing about the number of lines: the row
        // of 13 lines has false too.
        QTest::addColumn<bool>("wraps");
        QTest::newRow("short") << u"计算完成"_s << false;
        // Ten thousand digits without a blank cannot be broken between words, so the box must
        // break inside the number.
        QTest::newRow("a long number") << u"Lx="_s + QString(10000, u'6') << true;
        QTest::newRow("a result")
            << QStringList(13, u"Mx=0.02298×50×9×9=93.069KN-M"_s).join(u"\r\n"_s) << false;
        // Three hundred short lines test the height, as the long number tests the width.
        QTest::newRow("many lines")
            << QStringList(300, u"Mx=12.345KN-m"_s).join(u"\r\n"_s) << false;
    }

    void messageBoxStaysOnScreen()
    {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        MessageDialog box({MessageIcon::Information, u"计算结果"_s, text, {}}, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY2(Available().contains(Whole(&box)), "the box leaves the screen");
        auto *view = box.findChild<QTextEdit *>(u"MessageText"_s);
        QVERIFY(view);
        const QTextDocument *document = view->document();
        // Every line of the text is there, none cut: the document holds it all.
        QCOMPARE(document->toPlainText(), QString(text).replace(u"\r\n"_s, u"\n"_s));
        // A maximum of 0 means there is nothing to scroll to sideways, so long lines have been
        // wrapped rather than left to run out of view.
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        // An estimate from the laid-out height, rounded down: a document 200 high with a line
        // spacing of 18 counts as 11 lines.
        const int lines = int(document->documentLayout()->documentSize().height() /
                              view->fontMetrics().lineSpacing());
        if (wraps)
            QVERIFY(lines > 1);
        // No higher than the text needs.
        QVERIFY(view->height() <=
                std::max(int(std::ceil(document->size().height())), view->fontMetrics().height()));
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
