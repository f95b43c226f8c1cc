// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// What a file dialog asks for: its title, the folder or the suggested file it starts at, the
// filter of the files it lists and the suffix a saved name gets when it has none.
struct FileDialogRequest
{
    QString title;
    QString path;
    QString filter;
    QString suffix;
};

// Every file dialog of the program goes through this seam: the program shows the desktop's
// dialog; the tests answer with paths of their own. An empty path: the user cancelled.
class FileDialogs
{
public:
    virtual ~FileDialogs();
    virtual QString openPath(QWidget *parent, const FileDialogRequest &request) = 0;
    // The desktop's dialog asks before it names an existing file.
    virtual QString savePath(QWidget *parent, const FileDialogRequest &request) = 0;
};

class DesktopFileDialogs final : public FileDialogs
{
public:
    QString openPath(QWidget *parent, const FileDialogRequest &request) override;
    QString savePath(QWidget *parent, const FileDialogRequest &request) override;
};
