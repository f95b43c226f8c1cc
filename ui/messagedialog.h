// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"

#include <QDialog>

class QTextEdit;

// The box of a message with an OK button: its icon, its title and its text, which can be
// selected and copied (Ctrl+C copies the selection, or the whole text when nothing is selected).
// Long lines wrap, anywhere if need be, and the box never grows beyond the screen: what does not
// fit scrolls.
class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    MessageDialog(const Message &message, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitToScreen();

    QString m_text;
    QTextEdit *m_view = nullptr;
};
