// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A window that the main window opens while it hides itself: fixed size, owned by the main
// window (transient for it, which keeps it off the taskbar, and gone with it), destroyed when it
// is closed; what it shows lives in the project. Its controls stand on its client area, which
// scrolls where the screen is smaller than the window. Escape closes it, as its close box does;
// closing it reports `closed`, on which the main window shows itself again.
class ChildWindow : public QWidget
{
    Q_OBJECT

public:
    ChildWindow(const QString &name, const QString &caption, QSize client, QWidget *owner);

    QWidget *client() const { return m_client; }

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *m_client;
};
