/*
 * Lays out the bottom-slab window in twips and runs its calculation. The constructor makes a text
 * box for each table entry, then fills them from a default BottomInputs. A click reads the texts
 * back through the same BottomFields list, and CalcBottomSlab's outcome goes to StoreAndShow,
 * whose answer decides whether calculated is emitted.
 */
#include "app/bottomwindow.h"

#include "app/storeandshow.h"
#include "bottom/bottomcalc.h"
#include "kernel/drawingid.h"
#include "ui/drawingview.h"
#include "ui/fieldtexts.h"
#include "ui/formkit.h"
#include "ui/goldbutton.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace {

struct TextBoxPlace
{
    const char16_t *name;
    const char16_t *caption;
    int top; // twips
};

constexpr TextBoxPlace kTextBoxes[] = {
    {u"La", u"Lx(m)：", 3720},
    {u"Lb", u"Ly(m)：", 4200},
    {u"Q", u"q(KN/m)：", 4680},
};

} // namespace

BottomWindow::BottomWindow(ReportStore &report, MessageBoxes &boxes, QWidget *owner)
    : ChildWindow(u"Form3"_s, u"底板弯矩计算(双向板) "_s, TwipsSize(4455, 5535), owner)
    , m_report(report)
    , m_boxes(boxes)
{
    QGroupBox *frame = AddFrame(this, u"Frame1"_s, u"底计算板"_s, TwipsRect(120, 120, 4215, 5295));
    new DrawingView(u"Image1"_s, DrawingId::BottomSlab, TwipsRect(240, 240, 3915, 3270), frame);
    for (const TextBoxPlace &box : kTextBoxes) {
        AddTextBox(frame, QString::fromUtf16(box.name), QString::fromUtf16(box.caption),
                   TwipsRect(960, box.top, 855, 375));
    }
    // Runs after the loop, because it fills boxes that must already exist under the window.
    SetFieldTexts(this, BottomFields(), BottomInputs{});

    auto *calculate = new GoldButton(u"GoldButton1"_s, u"计算"_s, frame);
    // The button ends level with the q box: 4440 + 615 = 4680 + 375 = 5055.
    calculate->setGeometry(TwipsRect(2160, 4440, 1695, 615));
    connect(calculate, &GoldButton::clicked, this, &BottomWindow::CheckBottomSlabInputs);
}

void BottomWindow::CheckBottomSlabInputs()
{
    const CalcOutcome outcome = CalcBottomSlab(ReadFieldTexts(this, BottomFields()));
    if (StoreAndShow(m_boxes, this, m_report, ReportSection::Bottom, outcome))
        Q_EMIT calculated();
}
