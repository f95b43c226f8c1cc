// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/showrefusal.h"

#include "ui/messageboxes.h"

#include <QComboBox>
#include <QLineEdit>

// Shows refusals box by box and moves the focus to the field each one names, a line edit being
// looked for before a combo box; a name that matches neither leaves the focus alone.
void FocusRefusedField(QWidget *window, const QString &field)
{
    if (field.isEmpty())
        return;
    if (auto *box = window->findChild<QLineEdit *>(field)) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    } else if (auto *combo = window->findChild<QComboBox *>(field)) {
        combo->setFocus(Qt::OtherFocusReason);
        // Null for a combo box that is not editable.
        if (QLineEdit *edit = combo->lineEdit())
            edit->selectAll();
    }
}

void ShowRefusal(MessageBoxes &boxes, QWidget *window, const QList<Message> &refusal)
{
    for (const Message &box : refusal) {
        boxes.show(box);
        FocusRefusedField(window, box.field);
    }
}
