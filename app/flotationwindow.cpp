/*
 * Lays out the anti-flotation window and runs its calculation. The constructor makes the text
 * boxes from a table and fills them from a default FlotationInputs, then connects the button. A
 * click reads the texts through the same FlotationFields list, calculates, and emits calculated
 * only if StoreAndShow reports success.
 */
#include "app/flotationwindow.h"

#include "app/storeandshow.h"
#include "flotation/flotationcalc.h"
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
    int top;          // twips
    int captionWidth; // twips; a caption too long for one line beside its box wraps to two
};

// Names are object names, which Qt compares with case, so GB2 must keep its capitals. A width of 0
// means no wrapping; the last caption gets 1560 of the 1680 left of its box.
constexpr TextBoxPlace kTextBoxes[] = {
    {u"Areas", u"底板面积A(m2)：", 360, 0},         {u"Gb1", u"底板重G1(KN)：", 840, 0},
    {u"GB2", u"顶板重G2(KN)：", 1320, 0},           {u"Gb3", u"壁板重G3(KN)：", 1800, 0},
    {u"Gb4", u"设备总重G4(KN)：", 2280, 0},         {u"Gb5", u"其余杂项G5(KN)：", 2760, 0},
    {u"H", u"水位距底板底面高度(m)：", 3240, 1560},
};

} // namespace

FlotationWindow::FlotationWindow(ReportStore &report, MessageBoxes &boxes, QWidget *owner)
    : ChildWindow(u"Form5"_s, u"抗浮验算"_s, TwipsSize(3615, 4815), owner)
    , m_report(report)
    , m_boxes(boxes)
{
    QGroupBox *frame =
        AddFrame(this, u"Frame1"_s, u"水池抗浮验算"_s, TwipsRect(120, 120, 3375, 4575));
    for (const TextBoxPlace &box : kTextBoxes) {
        AddTextBox(frame, QString::fromUtf16(box.name), QString::fromUtf16(box.caption),
                   TwipsRect(1680, box.top, 1335, 375), Px(box.captionWidth));
    }
    SetFieldTexts(this, FlotationFields(), FlotationInputs{});

    auto *calculate = new GoldButton(u"GoldButton1"_s, u"计算结果"_s, frame);
    calculate->setGeometry(TwipsRect(360, 3840, 2655, 615));
    connect(calculate, &GoldButton::clicked, this, &FlotationWindow::CalcFlotation);
}

void FlotationWindow::CalcFlotation()
{
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments, and the call would not compile.
    const CalcOutcome outcome = ::CalcFlotation(ReadFieldTexts(this, FlotationFields()));
    if (StoreAndShow(m_boxes, this, m_report, ReportSection::Flotation, outcome))
        Q_EMIT calculated();
}
