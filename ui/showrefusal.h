// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"

#include <QList>

class MessageBoxes;
class QWidget;

// Shows the boxes of a refusal in order; after each box the field it names (an object name
// within `window`) takes the focus with its whole text selected, so the last one keeps it.
void ShowRefusal(MessageBoxes &boxes, QWidget *window, const QList<Message> &refusal);

// The focus as ShowRefusal leaves it after a box that names `field` (none when it names none).
void FocusRefusedField(QWidget *window, const QString &field);
