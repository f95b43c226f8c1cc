// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct DocxPackageInfo;

// The parts of a .docx package around its body, and the package.

// The relationships of the body to the running header of portrait and of landscape pages, to the
// running footer, and to its n-th picture (from 1), which the package holds under that name.
inline constexpr char16_t kHeaderRelationship[] = u"rIdHeader";
inline constexpr char16_t kLandscapeHeaderRelationship[] = u"rIdHeaderLandscape";
inline constexpr char16_t kFooterRelationship[] = u"rIdFooter";
QString PictureRelationship(qsizetype n);

// The package of the body (word/document.xml) with its pictures, the styles, settings, fonts,
// properties and running header and footer, the latter for landscape pages too when the body has
// any. Empty when the package could not be made (out of memory).
QByteArray DocxPackage(const QByteArray &document, const QList<QByteArray> &pictures,
                       const DocxPackageInfo &info, bool landscape);
