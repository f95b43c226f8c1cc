// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/calcwindow.h"

#include <QString>

// Form4, the crack-width window: the calculation window of the crack-width form that also keeps
// the description of the tension bars.
class CrackWindow : public CalcWindow
{
    Q_OBJECT

public:
    CrackWindow(AppState &state, MessageBoxes &boxes, QWidget *owner);

    // The description of the tension bars as of opening or the last check.
    const QString &P_str() const { return m_pStr; }

private:
    QString m_pStr;
};
