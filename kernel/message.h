// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

enum class MessageIcon { Error, Information, Question };

// One modal box as a calculation asks for it. `field` names the input control (by its object
// name) that takes the focus with its whole text selected; empty for result boxes.
struct Message
{
    MessageIcon icon = MessageIcon::Error;
    QString title;
    QString text;
    QString field;

    friend bool operator==(const Message &, const Message &) = default;
};

inline Message InputError(const QString &field, const QString &text)
{
    return {MessageIcon::Error, QStringLiteral("输入错误"), text, field};
}

// Whether the input that made a result overflow is very large or very small (a tiny divisor).
enum class Magnitude { TooLarge, TooSmall };

// A result too large for the number types: refused like a mistyped field, never shown as inf.
inline Message OverflowError(const QString &field, Magnitude magnitude = Magnitude::TooLarge)
{
    return InputError(field,
                      magnitude == Magnitude::TooLarge
                          ? QStringLiteral("输入的数值过大，计算结果溢出,请检查输入是否有误！")
                          : QStringLiteral("输入的数值过小，计算结果溢出,请检查输入是否有误！"));
}

inline Message RangeError(const QString &text, const QString &field = {})
{
    return {MessageIcon::Error, QStringLiteral("超出范围"), text, field};
}

inline Message ResultBox(const QString &text, MessageIcon icon = MessageIcon::Information)
{
    return {icon, QStringLiteral("计算结果"), text, {}};
}
