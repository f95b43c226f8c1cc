#pragma once

#include "ui/childwindow.h"

class MessageBoxes;
class ReportStore;

// Form5, the anti-flotation window: the area of the bottom slab, the weights that hold the tank
// down and the height of the groundwater above the underside of the slab.
class FlotationWindow : public ChildWindow
{
    Q_OBJECT

public:
    FlotationWindow(ReportStore &report, MessageBoxes &boxes, QWidget *owner);

    // The button: checks the inputs, calculates, stores the section and shows the result.
    void CalcFlotation();

Q_SIGNALS:
    // A result was stored and shown.
    void calculated();

private:
    ReportStore &m_report;
    MessageBoxes &m_boxes;
};
