#pragma once

#include "app/mainwindow.h"
#include "ui/drawingview.h"
#include "ui/goldbutton.h"
#include "ui/messageboxes.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <functional>

// Records the boxes instead of showing them; `onShow` looks at the program as each box appears.
class RecordingBoxes final : public MessageBoxes
{
public:
    void show(const Message &box) override
    {
        shown.append(box);
        if (onShow)
            onShow(box);
    }

    QList<Message> shown;
    std::function<void(const Message &)> onShow;
};

// The controls of the main window, looked up in their frames: the windows it opens are its
// children and use some of the same names.
inline QLineEdit *WallField(const MainWindow &main, const QString &name)
{
    return main.findChild<QGroupBox *>(QStringLiteral("Frame2"))->findChild<QLineEdit *>(name);
}

inline GoldButton *MainButton(const MainWindow &main, const QString &name)
{
    return main.findChild<QGroupBox *>(QStringLiteral("Frame4"))->findChild<GoldButton *>(name);
}

inline DrawingView *PanelDrawing(const MainWindow &main)
{
    return main.findChild<QGroupBox *>(QStringLiteral("Frame3"))
        ->findChild<DrawingView *>(QStringLiteral("Image2"));
}

// The user's typing: whatever stood in the box is replaced.
inline void TypeInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

inline void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// True when some pixel of the widget is clearly red, as a red caption draws it.
inline bool ShowsRed(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 70 && c.blue() < 70)
                return true;
        }
    }
    return false;
}
