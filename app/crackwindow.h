#pragma once

#include "ui/childwindow.h"

#include <QString>

class MessageBoxes;
class ReportStore;

// Form4, the crack-width window: moment, thickness and cover of a one-metre slab strip, and the
// materials and bars chosen from four lists that also take typed text.
class CrackWindow : public ChildWindow
{
    Q_OBJECT

public:
    CrackWindow(ReportStore &report, MessageBoxes &boxes, QWidget *owner);

    // The button: checks the inputs, calculates, stores the section and shows the result.
    void CalcCrackWidth();

    // The description of the tension bars as of opening or the last check.
    const QString &P_str() const { return m_pStr; }

Q_SIGNALS:
    // A result was stored and shown.
    void calculated();

private:
    ReportStore &m_report;
    MessageBoxes &m_boxes;
    QString m_pStr;
};
