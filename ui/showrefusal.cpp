// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/showrefusal.h"

#include "ui/messageboxes.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

void FocusField(QWidget *window, const QString &name)
{
    if (name.isEmpty())
        return;
    if (auto *box = window->findChild<QLineEdit *>(name)) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    } else if (auto *combo = window->findChild<QComboBox *>(name)) {
        combo->setFocus(Qt::OtherFocusReason);
        if (QLineEdit *edit = combo->lineEdit())
            edit->selectAll();
    }
}

} // namespace

void ShowRefusal(MessageBoxes &boxes, QWidget *window, const QList<Message> &refusal)
{
    for (const Message &box : refusal) {
        boxes.show(box);
        FocusField(window, box.field);
    }
}
