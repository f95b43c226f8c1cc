// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/childwindow.h"

struct AppState;
struct Calculation;
class MessageBoxes;

// The window of one calculation, built from its descriptor's form and fields: the main window
// opens it in its place. Its inputs show the project's texts and write back what is typed; its
// button runs the calculation on them.
class CalcWindow : public ChildWindow
{
    Q_OBJECT

public:
    CalcWindow(const Calculation &calculation, AppState &state, MessageBoxes &boxes,
               QWidget *owner);

    // The button: checks the inputs and calculates; a result is recorded as the project's run of
    // the calculation, then shown.
    void calculate();

private:
    const Calculation &m_calculation;
    AppState &m_state;
    MessageBoxes &m_boxes;
};
