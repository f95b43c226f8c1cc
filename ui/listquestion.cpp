// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/listquestion.h"

#include "ui/formkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Builds a modal question whose exec() result is the index of an answer, not accepted or rejected.
// Each button ends the dialog through done() with its own index, and reject() ends it with the
// last one, so that every way out gives an answer in the same numbering. The picked row is kept by
// the list widget, and the caller reads it with chosenItem() after exec() and before the dialog
// goes.
ListQuestion::ListQuestion(const Message &question, const QStringList &items,
                           const QStringList &answers, QWidget *parent)
    : QDialog(parent)
    , m_closingAnswer(int(answers.size()) - 1)
{
    setObjectName(u"ListQuestion"_s);
    setWindowTitle(question.title);
    setFont(FormFont());

    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(iconSize));
    auto *text = new QLabel(question.text, this);
    text->setObjectName(u"QuestionText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);

    m_items = new QListWidget(this);
    m_items->setObjectName(u"QuestionItems"_s);
    m_items->addItems(items);
    m_items->setCurrentRow(0);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (qsizetype i = 0; i < answers.size(); ++i) {
        auto *button = new QPushButton(answers[i], this);
        button->setObjectName(u"Answer%1"_s.arg(i));
        button->setDefault(i == 0);
        connect(button, &QPushButton::clicked, this, [this, i] { done(int(i)); });
        buttons->addWidget(button);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_items);
    layout->addLayout(buttons);
}

// The current row is -1 in an empty list; 0 is returned then too, so it does not prove that there
// is an item.
int ListQuestion::chosenItem() const
{
    return std::max(m_items->currentRow(), 0);
}

// QDialog would end with 0 here, which is the index of the first answer; with three answers this
// gives 2.
void ListQuestion::reject()
{
    done(m_closingAnswer);
}
