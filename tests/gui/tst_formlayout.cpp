// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/calcwindow.h"
#include "app/selectorwindow.h"
#include "app/splashwindow.h"
#include "project/registry.h"
#include "ui/formkit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each window as it opens, outside the main window.
struct Windows
{
    // The windows made below are given these objects. The tests declare their Windows before the
    // form, so the form is destroyed first, while these still exist.
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    AppState state;
    // Form1 and Form2 have classes of their own; the calculation windows are found by form name in
    // the registry. A name found nowhere gives the splash and not null, so a misspelt name shows
    // up only in a later check, such as the objectName comparison in fixedDialogs. The caller owns
    // the window, which has no parent.
    std::unique_ptr<QWidget> make(const QString &name)
    {
        if (name == u"Form1")
            return std::make_unique<MainWindow>(boxes, files);
        if (name == u"Form2")
            return std::make_unique<SelectorWindow>(BoundaryType::A, nullptr);
        for (const Calculation &calculation : Calculations()) {
            if (calculation.form.name == name)
                return std::make_unique<CalcWindow>(calculation, state, boxes, nullptr);
        }
        return std::make_unique<SplashWindow>(boxes);
    }
};

// The splash is never closed here (that waits out its minimum time); its pointer goes with it.
void Dispose(std::unique_ptr<QWidget> window)
{
    // The name is read first because the widget is gone after reset().
    const bool splash = window->objectName() == u"frmSplash";
    window.reset();
    // Override cursors form a stack and this call takes one entry off it, so it is made for the
    // splash alone; otherwise its cursor would stay on for the tests that follow.
    if (splash)
        QGuiApplication::restoreOverrideCursor();
}

// Gives the text a user would see, for comparisons and for failure messages. Windows are tested
// first, so that they answer with their title; a widget of a kind not handled here gives an empty
// string.
QString TextOf(const QWidget *widget)
{
    if (widget->isWindow())
        return widget->windowTitle();
    if (const auto *w = qobject_cast<const QGroupBox *>(widget))
        return w->title();
    if (const auto *w = qobject_cast<const QLabel *>(widget))
        return w->text();
    if (const auto *w = qobject_cast<const QAbstractButton *>(widget))
        return w->text();
    if (const auto *w = qobject_cast<const QLineEdit *>(widget))
        return w->text();
    if (const auto *w = qobject_cast<const QComboBox *>(widget))
        return w->currentText();
    return {};
}

// The order matters: the data functions below cut this list by position. The first seven leave out
// the splash, and the first five stop before Form6.
const QStringList kWindowNames = {u"Form1"_s, u"Form2"_s, u"Form3"_s, u"Form4"_s,
                                  u"Form5"_s, u"Form6"_s, u"Form7"_s, u"frmSplash"_s};

} // namespace

