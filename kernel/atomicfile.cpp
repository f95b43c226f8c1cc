// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/atomicfile.h"

#include <QSaveFile>

std::optional<QString> WriteWhole(QFileDevice &file, const QByteArray &bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 part = file.write(bytes.constData() + written, bytes.size() - written);
        if (part <= 0)
            return file.errorString();
        written += part;
    }
    return std::nullopt;
}

std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile commits a file whose last bytes could not be written (a
    // full disk, a file-size limit) as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (std::optional<QString> reason = WriteWhole(file, bytes))
        return reason;
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
