#pragma once

#include "report/message.h"
#include "report/reportstore.h"

#include <QList>

class MessageBoxes;
class QWidget;

// Shows the boxes of a refusal in order; after each box the field it names (an object name
// within `window`) takes the focus with its whole text selected, so the last one keeps it.
void ShowRefusal(MessageBoxes &boxes, QWidget *window, const QList<Message> &refusal);

// The ending of the bottom-slab, crack-width and flotation checks: a refusal is shown as above;
// a result is stored first, then shown. True when a result was stored.
bool StoreAndShow(MessageBoxes &boxes, QWidget *window, ReportStore &report, ReportSection section,
                  const CalcOutcome &outcome);
