// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/crackwindow.h"

#include "app/appstate.h"
#include "app/calcforms.h"
#include "crack/crackcalc.h"

namespace {

QString Description(const FieldTexts &texts)
{
    return TensionReinforcementText(InputsFrom(CrackFields(), texts));
}

} // namespace

CrackWindow::CrackWindow(AppState &state, MessageBoxes &boxes, QWidget *owner)
    : CalcWindow(CrackWidthForm(), state, boxes, owner)
    , m_pStr(Description(state.project.texts(form().calculation)))
{
    // The run the check stored holds the texts it described.
    connect(this, &CalcWindow::calculated, this, [this, &state] {
        m_pStr = Description(state.project.calculated(form().calculation)->texts);
    });
}
