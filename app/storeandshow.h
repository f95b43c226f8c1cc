#pragma once

#include "kernel/message.h"
#include "report/reportstore.h"

class MessageBoxes;
class QWidget;

// The ending of the bottom-slab, crack-width and flotation checks: a refusal is shown as its
// boxes; a result is stored first, then shown. True when a result was stored.
bool StoreAndShow(MessageBoxes &boxes, QWidget *window, ReportStore &report, ReportSection section,
                  const CalcOutcome &outcome);
