// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/calcwindow.h"

// The forms of the calculation windows that the main window's buttons and its 计算 menu open.
const CalcForm &BottomSlabForm(); // Form3
const CalcForm &CrackWidthForm(); // Form4
const CalcForm &FlotationForm();  // Form5
const CalcForm &DesignForm();     // Form6, the reinforcement design
