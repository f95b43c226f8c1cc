// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QWidget>

class MessageBoxes;

// frmSplash: a borderless picture with the title and version, shown for the start-up pause with
// the hourglass pointer over every window. The user cannot close it; start-up does.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(MessageBoxes &boxes);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();

    MessageBoxes &m_boxes;
    QElapsedTimer m_loaded; // monotonic: no wait outlasts its seconds, across midnight too
};
