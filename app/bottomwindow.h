#pragma once

#include "ui/childwindow.h"

class MessageBoxes;
class ReportStore;

// Form3, the bottom-slab window: the spans and the load of a slab fixed on four edges, with the
// drawing of the slab and its moments.
class BottomWindow : public ChildWindow
{
    Q_OBJECT

public:
    BottomWindow(ReportStore &report, MessageBoxes &boxes, QWidget *owner);

    // The button: checks the inputs, calculates, stores the section and shows the result.
    void CheckBottomSlabInputs();

Q_SIGNALS:
    // A result was stored and shown.
    void calculated();

private:
    ReportStore &m_report;
    MessageBoxes &m_boxes;
};
