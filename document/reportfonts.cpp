// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportfonts.h"

#include <QFontDatabase>

#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

namespace {

constexpr double kTwipsPerPoint = 20;

// Each face that the .docx names, then the faces that stand in for it, best first: faces of the
// same metrics, then faces of the same kind.
constexpr std::u16string_view kTimesFaces[] = {
    u"Times New Roman", u"Liberation Serif", u"Nimbus Roman", u"Nimbus Roman No9 L",
    u"TeX Gyre Termes", u"FreeSerif",        u"DejaVu Serif",
};
constexpr std::u16string_view kTahomaFaces[] = {
    u"Tahoma", u"DejaVu Sans", u"Liberation Sans", u"Nimbus Sans", u"FreeSans",
};
// Song faces. A PDF holds the text as the glyphs of its fonts with a map back to the characters;
// for Noto Serif CJK, Qt's PDF writer maps some characters to their Kangxi-radical twins (土 to
// ⼟), so that the PDF's text cannot be searched: it stands in only when no other is installed.
constexpr std::u16string_view kSongFaces[] = {
    u"SimSun", u"AR PL UMing CN", u"AR PL SungtiL GB", u"Noto Serif CJK SC", u"Source Han Serif SC",
};

QString FirstInstalled(std::span<const std::u16string_view> faces)
{
    for (std::u16string_view face : faces) {
        QString family = QString::fromUtf16(face.data(), qsizetype(face.size()));
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return {};
}

} // namespace

QString LatinFace(std::u16string_view wanted)
{
    // Looked up once: the installed fonts do not change while the report is made.
    static const QString times = FirstInstalled(kTimesFaces);
    static const QString tahoma = FirstInstalled(kTahomaFaces);
    return wanted == kTahomaFaces[0] ? tahoma : times;
}

QString ChineseFace()
{
    static const QString song = FirstInstalled(kSongFaces);
    return song;
}

QFont ReportFont(TextRole role, double points)
{
    const TextFormat format = FormatOf(role);
    if (points <= 0)
        points = format.points;
    QStringList families;
    for (const QString &family : {LatinFace(format.font), ChineseFace()}) {
        if (!family.isEmpty())
            families.append(family);
    }
    QFont font;
    font.setStyleHint(QFont::Serif);
    font.setFamilies(families);
    font.setPixelSize(int(std::lround(points * kTwipsPerPoint)));
    font.setBold(format.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
