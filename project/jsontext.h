// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What QJsonDocument does not tell about a JSON text: where an offset stands, and keys given
// twice (it silently keeps the last one).

// A place in a text as an editor shows it, both counted from 1.
struct TextPosition
{
    qsizetype line = 1;
    qsizetype column = 1;
};

// The place of the byte at `offset` of a UTF-8 text; the column counts characters.
TextPosition PositionOf(const QByteArray &utf8, qsizetype offset);

// The first key that an object of the document holds twice, after the keys of the objects
// around it ("wall.Lx"); none when every key is unique. `json` must be valid JSON.
std::optional<QString> FirstDuplicateKey(const QByteArray &json);
