// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/selectorwindow.h"

#include "kernel/drawingid.h"
#include "ui/drawingview.h"
#include "ui/formkit.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// In the order of kColumns, since IndexOf() turns a type into its column.
constexpr BoundaryType kTypes[] = {BoundaryType::A, BoundaryType::B, BoundaryType::C};

struct Column
{
    int frameLeft; // twips, as all places below
    const char16_t *frameCaption;
    // Measured from the frame, the image's parent, while optionLeft is measured from the window's
    // client area.
    QRect imagePlace;
    int optionLeft;
    int optionWidth;
    const char16_t *optionCaption;
};

constexpr Column kColumns[] = {
    {240, u"三边固支一边自由", TwipsRect(120, 240, 3255, 3210), 720, 2415,
     u"类型A(三边固支一边自由)"},
    {3840, u"三边固支一边简支", TwipsRect(120, 600, 3255, 2850), 4440, 2655,
     u"类型B(三边固支一边简支)"},
    {7440, u"四边固支", TwipsRect(120, 240, 3255, 3090), 8400, 2055, u"类型C(四边固支)"},
};

// Relies on the values of A, B and C being 1, 2 and 3; the result indexes kColumns, m_images and
// m_options.
int IndexOf(BoundaryType type)
{
    return int(type) - 1;
}

} // namespace

SelectorWindow::SelectorWindow(BoundaryType current, QWidget *owner)
    : ChildWindow(u"Form2"_s, u"板的边界条件"_s, TwipsSize(11175, 4575), owner)
{
    for (BoundaryType type : kTypes) {
        const int i = IndexOf(type);
        const Column &column = kColumns[i];
        const QString number = QString::number(i + 1);
        QGroupBox *frame =
            AddFrame(client(), u"Frame"_s + number, QString::fromUtf16(column.frameCaption),
                     TwipsRect(column.frameLeft, 240, 3495, 3615));
        m_images[i] = new DrawingView(u"Image"_s + number, DrawingId::PlainPanel(type),
                                      column.imagePlace, frame);
        m_images[i]->setCursor(Qt::PointingHandCursor);
        // The three buttons share the client area as parent, which makes Qt keep at most one of
        // them on.
        m_options[i] = new QRadioButton(QString::fromUtf16(column.optionCaption), client());
        m_options[i]->setObjectName(u"Option"_s + number);
        // The frames end at 240 + 3615 = 3855 twips, so the options at 3960 stand just below them.
        m_options[i]->setGeometry(TwipsRect(column.optionLeft, 3960, column.optionWidth, 375));

        // clicked comes from the user alone and not from setChecked(), so neither the image's
        // handler nor the initial choice below runs choose() through the button.
        connect(m_options[i], &QRadioButton::clicked, this, [this, type] { choose(type); });
        connect(m_images[i], &DrawingView::clicked, this, [this, type, i] {
            choose(type);
            m_options[i]->setChecked(true);
        });
    }
    // Opening shows the current choice and changes nothing on the main window.
    m_options[IndexOf(current)]->setChecked(true);
    showRow(current);
}

// The buttons themselves hold the choice, with no copy kept beside them; A is the answer if none
// is on.
BoundaryType SelectorWindow::checkedType() const
{
    for (BoundaryType type : kTypes) {
        if (m_options[IndexOf(type)]->isChecked())
            return type;
    }
    return BoundaryType::A;
}

// Sets all three drawings, so the tick on the earlier choice goes as the new one appears.
void SelectorWindow::showRow(BoundaryType chosen)
{
    for (BoundaryType type : kTypes)
        m_images[IndexOf(type)]->setDrawing(type == chosen ? DrawingId::TickedPanel(type)
                                                           : DrawingId::PlainPanel(type));
}

void SelectorWindow::choose(BoundaryType type)
{
    showRow(type);
    Q_EMIT typeShown(type);
}

// Emits the type on closing even when the user changed nothing, so a receiver can get the type it
// already had.
void SelectorWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT chosen(checkedType());
    ChildWindow::closeEvent(event);
}
