// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/recentfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// Keeps the list in the user's settings and reads it afresh for each operation, so no copy is held
// in memory.
const QString kKey = u"recentFiles"_s;

// The program's own file of settings (marlowen.conf in the user's configuration folder).
struct Settings : QSettings
{
    Settings()
        : QSettings(QSettings::UserScope, QCoreApplication::applicationName())
    {}
};

QString Absolute(const QString &path)
{
    // Makes relative and absolute spellings of a path match; symbolic links are not resolved.
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QStringList RecentFiles::paths() const
{
    return Settings().value(kKey).toStringList().mid(0, kMaxEntries);
}

void RecentFiles::add(const QString &path)
{
    // With eight entries, adding the third moves it to the top, while a new file makes nine and
    // the last is cut.
    QStringList list = paths();
    list.removeAll(Absolute(path));
    list.prepend(Absolute(path));
    store(list.mid(0, kMaxEntries));
}

void RecentFiles::remove(const QString &path)
{
    QStringList list = paths();
    if (list.removeAll(Absolute(path)) > 0)
        store(list);
}

void RecentFiles::store(const QStringList &paths)
{
    Settings().setValue(kKey, paths);
}
