// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/drawings.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

constexpr double kMmPerInch = 25.4;

// The font list that every text of the drawings names. The SVG renderer hands the whole list to
// the font matching as a single family name, which matches nothing; taught as that name's
// substitutes, in order, it gives SimSun where installed and a CJK serif elsewhere.
constexpr QStringView kDrawingFontFamily =
    u"SimSun, 'Noto Serif CJK SC', 'Noto Sans CJK SC', serif";

void TeachDrawingFont()
{
    static const bool taught = [] {
        QStringList families;
        for (QStringView name : kDrawingFontFamily.split(u',')) {
            name = name.trimmed();
            if (name.size() >= 2 && name.startsWith(u'\'') && name.endsWith(u'\''))
                name = name.sliced(1, name.size() - 2);
            families.append(name.toString());
        }
        QFont::insertSubstitutions(kDrawingFontFamily.toString(), families);
        return true;
    }();
    Q_UNUSED(taught);
}

} // namespace

QString DrawingResource(int number)
{
    if (number < kFirstDrawing || number > kLastDrawing)
        return {};
    TeachDrawingFont();
    return QStringLiteral(":/drawings/%1.svg").arg(number);
}

QString AppIconResource()
{
    return QStringLiteral(":/icons/marlowen.svg");
}

QSizeF DrawingSizeMm(int number)
{
    // The sources are drawn in millimetres: the view box is the size.
    const QSvgRenderer renderer(DrawingResource(number));
    return renderer.viewBoxF().size();
}

QImage RenderDrawing(int number, QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintDrawing(number, painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

void PaintDrawing(int number, QPainter &painter, const QRectF &target)
{
    QSvgRenderer renderer(DrawingResource(number));
    if (!renderer.isValid())
        return;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, target);
}

QByteArray DrawingPng(int number, int dotsPerInch)
{
    const QSizeF mm = DrawingSizeMm(number);
    const QSize pixels(int(std::lround(mm.width() / kMmPerInch * dotsPerInch)),
                       int(std::lround(mm.height() / kMmPerInch * dotsPerInch)));
    QImage image = RenderDrawing(number, pixels);
    // Black lines on white: one grey channel makes a third of the data to compress and store.
    if (image.allGray())
        image.convertTo(QImage::Format_Grayscale8);
    const int dotsPerMetre = int(std::lround(dotsPerInch / kMmPerInch * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
