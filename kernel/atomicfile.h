// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Writes all the bytes into a file opened unbuffered, each part until the system refuses one: a
// short write keeps no reason, the next one fails with it (a full disk, a file-size limit).
// The system's reason when not all could be written.
std::optional<QString> WriteWhole(QFileDevice &file, const QByteArray &bytes);

// Replaces the file with the bytes atomically; the system's reason when it could not.
std::optional<QString> WriteFileAtomically(const QString &path, const QByteArray &bytes);
