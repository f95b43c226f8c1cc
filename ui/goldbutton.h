// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPushButton>

// The command button of every window: a gold skin with a bevel, drawn here, and a caption whose
// alignment, colour and font the window sets. A calculation that has run turns its button's
// caption red. Return or Enter clicks it when it has the focus, as the space bar does.
class GoldButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)
    Q_PROPERTY(Qt::Alignment captionAlignment READ captionAlignment WRITE setCaptionAlignment)

public:
    GoldButton(const QString &name, const QString &caption, QWidget *parent);

    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor &color);

    Qt::Alignment captionAlignment() const { return m_captionAlignment; }
    void setCaptionAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_captionColor = Qt::black;
    Qt::Alignment m_captionAlignment = Qt::AlignCenter;
};
