#pragma once

#include "app/calcwindow.h"

// The forms of the three calculation windows that the main window's buttons open.
const CalcForm &BottomSlabForm(); // Form3
const CalcForm &CrackWidthForm(); // Form4
const CalcForm &FlotationForm();  // Form5
