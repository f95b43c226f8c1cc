// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/childwindow.h"

#include <QRect>
#include <QSize>
#include <QStringList>

#include <span>

struct AppState;
class MessageBoxes;

// One input of a calculation window: a text box, or a combo box that also takes typed text when
// it has a list of choices, with its caption just left of it.
struct FormInput
{
    const char16_t *name;
    const char16_t *caption;
    QRect place;
    QStringList (*choices)() = nullptr;
    int captionWrap = 0; // a caption too long for one line beside its box wraps to this width
};

// The form of a calculation window, places in pixels (from twips): the window, one frame with an
// optional drawing, the inputs, the button, and the calculation of the registry that it runs.
struct CalcForm
{
    const char16_t *name;
    const char16_t *caption;
    QSize client;
    const char16_t *frameCaption;
    QRect frame;
    int drawing = 0; // none when 0
    QRect drawingPlace = {};
    std::span<const FormInput> inputs;
    const char16_t *buttonCaption;
    QRect buttonPlace;
    const char16_t *calculation;
};

// A window of one calculation, built from its form: the main window opens it in its place. Its
// inputs show the project's texts and write back what is typed; its button runs the calculation
// on them.
class CalcWindow : public ChildWindow
{
    Q_OBJECT

public:
    CalcWindow(const CalcForm &form, AppState &state, MessageBoxes &boxes, QWidget *owner);

    const CalcForm &form() const { return m_form; }

    // The button: checks the inputs and calculates; a result is stored in the report and as the
    // project's run of the calculation, then shown.
    void calculate();

Q_SIGNALS:
    // A result was stored and shown.
    void calculated();

private:
    const CalcForm &m_form;
    AppState &m_state;
    MessageBoxes &m_boxes;
};
