// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

// One of the program's drawings, by number, scaled into the control; a click on it is reported.
// A drawing that is clicked to do something can take the focus: Return, Enter or the space bar
// then count as its click.
class DrawingView : public QWidget
{
    Q_OBJECT

public:
    DrawingView(const QString &name, int drawing, QRect place, QWidget *parent);

    int drawing() const { return m_drawing; }
    void setDrawing(int number);
    // Takes the focus by Tab and by a click, and marks it when it has it.
    void setClickableByKeyboard();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_drawing;
    QPixmap m_pixmap; // rendered when first painted at the current size and pixel density
};
