// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Project;
class QWidget;

// The input controls of a window (text boxes and combo boxes within `container`, found by the
// names of a calculation's fields) show the project's texts of that calculation: they take them
// now and whenever the project changes, and every change of a control, typed or chosen, goes
// back into the project at once. The window keeps no text of its own.
void BindFieldTexts(QWidget *container, Project &project, const QString &calculation);
