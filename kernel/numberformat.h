// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// Every number that appears in a message or a report goes through these functions, and every text
// typed by the user is read by ParseNumber, so that all of the program rounds, groups and parses
// alike. They follow the default QLocale (the user's, unless a test pins another).

// The locale's numeric test and conversion in one: blanks around, a sign, the locale's grouping,
// decimal point and exponent are accepted. Empty text, inf, nan and overflowing values are not
// numbers. A text that passes always converts.
std::optional<double> ParseNumber(QStringView text);

// Whether the text has the form of a number of the locale whose value is beyond the largest
// double ("1e400", a number of 400 digits): not a number to ParseNumber, yet no typing mistake.
bool IsNumberTooLarge(QStringView text);

// `decimals` fixed decimals, rounded half away from zero after the value has first been rounded to
// 15 significant digits (so 103.99049999999999 counts as the tie 103.9905), with the locale's
// decimal point and digit grouping. A result that rounds to zero carries no minus sign.
// The value must be finite.
QString FormatFixed(double value, int decimals);

// The shortest text that shows the value to 15 significant digits (7 for single precision): no
// trailing zeros, no grouping, exponent form (1.5E+20) only for very large or small magnitudes.
// Like FormatFixed's, the text of a value within the last rounding step of the largest double
// reads back as too large to be a number.
QString FormatGeneral(double value);
QString FormatGeneral(float value);

// FormatFixed's text and the number that reading it back gives: rounded values are handed on to
// later products as their texts. A text rounded past the largest double gives an infinite value;
// a value that is not finite keeps its value and gets no text, so that a calculation can carry
// it on to its finite check (kernel/finite.h) and be refused there.
struct RoundedText
{
    QString text;
    double value = 0;
};
RoundedText RoundedFixed(double value, int decimals);

// A text typed where `from` sets the numbers, as `to` writes them: a number of `from` with its
// digits, signs, decimal point and group separators each written as `to` writes them, so that
// the user of `to` reads the same number and the way back gives the same text; any other text as
// it stands.
QString RelocalisedText(const QString &text, const QLocale &from, const QLocale &to);

// Whether two locales write numbers alike: the same digits, signs, decimal point and grouping.
bool SameNumberFormat(const QLocale &a, const QLocale &b);

// The number formed by the longest leading part of the text that reads as a number, with "." as
// the decimal point and blanks skipped anywhere; 0 when there is none ("1,000" gives 1).
double LeadingNumber(QStringView text);
