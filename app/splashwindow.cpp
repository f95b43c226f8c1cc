// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/splashwindow.h"

#include "app/startupfailure.h"
#include "ui/formkit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// The background is drawn for this size, and the window is fixed to it.
constexpr QSize kSize = TwipsSize(5475, 3195);
constexpr int kInset = Px(15); // the picture leaves a thin black edge all round

// However early start-up closes the splash, it stays this long after loading.
constexpr qint64 kMinimumShownMs = 3000;

constexpr char16_t kPlatformAndVersion[] = u"For Win98/Win2000/WinXP  Version Beta1.00";
constexpr char16_t kNotice[] = u"本程序为免费软件";
constexpr char16_t kCredit[] = u"矩形水池结构计算";

// A pale sky over the ground, and faint in it the section of a tank in the ground: the soil with
// its hatching, the walls and bottom slab, the water inside with its level mark.
QPixmap SplashBackground(QSize size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const double ground = h * 0.34;

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(246, 248, 252));
    sky.setColorAt(1.0, QColor(214, 222, 234));
    // A new pixmap has undefined content, so this opaque fill must cover it all before the
    // translucent colours are laid over it.
    painter.fillRect(pixmap.rect(), sky);
    painter.fillRect(QRectF(0, ground, w, h - ground), QColor(200, 190, 170, 40));

    const QColor faint(110, 125, 150, 80);
    painter.setPen(QPen(faint, 1));
    painter.drawLine(QPointF(0, ground), QPointF(w, ground));
    // Each stroke runs 6 pixels left and 6 down from the ground line. Starting at 6 puts the first
    // stroke's foot on the left edge, and going on to w + 6 fills the corner at the right.
    for (double x = 6; x < w + 6; x += 10)
        painter.drawLine(QPointF(x, ground), QPointF(x - 6, ground + 6));

    // Centred, as 0.16 + 0.68 + 0.16 makes the whole width; the rim stands 5% of the height above
    // the ground.
    const QRectF outer(w * 0.16, ground - h * 0.05, w * 0.68, h * 0.58);
    const double wall = w * 0.035;
    // The top edge is not moved in, so the tank has no cover; the bottom slab is as thick as the
    // walls.
    const QRectF inner = outer.adjusted(wall, 0, -wall, -wall);
    // Under the path's default odd-even rule the area inside both rectangles stays unfilled, which
    // leaves just the walls and the slab.
    QPainterPath concrete;
    concrete.addRect(outer);
    concrete.addRect(inner);
    painter.setBrush(QColor(160, 165, 175, 60));
    painter.drawPath(concrete);

    const double level = inner.top() + inner.height() * 0.3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 140, 220, 30));
    painter.drawRect(QRectF(inner.left(), level, inner.width(), inner.bottom() - level));
    painter.setPen(QPen(faint, 1));
    painter.drawLine(QPointF(inner.left(), level), QPointF(inner.right(), level));
    const QPointF mark(inner.right() - wall * 2, level);
    painter.setBrush(Qt::NoBrush);
    // A triangle standing on its tip, 8 pixels wide and 7 high, with the tip on the water line.
    painter.drawPolygon(QPolygonF{mark + QPointF(-4, -7), mark + QPointF(4, -7), mark});
    return pixmap;
}

QLabel *BlueLabel(QLabel *label)
{
    SetTextColor(label, kLabelBlue);
    return label;
}

} // namespace

SplashWindow::SplashWindow(MessageBoxes &boxes)
    : m_boxes(boxes)
{
    setObjectName(u"frmSplash"_s);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(kSize);
    setFont(FormFont());
    QPalette palette = this->palette();
    // Black shows as the edge around the picture once load() has drawn the picture in by kInset.
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // Made before the text labels, since later siblings are stacked above earlier ones and the
    // picture would otherwise cover them.
    auto *background = new QLabel(this);
    background->setObjectName(u"BackgroundPicture"_s);
    // Lets the pixmap shrink with the label when load() makes it smaller.
    background->setScaledContents(true);
    background->setPixmap(SplashBackground(kSize));
    background->setGeometry(rect());

    // The title and the line below it touch: where a face's lines are higher, each grows away
    // from the other.
    BlueLabel(AddFixedLabel(this, u"lblProductName"_s, u"Program Title"_s,
                            TwipsRect(0, 1080, 5445, 555), Qt::AlignCenter,
                            NamedFont(u"SimSun"_s, 20.25, true), LabelGrowth::Upward));
    BlueLabel(AddFixedLabel(this, u"lblPlatformAndVersion"_s,
                            QString::fromUtf16(kPlatformAndVersion), TwipsRect(0, 1650, 5445, 240),
                            Qt::AlignCenter, NamedFont(u"MS Sans Serif"_s, 9.75, true),
                            LabelGrowth::Downward));
    BlueLabel(AddLabel(this, u"Label1"_s, QString::fromUtf16(kNotice), {Px(1440), Px(720)}));
    BlueLabel(AddFixedLabel(this, u"Label2"_s, QString::fromUtf16(kCredit),
                            TwipsRect(-150, 2160, 5775, 180), Qt::AlignCenter, FormFont()))
        ->setWordWrap(true);

    CentreOnScreen(this);
    // A failure in load() is shown in a box and the window is still constructed.
    RunTrapped(m_boxes, [this] { load(); });
}

void SplashWindow::load()
{
    // Pushed on the application's stack of cursors; closeEvent() pops it, and the two must stay
    // paired.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString title = QString::fromUtf16(kAppTitle);
    // Found by the object names given in the constructor, so a label renamed there must be renamed
    // here too.
    findChild<QLabel *>(u"lblProductName"_s)->setText(title);
    setWindowTitle(title);
    findChild<QLabel *>(u"BackgroundPicture"_s)
        ->setGeometry(rect().adjusted(kInset, kInset, -kInset, -kInset));
    // Started last, so the minimum time counts from the end of loading.
    m_loaded.start();
}

bool SplashWindow::event(QEvent *event)
{
    // Paints at once, without waiting for the event loop to come round to it.
    if (event->type() == QEvent::WindowActivate)
        RunTrapped(m_boxes, [this] { repaint(); });
    return QWidget::event(event);
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    RunTrapped(m_boxes, [this] {
        // Closed 1200 ms after loading, the splash has 1800 ms left and sleeps 1801, which takes
        // it past the minimum. The sleep blocks the GUI thread, so no window is redrawn meanwhile.
        const qint64 left = kMinimumShownMs - m_loaded.elapsed();
        if (m_loaded.isValid() && left >= 0)
            QThread::msleep(ulong(left) + 1);
        QGuiApplication::restoreOverrideCursor();
    });
    // Outside the trapped step, so the window closes even when that step has failed.
    event->accept();
}
