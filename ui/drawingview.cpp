#include "ui/drawingview.h"

#include "resources/drawings.h"

#include <QMouseEvent>
#include <QPainter>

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
    m_pixmap = {};
    update();
}

void DrawingView::paintEvent(QPaintEvent *)
{
    // Rendered at the screen's pixel density, so that the lines stay sharp on high-DPI screens.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_pixmap.size() != pixels || m_pixmap.devicePixelRatio() != ratio) {
        m_pixmap = QPixmap::fromImage(RenderDrawing(m_drawing, pixels));
        m_pixmap.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void DrawingView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}
