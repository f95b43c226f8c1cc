// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"

#include <QDialog>
#include <QStringList>

class QListWidget;

// A question about the items of a list: its text above the list, one item picked (the first at
// the start), and the answers as buttons, the first the default. exec() returns the index of the
// answer given; closing the box (Escape, its close box) answers with the last.
class ListQuestion : public QDialog
{
    Q_OBJECT

public:
    ListQuestion(const Message &question, const QStringList &items, const QStringList &answers,
                 QWidget *parent);

    int chosenItem() const;

public Q_SLOTS:
    void reject() override;

private:
    QListWidget *m_items = nullptr;
    int m_closingAnswer = 0;
};
