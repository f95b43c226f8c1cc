// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/mainwindow.h"

#include <memory>

class FileDialogs;
class MessageBoxes;

// The start-up pause: returns once more than four seconds have passed on the monotonic clock,
// keeping the windows alive meanwhile.
void StartupPause();

// Start-up: the splash for the pause, then the main window, shown while the splash is still up,
// then the splash goes. A project left unsaved by a program that did not end cleanly is offered
// back, then `projectFile` (from the command line) opens when given. Returns the main window,
// which then owns the run; null when a failure stopped start-up before it was made.
std::unique_ptr<MainWindow> RunStartup(MessageBoxes &boxes, FileDialogs &files,
                                       const QString &projectFile = {});
