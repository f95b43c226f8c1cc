// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"

#include <QStringList>

// Every box of the program goes through this seam: the program shows a modal box and waits for
// the user; the tests record the boxes instead, so that nothing blocks.
class MessageBoxes
{
public:
    virtual ~MessageBoxes();
    virtual void show(const Message &box) = 0;
    // A question with its answers as the box's buttons, the one of `defaultAnswer` the default
    // (Return); the index of the answer chosen. Closing the box (Escape, its close box) answers
    // with the last.
    virtual int ask(const Message &question, const QStringList &answers, int defaultAnswer) = 0;
    // A question about the items of a list, of which the user picks one (the first unless another
    // is picked) before answering as ask() is answered, the first answer the default; `chosen`
    // gets the index of the item picked.
    virtual int askAbout(const Message &question, const QStringList &items,
                         const QStringList &answers, int &chosen) = 0;
};

// The program's boxes: modal, over the active window.
class ModalMessageBoxes final : public MessageBoxes
{
public:
    void show(const Message &box) override;
    int ask(const Message &question, const QStringList &answers, int defaultAnswer) override;
    int askAbout(const Message &question, const QStringList &items, const QStringList &answers,
                 int &chosen) override;
};
