// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The project files opened or saved last, newest first, each once, kept in the user's settings.
class RecentFiles
{
public:
    static constexpr int kMaxEntries = 8;

    QStringList paths() const;
    // The file goes to the top of the list; the oldest beyond the limit drops off.
    void add(const QString &path);
    void remove(const QString &path);

private:
    void store(const QStringList &paths);
};
