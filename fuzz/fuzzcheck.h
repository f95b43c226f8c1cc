// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the fuzz targets share: a check that ends the run with its reason (libFuzzer keeps the
// input that made it fail), the text of the input, and the "name=text" lines some targets read.

#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline void Check(bool holds, const char *what, const QString &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "check failed: %s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

inline QString TextOf(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A number that could not be written shows as inf or nan; no text of the program may.
inline bool ShowsNonFinite(const QString &text)
{
    return text.contains(u"inf", Qt::CaseInsensitive) || text.contains(u"nan", Qt::CaseInsensitive);
}

struct NamedText
{
    QString name;
    QString text;
};

// The input as lines "name=text" (a line without "=" is a name), ended by LF; a CR stays in the
// text, where the report's lines count it as a line end.
inline QList<NamedText> NamedTexts(const QString &input)
{
    QList<NamedText> texts;
    for (const QString &line : input.split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        texts.append(eq < 0 ? NamedText{line, {}} : NamedText{line.left(eq), line.mid(eq + 1)});
    }
    return texts;
}
