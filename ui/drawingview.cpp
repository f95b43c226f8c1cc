// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawingview.h"

#include "resources/drawings.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Shows a numbered drawing from a cached pixmap and reports clicks from mouse or keyboard through
// one signal. The cache is filled in paintEvent, so changing the number or the size costs nothing
// until the next paint.
DrawingView::DrawingView(const QString &name, int drawing, QRect place, QWidget *parent)
    : QWidget(parent)
    , m_drawing(drawing)
{
    setObjectName(name);
    setGeometry(place);
}

void DrawingView::setDrawing(int number)
{
    if (number == m_drawing)
        return;
    m_drawing = number;
    // An empty pixmap fails the size test in paintEvent; without this the old drawing would stay,
    // as its size still fits.
    m_pixmap = {};
    update();
}

void DrawingView::setClickableByKeyboard()
{
    setFocusPolicy(Qt::StrongFocus);
}

void DrawingView::paintEvent(QPaintEvent *)
{
    // Rendered at the screen's pixel density, so that the lines stay sharp on high-DPI screens.
    const qreal ratio = devicePixelRatioF();
    // A 200×100 view at ratio 1.5 needs 300×150 device pixels.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_pixmap.size() != pixels || m_pixmap.devicePixelRatio() != ratio) {
        m_pixmap = QPixmap::fromImage(RenderDrawing(m_drawing, pixels));
        m_pixmap.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past its rectangle at the right and bottom, so it
        // is drawn one smaller.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DrawingView::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the view before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void DrawingView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (focusPolicy() != Qt::NoFocus && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}
