// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/chinesedesktop.h"

#include "ui/formkit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Adds the Chinese faces to the application font, then loads and installs Qt's own translation;
// when either of these fails it returns false, but the font change stays.
bool UseChineseDesktop(QApplication &app)
{
    QApplication::setFont(WithChineseFaces(QApplication::font()));
    auto *translator = new QTranslator(&app);
    if (!translator->load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
