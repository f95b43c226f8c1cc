#include "resources/drawings.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

constexpr double kMmPerInch = 25.4;

} // namespace

QString DrawingResource(int number)
{
    if (number < kFirstDrawing || number > kLastDrawing)
        return {};
    return QStringLiteral(":/drawings/%1.svg").arg(number);
}

QSizeF DrawingSizeMm(int number)
{
    // The sources are drawn in millimetres: the view box is the size.
    const QSvgRenderer renderer(DrawingResource(number));
    return renderer.viewBoxF().size();
}

QImage RenderDrawing(int number, QSize pixels)
{
    QSvgRenderer renderer(DrawingResource(number));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!renderer.isValid())
        return image;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    return image;
}

QByteArray DrawingPng(int number, int dotsPerInch)
{
    const QSizeF mm = DrawingSizeMm(number);
    const QSize pixels(int(std::lround(mm.width() / kMmPerInch * dotsPerInch)),
                       int(std::lround(mm.height() / kMmPerInch * dotsPerInch)));
    QImage image = RenderDrawing(number, pixels);
    const int dotsPerMetre = int(std::lround(dotsPerInch / kMmPerInch * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
