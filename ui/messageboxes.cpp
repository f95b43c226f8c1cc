// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/messageboxes.h"

#include "ui/formkit.h"
#include "ui/listquestion.h"
#include "ui/messagedialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Puts messages and questions on the screen in modal boxes and turns the user's click into the
// index of an answer. Each call takes the window active at that moment as the parent, builds its
// box on the stack and blocks in exec(), so the box is gone on return. Plain questions go through
// Prepare() and a QMessageBox; messages and list questions have dialogs of their own.
QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Error:
        break;
    }
    return QMessageBox::Critical;
}

// A question over the active window in the form's face; no text is ever read as markup.
void Prepare(QMessageBox &dialog, const Message &box)
{
    dialog.setIcon(IconOf(box.icon));
    dialog.setWindowTitle(box.title);
    dialog.setText(box.text);
    dialog.setFont(FormFont());
    dialog.setTextFormat(Qt::PlainText);
}

} // namespace

MessageBoxes::~MessageBoxes() = default;

void ModalMessageBoxes::show(const Message &box)
{
    MessageDialog dialog(box, QApplication::activeWindow());
    dialog.exec();
}

int ModalMessageBoxes::ask(const Message &question, const QStringList &answers, int defaultAnswer)
{
    QMessageBox dialog(QApplication::activeWindow());
    Prepare(dialog, question);
    QList<QAbstractButton *> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // The first test wins, so a single answer gets the accept role; three get accept,
        // destructive and reject. The platform's style may order the buttons by role, which is why
        // `buttons` keeps them in the order of the answers.
        const QMessageBox::ButtonRole role = i == 0 ? QMessageBox::AcceptRole
                                             : i == answers.size() - 1
                                                 ? QMessageBox::RejectRole
                                                 : QMessageBox::DestructiveRole;
        QPushButton *button = dialog.addButton(answers[i], role);
        button->setObjectName(u"Answer%1"_s.arg(i));
        buttons.append(button);
    }
    if (!buttons.isEmpty()) {
        // A default outside the list falls back to the first answer.
        dialog.setDefaultButton(
            qobject_cast<QPushButton *>(buttons.value(defaultAnswer, buttons.first())));
        dialog.setEscapeButton(buttons.last());
    }
    dialog.exec();
    const qsizetype chosen = buttons.indexOf(dialog.clickedButton());
    // A clicked button that is not in the list gives -1 from indexOf() and counts as the last
    // answer; with no answers at all the result is -1.
    return int(chosen >= 0 ? chosen : answers.size() - 1);
}

int ModalMessageBoxes::askAbout(const Message &question, const QStringList &items,
                                const QStringList &answers, int &chosen)
{
    ListQuestion dialog(question, items, answers, QApplication::activeWindow());
    const int answer = dialog.exec();
    // Set whatever the answer was, even when the box was closed.
    chosen = dialog.chosenItem();
    return answer;
}
