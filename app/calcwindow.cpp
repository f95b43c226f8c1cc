// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/calcwindow.h"

#include "app/appstate.h"
#include "project/projectdata.h"
#include "project/registry.h"
#include "ui/drawingview.h"
#include "ui/fieldtexts.h"
#include "ui/formkit.h"
#include "ui/goldbutton.h"
#include "ui/messageboxes.h"
#include "ui/windowrun.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void AddComboBox(QWidget *parent, const FieldSpec &field)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(field.name);
    // Typed text is taken as it stands and never added to the list.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(field.choices);
    combo->setGeometry(Px(field.place));
    PlaceCaptionLeftOf(new QLabel(field.caption, parent), combo);
}

// The inputs of a column share their left edge and keep their spacing: where a caption moved its
// control right or down (off the frame's border or title), the column's other controls move with
// it, their captions too.
void AlignColumns(QWidget *frame, const QList<FieldSpec> &inputs)
{
    QHash<int, QPoint> columnShift; // by the design's left edge
    for (const FieldSpec &input : inputs) {
        const QWidget *control = frame->findChild<QWidget *>(input.name);
        const QPoint moved = control->pos() - Px(input.place).topLeft();
        QPoint &shift = columnShift[input.place.left()];
        shift = {std::max(shift.x(), moved.x()), std::max(shift.y(), moved.y())};
    }
    const QList<QLabel *> captions = frame->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const FieldSpec &input : inputs) {
        QWidget *control = frame->findChild<QWidget *>(input.name);
        const QPoint shift =
            Px(input.place).topLeft() + columnShift.value(input.place.left()) - control->pos();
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

CalcWindow::CalcWindow(const Calculation &calculation, AppState &state, MessageBoxes &boxes,
                       QWidget *owner)
    : ChildWindow(calculation.form.name, calculation.form.caption, Px(calculation.form.client),
                  owner)
    , m_calculation(calculation)
    , m_state(state)
    , m_boxes(boxes)
{
    const CalcForm &form = calculation.form;
    QGroupBox *frame = AddFrame(client(), u"Frame1"_s, form.frameCaption, Px(form.frame));
    if (form.drawing != 0)
        new DrawingView(u"Image1"_s, form.drawing, Px(form.drawingPlace), frame);
    // A listed field (the method of the coefficients) is no window's.
    QList<FieldSpec> inputs = calculation.fields;
    inputs.removeIf([](const FieldSpec &field) { return field.listed; });
    for (const FieldSpec &field : inputs) {
        if (!field.choices.isEmpty())
            AddComboBox(frame, field);
        else
            AddTextBox(frame, field.name, field.caption, Px(field.place), Px(field.captionWrap));
    }
    AlignColumns(frame, inputs);
    BindFieldTexts(this, state.project, calculation.name);

    auto *calculate = new GoldButton(u"GoldButton1"_s, form.buttonCaption, frame);
    calculate->setGeometry(Px(form.buttonPlace));
    connect(calculate, &GoldButton::clicked, this, &CalcWindow::calculate);
}

void CalcWindow::calculate()
{
    const std::optional<WindowRun> ran = RunFromWindow(
        m_boxes, this, m_calculation, CurrentRun(m_state.project.data(), m_calculation.name),
        m_state.project.data().calculated);
    if (!ran)
        return;
    // Recorded before the box is shown: the main window's button turns red behind it.
    m_state.project.setCalculated(ran->run);
    m_boxes.show(ran->outcome.result);
}
