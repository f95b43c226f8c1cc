// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/filedialogs.h"

#include <QFileDialog>

namespace {

// Runs a modal file dialog for both DesktopFileDialogs methods, which differ only in the accept
// mode they pass, and returns the first chosen path or an empty string on cancel.
QString Ask(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.path, request.filter);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving must also take a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

FileDialogs::~FileDialogs() = default;

QString DesktopFileDialogs::openPath(QWidget *parent, const FileDialogRequest &request)
{
    return Ask(parent, request, QFileDialog::AcceptOpen);
}

QString DesktopFileDialogs::savePath(QWidget *parent, const FileDialogRequest &request)
{
    return Ask(parent, request, QFileDialog::AcceptSave);
}
