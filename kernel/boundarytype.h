// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

// The edge condition of the wall panel: the side edges and the bottom edge are fixed; the top
// edge is free (A), simply supported (B) or fixed (C). The numbers are those of the selector,
// which the project files keep; the letters are those of the command line and the case files.
enum class BoundaryType { A = 1, B = 2, C = 3 };

inline int BoundaryTypeNumber(BoundaryType type)
{
    return int(type);
}

inline std::optional<BoundaryType> BoundaryTypeFromNumber(double number)
{
    if (number == 1 || number == 2 || number == 3)
        return BoundaryType(int(number));
    return std::nullopt;
}

inline QString BoundaryTypeLetter(BoundaryType type)
{
    return QString(QChar(u'A' + (int(type) - 1)));
}

inline std::optional<BoundaryType> BoundaryTypeFromLetter(QStringView letter)
{
    if (letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'C')
        return BoundaryType(letter[0].unicode() - u'A' + 1);
    return std::nullopt;
}

// The wall panel's calculation, whose inputs and edge condition stand on the main window, and its
// field of the edge condition: the letter of its boundary type (A, B or C). It is no window's
// text; the selector chooses it.
inline constexpr QStringView kWallCalculation = u"wall";
inline constexpr QStringView kWallTypeField = u"type";

// The edge condition of a wall run: its "type" letter; A when it has none.
inline BoundaryType WallTypeOf(const QHash<QString, QString> &texts)
{
    return BoundaryTypeFromLetter(texts.value(kWallTypeField.toString())).value_or(BoundaryType::A);
}
