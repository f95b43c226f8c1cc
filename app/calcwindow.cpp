// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include <QHash>
#include <QLabel>

#include <algorithm>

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

// The inputs of a column share their left edge and keep their spacing: where a caption moved its
// control right or down (off the frame's border or title), the column's other controls move with
// it, their captions too.
void AlignColumns(QWidget *frame, std::span<const FormInput> inputs)
{
    QHash<int, QPoint> columnShift; // by the design's left edge
    for (const FormInput &input : inputs) {
        const QWidget *control = frame->findChild<QWidget *>(QString::fromUtf16(input.name));
        const QPoint moved = control->pos() - input.place.topLeft();
        QPoint &shift = columnShift[input.place.left()];
        shift = {std::max(shift.x(), moved.x()), std::max(shift.y(), moved.y())};
    }
    const QList<QLabel *> captions = frame->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const FormInput &input : inputs) {
        QWidget *control = frame->findChild<QWidget *>(QString::fromUtf16(input.name));
        const QPoint shift =
            input.place.topLeft() + columnShift.value(input.place.left()) - control->pos();
        if (shift.isNull())
            continue;
        control->move(control->pos() + shift);
        for (QLabel *caption : captions) {
            if (caption->buddy() == control)
                caption->move(caption->pos() + shift);
        }
    }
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
        AddFrame(client(), u"Frame1"_s, QString::fromUtf16(form.frameCaption), form.frame);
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
    AlignColumns(frame, form.inputs);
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
