#include "app/calcwindow.h"

#include "app/appstate.h"
#include "project/projectdata.h"
#include "ui/drawingview.h"
#include "ui/fieldtexts.h"
#include "ui/formkit.h"
#include "ui/goldbutton.h"
#include "ui/messageboxes.h"
#include "ui/outcomeview.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

void AddComboBox(QWidget *parent, const FormInput &input)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf16(input.name));
    // Typed text is taken as it stands and never added to the list.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(input.choices());
    combo->setGeometry(input.place);
    PlaceCaptionLeftOf(new QLabel(QString::fromUtf16(input.caption), parent), combo);
}

} // namespace

CalcWindow::CalcWindow(const CalcForm &form, AppState &state, MessageBoxes &boxes, QWidget *owner)
    : ChildWindow(QString::fromUtf16(form.name), QString::fromUtf16(form.caption), form.client,
                  owner)
    , m_form(form)
    , m_state(state)
    , m_boxes(boxes)
{
    QGroupBox *frame =
        AddFrame(this, u"Frame1"_s, QString::fromUtf16(form.frameCaption), form.frame);
    if (form.drawing != 0)
        new DrawingView(u"Image1"_s, form.drawing, form.drawingPlace, frame);
    for (const FormInput &input : form.inputs) {
        if (input.choices) {
            AddComboBox(frame, input);
        } else {
            AddTextBox(frame, QString::fromUtf16(input.name), QString::fromUtf16(input.caption),
                       input.place, input.captionWrap);
        }
    }
    BindFieldTexts(this, state.project, QString::fromUtf16(form.calculation));

    auto *calculate =
        new GoldButton(u"GoldButton1"_s, QString::fromUtf16(form.buttonCaption), frame);
    calculate->setGeometry(form.buttonPlace);
    connect(calculate, &GoldButton::clicked, this, &CalcWindow::calculate);
}

void CalcWindow::calculate()
{
    const Calculation *calculation = FindCalculation(m_form.calculation);
    const CalculationRun run = CurrentRun(m_state.project.data(), calculation->name);
    // The design works on the results the report holds.
    const CalcOutcome outcome = calculation->run({run.texts, m_state.project.data().calculated});
    if (!outcome.accepted()) {
        ShowRefusal(m_boxes, this, outcome.refusal);
        return;
    }
    // Stored before the box is shown; the main window's button turns red after it.
    m_state.report.store(calculation->section, outcome);
    m_state.project.setCalculated(run);
    m_boxes.show(outcome.result);
    Q_EMIT calculated();
}
