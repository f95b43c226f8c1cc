/*
 * Ends a calculation by its outcome: a refused one leaves the report store untouched, an accepted
 * one replaces nothing until it reaches store().
 */
#include "app/storeandshow.h"

#include "ui/messageboxes.h"
#include "ui/outcomeview.h"

bool StoreAndShow(MessageBoxes &boxes, QWidget *window, ReportStore &report, ReportSection section,
                  const CalcOutcome &outcome)
{
    if (!outcome.accepted()) {
        ShowRefusal(boxes, window, outcome.refusal);
        return false;
    }
    report.store(section, outcome);
    boxes.show(outcome.result);
    return true;
}
