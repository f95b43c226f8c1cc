// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/goldbutton.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace {

// The skin: a gold gradient, lighter at the top, with a bevel that sinks while pressed.
constexpr QColor kGoldLight(255, 240, 170);
// The middle stop is the same raised or sunk; paintEvent() swaps only the light and dark ends
// around it.
constexpr QColor kGoldMiddle(232, 190, 72);
constexpr QColor kGoldDark(184, 134, 11);
constexpr QColor kBevelLight(255, 251, 224);
constexpr QColor kBevelDark(120, 86, 8);
constexpr QColor kOutline(92, 64, 0);
constexpr QColor kHoverGlow(255, 255, 255, 40);

// Draws the edges in one-pixel lines, the top and left first; the second colour comes last and so
// takes the shared corners at the bottom left and top right. Swapping the two colours turns a
// raised edge into a sunken one.
void DrawBevel(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

GoldButton::GoldButton(const QString &name, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    // Has Qt repaint the button as the mouse enters and leaves, which the glow in paintEvent()
    // depends on.
    setAttribute(Qt::WA_Hover);
}

void GoldButton::setCaptionColor(const QColor &color)
{
    m_captionColor = color;
    update();
}

void GoldButton::setCaptionAlignment(Qt::Alignment alignment)
{
    m_captionAlignment = alignment;
    update();
}

void GoldButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A one-pixel pen draws the right and bottom edges of a rectangle one pixel beyond its size,
    // so the area is made one smaller: for a 100 by 30 button it is 99 by 29, and the outline ends
    // in column 99.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const bool sunk = isDown() || isChecked();

    QLinearGradient gold(outer.topLeft(), outer.bottomLeft());
    gold.setColorAt(0.0, sunk ? kGoldDark : kGoldLight);
    gold.setColorAt(0.45, kGoldMiddle);
    gold.setColorAt(1.0, sunk ? kGoldLight : kGoldDark);
    painter.fillRect(outer, gold);
    if (underMouse() && !sunk)
        painter.fillRect(outer, kHoverGlow);

    painter.setPen(kOutline);
    painter.drawRect(outer);
    const QRect bevel = outer.adjusted(1, 1, -1, -1);
    if (sunk)
        DrawBevel(painter, bevel, kBevelDark, kBevelLight);
    else
        DrawBevel(painter, bevel, kBevelLight, kBevelDark);

    QRect captionArea = outer.adjusted(4, 3, -4, -3);
    if (sunk)
        captionArea.translate(1, 1);
    painter.setFont(font());
    painter.setPen(isEnabled() ? m_captionColor : QColor(Qt::darkGray));
    // Without Qt::TextShowMnemonic an ampersand in the caption is drawn as it stands.
    painter.drawText(captionArea, int(m_captionAlignment) | Qt::TextWordWrap, text());

    if (hasFocus()) {
        painter.setPen(QPen(kBevelDark, 1, Qt::DotLine));
        painter.drawRect(outer.adjusted(3, 3, -3, -3));
    }
}

void GoldButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Returning here keeps the key from going on to a parent dialog, which would press its
        // default button.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
