// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/selectorwindow.h"
#include "ui/formkit.h"

#include <QPointer>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// Opens the selector by a click on the main window's drawing, makes a choice by picture or by
// option, and follows it to three places: the selector's own drawings, the drawing on the main
// window and the type stored in the project. The first two change at once, the third only when the
// selector closes, so the tests look before and after closing. This struct finds the selector's
// controls by name, numbered 1 to 3.
struct OpenSelector
{
    // Not owned. It dangles once CloseAndWaitGone() has returned, so a test that goes on must call
    // Open() again.
    SelectorWindow *window;

    DrawingView *image(int i) const
    {
        return window->findChild<DrawingView *>(u"Image"_s + QString::number(i));
    }
    QRadioButton *option(int i) const
    {
        return window->findChild<QRadioButton *>(u"Option"_s + QString::number(i));
    }
    QList<int> drawings() const
    {
        return {image(1)->drawing(), image(2)->drawing(), image(3)->drawing()};
    }
    // Gives 0 when nothing is checked, which matches none of the types 1 to 3.
    int checkedOption() const
    {
        for (int i = 1; i <= 3; ++i) {
            if (option(i)->isChecked())
                return i;
        }
        return 0;
    }
};

// The selector is looked up right after the click, so it must already exist when the click
// returns.
OpenSelector Open(MainWindow &main)
{
    Click(PanelDrawing(main));
    return {main.findChild<SelectorWindow *>()};
}

// The window is deleted some time after close(), so the pointer is polled while events run. The
// stored type is read only after this.
void CloseAndWaitGone(QWidget *window)
{
    QPointer<QWidget> alive(window);
    window->close();
    QTRY_VERIFY(alive.isNull());
}

} // namespace

class TestSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    void firstOpeningShowsTypeAAndClosingChangesNothing()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        const OpenSelector selector = Open(main);
        QVERIFY(selector.window);
        QVERIFY(selector.window->isVisible());
        QVERIFY(main.isHidden());
        QCOMPARE(selector.window->objectName(), u"Form2"_s);
        QCOMPARE(selector.window->windowTitle(), u"板的边界条件"_s);
        QCOMPARE(selector.drawings(), (QList<int>{104, 108, 109}));
        QCOMPARE(selector.checkedOption(), 1);

        CloseAndWaitGone(selector.window);
        QVERIFY(main.isVisible());
        // Nothing was chosen, so the type stays A and the drawing stays at 360 twips; choosing A
        // outright would move it to 300.
        QCOMPARE(main.state().project.boundaryType(), BoundaryType::A);
        QCOMPARE(PanelDrawing(main)->drawing(), 107);
        QCOMPARE(PanelDrawing(main)->y(), Px(360));
    }

    // Each choice as the first one of the run, by its picture or by its option.
    void choice_data()
    {
        // The numbers of BoundaryType: 1 is A, 2 is B and 3 is C. They also end the names of the
        // controls.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QList<int>>("drawings");
        QTest::addColumn<int>("mainDrawing");
        QTest::addColumn<int>("mainTopTwips");
        // At rest the pictures are 107, 108 and 109; the chosen one is replaced by the number
        // three lower. For B the second goes from 108 to 105, while the main window shows 108.
        const QList<int> rowA{104, 108, 109}, rowB{107, 105, 109}, rowC{107, 108, 106};
        QTest::newRow("A by picture") << 1 << u"Image"_s << rowA << 107 << 300;
        QTest::newRow("A by option") << 1 << u"Option"_s << rowA << 107 << 300;
        QTest::newRow("B by picture") << 2 << u"Image"_s << rowB << 108 << 360;
        QTest::newRow("B by option") << 2 << u"Option"_s << rowB << 108 << 360;
        QTest::newRow("C by picture") << 3 << u"Image"_s << rowC << 109 << 300;
        QTest::newRow("C by option") << 3 << u"Option"_s << rowC << 109 << 300;
    }

    void choice()
    {
        QFETCH(int, type);
        QFETCH(QString, clicked);
        QFETCH(QList<int>, drawings);
        QFETCH(int, mainDrawing);
        QFETCH(int, mainTopTwips);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        const OpenSelector selector = Open(main);
        // Name and number are joined: Image and 3 click Image3.
        Click(selector.window->findChild<QWidget *>(clicked + QString::number(type)));

        QCOMPARE(selector.drawings(), drawings);
        QCOMPARE(selector.checkedOption(), type);
        // Shown at once on the main window; stored only when the selector closes.
        QCOMPARE(PanelDrawing(main)->drawing(), mainDrawing);
        QCOMPARE(PanelDrawing(main)->y(), Px(mainTopTwips));
        QCOMPARE(main.state().project.boundaryType(), BoundaryType::A);

        CloseAndWaitGone(selector.window);
        QCOMPARE(int(main.state().project.boundaryType()), type);
        QVERIFY(main.isVisible());

        // Reopened, it shows the stored choice.
        const OpenSelector again = Open(main);
        QCOMPARE(again.checkedOption(), type);
        QCOMPARE(again.drawings(), drawings);
        QCOMPARE(PanelDrawing(main)->drawing(), mainDrawing);
        again.window->close();
    }

    void typeBAfterCKeepsDrawingRaised()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        const OpenSelector selector = Open(main);
        Click(selector.image(3));
        Click(selector.option(2));
        QCOMPARE(selector.drawings(), (QList<int>{107, 105, 109}));
        QCOMPARE(PanelDrawing(main)->drawing(), 108);
        // B does not move the drawing but leaves it where it was: at 360 when chosen first, at 300
        // after C has raised it.
        QCOMPARE(PanelDrawing(main)->y(), Px(300));
        CloseAndWaitGone(selector.window);
        QCOMPARE(main.state().project.boundaryType(), BoundaryType::B);
    }
};

QTEST_MAIN(TestSelector)
#include "tst_selector.moc"
