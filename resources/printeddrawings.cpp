// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/printeddrawings.h"

#include <QFile>

// Looks the number up among the PNG resources compiled into the program; one that will not open
// gives empty bytes.
QByteArray PrintedDrawingPng(int number)
{
    QFile file(QStringLiteral(":/printed/%1.png").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
