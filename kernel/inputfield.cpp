// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/inputfield.h"

#include <QLocale>

QString LocalDefaultText(const QString &text)
{
    bool number = false;
    const double value = QLocale::c().toDouble(text, &number);
    // A default that the locale reads as it stands stays as it is written ("0.20" keeps its 0).
    if (!number || ParseNumber(text) == value)
        return text;
    QString local = text;
    local.replace(u'.', QLocale().decimalPoint());
    return ParseNumber(local) == value ? local : FormatGeneral(value);
}
