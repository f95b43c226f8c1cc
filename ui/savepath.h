// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class FileDialogs;
class MessageBoxes;
class QWidget;
struct FileDialogRequest;

// The path with `suffix` after it unless its name ends in that suffix already (in any letter
// case): x.docx becomes x.docx.pdf, as the dialog makes x of x.pdf.
QString WithSuffix(const QString &path, const QString &suffix);

// Asks for the file to save to: what is written there is what its name says. A name with another
// extension gets the request's suffix after it (WithSuffix). The dialog asked before the name it
// was given replaces a file; whether to replace a file of the name made here is asked here. Empty
// when the user cancelled.
QString AskSavePath(FileDialogs &files, MessageBoxes &boxes, QWidget *parent,
                    const FileDialogRequest &request);
