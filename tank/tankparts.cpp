// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankparts.h"

namespace {

// Turns the boxes of an inner calculation into the tank's refusal: each box is compared by title
// and text with both overflow messages for its own field, and one match replaces the whole list
// with `overflow`.
bool IsOverflow(const Message &box)
{
    for (const Magnitude magnitude : {Magnitude::TooLarge, Magnitude::TooSmall}) {
        const Message overflow = OverflowError(box.field, magnitude);
        if (box.title == overflow.title && box.text == overflow.text)
            return true;
    }
    return false;
}

} // namespace

QList<Message> TankRefusalOf(const QList<Message> &boxes, const Message &overflow)
{
    QList<Message> refusal;
    for (Message box : boxes) {
        if (IsOverflow(box))
            return {overflow};
        box.field.clear();
        refusal.append(box);
    }
    return refusal;
}