// Each data row makes its own Windows and a fresh form, so a changed control cannot affect the
// next row. Only labelsWithinFrames shows the form; the other tests read the geometry the form has
// once it is built.
class TestFormLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    // Places in twips within the parent; -1 leaves a size to the text.
    void placesAndTexts_data()
    {
        // A row whose window and control are the same stands for the window itself. Twips are
        // left, top, width and height, and an empty text means that the text is not compared.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("twips");
        QTest::addColumn<QString>("text");
        // Names the row after both parts, such as "Form1 JD", because control names like Frame1
        // and GoldButton1 come back in several windows.
        const auto row = [](const char16_t *window, const char16_t *control,
                            const QList<int> &twips, const QString &text) {
            QTest::addRow("%s %s", qPrintable(QString::fromUtf16(window)),
                          qPrintable(QString::fromUtf16(control)))
                << QString::fromUtf16(window) << QString::fromUtf16(control) << twips << text;
        };
        row(u"Form1", u"Frame1", {120, 120, 7695, 8055}, u"壁板计算（双向板）"_s);
        row(u"Form1", u"Frame2", {240, 240, 3615, 7695}, u"荷载"_s);
        row(u"Form1", u"Picture1", {120, 240, 3375, 3615}, {});
        row(u"Form1", u"JD", {2640, 4320, 855, 375}, u"30"_s);
        row(u"Form1", u"Hw", {2640, 7200, 855, 375}, u"5"_s);
        row(u"Form1", u"Lx", {720, 6240, 855, 375}, u"6.6"_s);
        row(u"Form1", u"Ly", {720, 6720, 855, 375}, u"9.8"_s);
        row(u"Form1", u"Frame3", {3960, 240, 3615, 3975}, u"壁板类型（单击选择）"_s);
        row(u"Form1", u"Image2", {240, 360, 3030, 2955}, {});
        row(u"Form1", u"Frame4", {3960, 4200, 3615, 3735}, {});
        row(u"Form1", u"GoldButton1", {360, 480, 1335, 495}, u"计算壁板"_s);
        row(u"Form1", u"GoldButton2", {1920, 480, 1335, 495}, u"计算底板"_s);
        row(u"Form1", u"GoldButton3", {360, 1200, 1335, 495}, u"抗浮验算"_s);
        row(u"Form1", u"GoldButton5", {1920, 1200, 1335, 495}, u"裂缝验算"_s);
        row(u"Form1", u"GoldButton4", {360, 1920, 1335, 495}, u"打印计算书"_s);
        row(u"Form1", u"GoldButton6", {1920, 1920, 1335, 495}, u"关于程序"_s);
        row(u"Form1", u"Label9", {360, 2640, -1, -1}, u"欢迎使用者批评指正"_s);
        row(u"Form1", u"Label13", {1200, 3000, -1, -1}, u"Marlowen Beta1.00"_s);
        row(u"Form1", u"Label11", {600, 3360, -1, -1}, {});
        // With both sizes at -1, and no place checked for a window, this row compares the title
        // alone.
        row(u"Form2", u"Form2", {-1, -1, -1, -1}, u"板的边界条件"_s);
        row(u"Form2", u"Frame1", {240, 240, 3495, 3615}, u"三边固支一边自由"_s);
        row(u"Form2", u"Frame2", {3840, 240, 3495, 3615}, u"三边固支一边简支"_s);
        row(u"Form2", u"Frame3", {7440, 240, 3495, 3615}, u"四边固支"_s);
        row(u"Form2", u"Image1", {120, 240, 3255, 3210}, {});
        row(u"Form2", u"Image2", {120, 600, 3255, 2850}, {});
        row(u"Form2", u"Image3", {120, 240, 3255, 3090}, {});
        row(u"Form2", u"Option1", {720, 3960, 2415, 375}, u"类型A(三边固支一边自由)"_s);
        row(u"Form2", u"Option2", {4440, 3960, 2655, 375}, u"类型B(三边固支一边简支)"_s);
        row(u"Form2", u"Option3", {8400, 3960, 2055, 375}, u"类型C(四边固支)"_s);
        // The title ends in a space, and the comparison is exact.
        row(u"Form3", u"Form3", {-1, -1, -1, -1}, u"底板弯矩计算(双向板) "_s);
        row(u"Form3", u"Frame1", {120, 120, 4215, 5295}, u"底板计算"_s);
        row(u"Form3", u"Image1", {240, 240, 3915, 3270}, {});
        row(u"Form3", u"La", {960, 3720, 855, 375}, u"9"_s);
        row(u"Form3", u"Lb", {960, 4200, 855, 375}, u"10.2"_s);
        row(u"Form3", u"Q", {960, 4680, 855, 375}, u"50"_s);
        row(u"Form3", u"GoldButton1", {2160, 4440, 1695, 615}, u"计算"_s);
        row(u"Form4", u"Form4", {-1, -1, -1, -1}, u"板裂缝验算"_s);
        row(u"Form4", u"Frame1", {120, 120, 3255, 3615}, u"裂缝宽度验算"_s);
        row(u"Form4", u"M", {1800, 240, 1215, 270}, u"200"_s);
        row(u"Form4", u"B", {1800, 600, 1215, 270}, u"550"_s);
        row(u"Form4", u"C", {1800, 960, 1215, 270}, u"30"_s);
        row(u"Form4", u"Com_Con", {1800, 1320, 1215, 300}, u"C30"_s);
        row(u"Form4", u"Com_rein", {1800, 1680, 1215, 300}, u"HRB335"_s);
        row(u"Form4", u"D_steel", {1800, 2040, 1215, 300}, u"20"_s);
        row(u"Form4", u"Distance", {1800, 2400, 1215, 300}, u"100"_s);
        row(u"Form4", u"GoldButton1", {240, 2880, 2775, 495}, u"裂缝计算"_s);
        row(u"Form5", u"Form5", {-1, -1, -1, -1}, u"抗浮验算"_s);
        row(u"Form5", u"Frame1", {120, 120, 3375, 4575}, u"水池抗浮验算"_s);
        row(u"Form5", u"Areas", {1680, 360, 1335, 375}, u"100"_s);
        row(u"Form5", u"Gb1", {1680, 840, 1335, 375}, u"5000"_s);
        // Object names are matched with their case, so GB2 keeps its two capitals beside Gb1 and
        // Gb3.
        row(u"Form5", u"GB2", {1680, 1320, 1335, 375}, u"2000"_s);
        row(u"Form5", u"Gb3", {1680, 1800, 1335, 375}, u"500"_s);
        row(u"Form5", u"Gb4", {1680, 2280, 1335, 375}, u"500"_s);
        row(u"Form5", u"Gb5", {1680, 2760, 1335, 375}, u"500"_s);
        row(u"Form5", u"H", {1680, 3240, 1335, 375}, u"5"_s);
        row(u"Form5", u"GoldButton1", {360, 3840, 2655, 615}, u"计算结果"_s);
        row(u"Form6", u"Form6", {-1, -1, -1, -1}, u"配筋计算"_s);
        row(u"Form6", u"Frame1", {120, 120, 3855, 4575}, u"壁板及底板配筋计算"_s);
        row(u"Form6", u"Com_Con", {2400, 360, 1215, 300}, u"C30"_s);
        row(u"Form6", u"Com_rein", {2400, 780, 1215, 300}, u"HRB335"_s);
        row(u"Form6", u"tw", {2400, 1200, 1215, 300}, u"400"_s);
        row(u"Form6", u"cw", {2400, 1620, 1215, 300}, u"30"_s);
        row(u"Form6", u"tb", {2400, 2040, 1215, 300}, u"550"_s);
        row(u"Form6", u"cb", {2400, 2460, 1215, 300}, u"40"_s);
        row(u"Form6", u"gamma", {2400, 2880, 1215, 300}, u"1.27"_s);
        row(u"Form6", u"wlim", {2400, 3300, 1215, 300}, u"0.20"_s);
        row(u"Form6", u"GoldButton1", {240, 3840, 3375, 495}, u"计算"_s);
        row(u"Form7", u"Form7", {-1, -1, -1, -1}, u"水池整体计算"_s);
        row(u"Form7", u"Frame1", {120, 120, 13095, 4965}, u"矩形水池整体计算"_s);
        row(u"Form7", u"Image1", {240, 360, 3600, 2700}, {});
        row(u"Form7", u"L", {5760, 360, 855, 375}, u"12"_s);
        row(u"Form7", u"top", {5760, 3510, 855, 375}, u"1"_s);
        row(u"Form7", u"dw", {5760, 4410, 855, 375}, u"1.0"_s);
        row(u"Form7", u"Hw", {8940, 360, 855, 375}, u"4.0"_s);
        row(u"Form7", u"etad", {8940, 3960, 855, 375}, u"1.6"_s);
        row(u"Form7", u"Com_Con", {12120, 360, 855, 375}, u"C30"_s);
        row(u"Form7", u"psiQ", {12120, 3960, 855, 375}, u"0.5"_s);
        row(u"Form7", u"GoldButton1", {240, 4080, 3600, 615}, u"计算"_s);
        // No text is given for this label, so only its place and size are checked here. Its
        // wording is checked in tst_designwindow.cpp, where it carries the note about an outdated
        // design.
        row(u"Form1", u"Label14", {120, 120, 3375, 300}, {});
        // Only the size and the title count here: the place of a window is not compared.
        row(u"frmSplash", u"frmSplash", {0, 0, 5475, 3195}, u"Marlowen"_s);
        row(u"frmSplash", u"BackgroundPicture", {15, 15, 5445, 3165}, {});
        row(u"frmSplash", u"lblProductName", {0, 1080, 5445, 555}, u"Marlowen"_s);
        row(u"frmSplash", u"Label1", {1440, 720, -1, -1}, u"本程序为免费软件"_s);
    }

    void placesAndTexts()
    {
        QFETCH(QString, window);
        QFETCH(QList<int>, twips);
        QFETCH(QString, control);
        QFETCH(QString, text);
        Windows windows;
        std::unique_ptr<QWidget> form = windows.make(window);
        // findChild looks at descendants only and would not find the form itself.
        const QWidget *widget =
            control == window ? form.get() : form->findChild<const QWidget *>(control);
        QVERIFY(widget);
        // Where a size is -1 this rectangle has no meaningful width or height, so the code below
        // uses only its top left corner in that case.
        QRect expected = TwipsRect(twips[0], twips[1], twips[2], twips[3]);
        const bool input =
            qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget);
        if (input) {
            // An input may stand a little right of or below its place, where its caption needs
            // the room to keep off the frame's border and title (labelsWithinFrames).
            const QPoint moved = widget->pos() - expected.topLeft();
            // Nothing may move left or up, and at most 120 twips right or down. There are 1440
            // twips to an inch, so that is a twelfth of an inch, or 8 pixels at 96 dpi. The size
            // gets no such leeway and is compared further down.
            QVERIFY2(moved.x() >= 0 && moved.y() >= 0 && moved.x() <= Px(120) &&
                         moved.y() <= Px(120),
                     qPrintable(QDebug::toString(widget->pos())));
        } else if (!widget->isWindow()) {
            // A label is never lower than its text: where the face's line is higher than the
            // design's (Noto CJK on a Chinese desktop), it grows over its place.
            // A label sized to its text moves up or left only as far as it must to stay off its
            // frame's border.
            const auto *label = qobject_cast<const QLabel *>(widget);
            // Hides the row's text within this block, where only the presence of a label text
            // matters; the comparison after the block uses the row's text again.
            const bool text = label && !label->text().isEmpty();
            // Both rectangles are in the parent's coordinates, so they can be compared directly.
            const QRect inside = widget->parentWidget()->contentsRect();
            const QRect place = widget->geometry();
            // Applies to a label with a fixed height that its font outgrows. If the place is 20
            // pixels high and the text needs 24, the label has to cover the whole place and be 24
            // high, and the expected height becomes 24 for the size check below.
            if (text && twips[3] >= 0 && label->sizeHint().height() > expected.height()) {
                QVERIFY(place.contains(expected));
                QCOMPARE(widget->height(), label->sizeHint().height());
                expected.setHeight(widget->height());
            } else if (text && twips[3] < 0 && widget->pos() != expected.topLeft()) {
                // Each axis is judged by itself: the label is either at its place or pushed back
                // just far enough to touch the edge. With an inside of 0 to 239, a label 60 wide
                // meant for 190 would end at 249, so it has to stand at 180 and end at 239.
                QVERIFY(inside.contains(place));
                QVERIFY(place.x() == expected.x() ||
                        (place.x() < expected.x() && place.right() == inside.right()));
                QVERIFY(place.y() == expected.y() ||
                        (place.y() < expected.y() && place.bottom() == inside.bottom()));
            } else {
                // The remaining widgets, such as frames, buttons and pictures, have to stand
                // exactly at their place.
                QCOMPARE(widget->pos(), expected.topLeft());
            }
        }
        // The rows give either both sizes or neither, so testing the width is enough. The expected
        // height may have been raised above to that of the label's text.
        if (twips[2] >= 0)
            QCOMPARE(widget->size(), expected.size());
        if (!text.isEmpty())
            QCOMPARE(TextOf(widget), text);
        Dispose(std::move(form));
    }

    void fixedDialogs_data()
    {
        QTest::addColumn<QString>("window");
        // The first seven names leave out the splash, which is not a fixed dialog.
        for (const QString &name : kWindowNames.mid(0, 7))
            QTest::newRow(qPrintable(name)) << name;
    }

    void fixedDialogs()
    {
        QFETCH(QString, window);
        Windows windows;
        const std::unique_ptr<QWidget> form = windows.make(window);
        // Also catches a name that make() did not know, since the splash it returns then has
        // another name.
        QCOMPARE(form->objectName(), window);
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->windowType(), Qt::Dialog);
        QVERIFY(!(form->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form->palette().color(QPalette::Window), QColor(214, 214, 206));
        // family() returns the family asked for, not the one the system found, so this holds on a
        // machine without SimSun too.
        QCOMPARE(form->font().family(), u"SimSun"_s);
        // A font set in pixels would give -1 here, so this also shows that the size was set in
        // points.
        QCOMPARE(form->font().pointSizeF(), 9.0);
    }

    // No caption sits on a frame's border or its title: every label of a frame stands within
    // the frame's inside.
    void labelsWithinFrames_data()
    {
        QTest::addColumn<QString>("window");
        // Named first: a range-for over `list << item` would walk a temporary already destroyed.
        const QStringList windows = kWindowNames.mid(0, 5) << u"Form7"_s;
        for (const QString &name : windows)
            QTest::newRow(qPrintable(name)) << name;
    }

    void labelsWithinFrames()
    {
        QFETCH(QString, window);
        Windows windows;
        const std::unique_ptr<QWidget> form = windows.make(window);
        form->show();
        // Waits until the window is on screen, so that the positions compared are those the user
        // sees.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Frames are searched at any depth, but labels only directly inside each one: a label's
        // geometry is in its parent's coordinates and can be held only against that parent's
        // inside. A label in a nested frame is checked when that frame's turn comes.
        for (const QGroupBox *frame : form->findChildren<const QGroupBox *>()) {
            for (const QLabel *label :
                 frame->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(frame->contentsRect().contains(label->geometry()),
                         qPrintable(label->text() + u" on the border of "_s + frame->objectName() +
                                    u" "_s + QDebug::toString(label->geometry()) + u" in "_s +
                                    QDebug::toString(frame->contentsRect())));
            }
        }
    }

    // Every caption shows whole, and no two controls of a frame overlap.
    void nothingClippedOrOverlapping_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : kWindowNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    void nothingClippedOrOverlapping()
    {
        QFETCH(QString, window);
        Windows windows;
        std::unique_ptr<QWidget> form = windows.make(window);
        for (const QLabel *label : form->findChildren<const QLabel *>()) {
            // An empty label has nothing to cut, and the splash background is a picture.
            if (label->text().isEmpty() || label->objectName() == u"BackgroundPicture")
                continue;
            // Measures the text with the label's own alignment and with wrapping. A caption wider
            // than its label therefore breaks into lines, and counts as cut when those lines need
            // more height than there is or a single word is too wide.
            const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
            QVERIFY2(label->contentsRect().contains(needed),
                     qPrintable(label->text() + u" is cut"_s));
        }
        // The controls stand on the window's client area; the splash has none.
        const QWidget *client = form->findChild<const QWidget *>(u"Client"_s);
        // The first container is the client area or, without one, the form itself; the frames are
        // added after it, nested ones included.
        QList<const QWidget *> containers{client ? client : form.get()};
        for (const QGroupBox *frame : form->findChildren<const QGroupBox *>())
            containers << frame;
        for (const QWidget *container : containers) {
            QList<const QWidget *> controls;
            // Only direct children are gathered, because their geometries share one coordinate
            // system. Visibility is not asked, so hidden controls have to keep clear of the others
            // too.
            for (const QWidget *w :
                 container->findChildren<const QWidget *>(Qt::FindDirectChildrenOnly)) {
                // Frames are placed as they are drawn, their edges may touch.
                if (!w->isWindow() && w->objectName() != u"BackgroundPicture" &&
                    !w->inherits("QGroupBox"))
                    controls << w;
            }
            for (const QWidget *a : controls) {
                // The splash's credit line reaches past the window's edges on purpose.
                QVERIFY2(container == form.get() || container->rect().contains(a->geometry()),
                         qPrintable(TextOf(a) + u" leaves its frame"_s));
                // A control always intersects itself, so that pair is let through. Controls that
                // stand edge to edge pass, since rectangles intersect only when they share at
                // least one pixel.
                for (const QWidget *b : controls) {
                    QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                             qPrintable(TextOf(a) + u" overlaps "_s + TextOf(b)));
                }
            }
        }
        // The splash is among these windows, so the form goes through Dispose, which also takes
        // its cursor off.
        Dispose(std::move(form));
    }
};

QTEST_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
