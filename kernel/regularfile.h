// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// What reading a file that the user named gave: its bytes, or why there are none.
struct RegularFileRead
{
    enum class Fault { None, NotRegular, TooLarge, CannotRead };

    Fault fault = Fault::None;
    QString reason; // the system's reason, for CannotRead
    QByteArray bytes;
};

// Reads a regular file (a symbolic link to one included) of at most `maxBytes`. Anything else,
// a FIFO, a device, a socket or a folder, is refused before a byte is read and without waiting
// for it: opening a FIFO to read waits until something writes to it.
RegularFileRead ReadRegularFile(const QString &path, qint64 maxBytes);
