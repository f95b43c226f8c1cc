#include "app/crackwindow.h"

#include "app/storeandshow.h"
#include "crack/crackcalc.h"
#include "ui/fieldtexts.h"
#include "ui/formkit.h"
#include "ui/goldbutton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kInputLeft = 1800;  // twips
constexpr int kInputWidth = 1215; // twips

struct TextBoxPlace
{
    const char16_t *name;
    const char16_t *caption;
    int top; // twips
};

constexpr TextBoxPlace kTextBoxes[] = {
    {u"M", u"弯矩M（KN-m）：", 240},
    {u"B", u"板的厚度（mm）：", 600},
    {u"C", u"保护层厚度（mm）：", 960},
};

struct ComboBoxPlace
{
    const char16_t *name;
    const char16_t *caption;
    int top; // twips
    QStringList (*choices)();
};

constexpr ComboBoxPlace kComboBoxes[] = {
    {u"Com_Con", u"混凝土等级：", 1320, ConcreteGrades},
    {u"Com_rein", u"钢筋强度等级：", 1680, ReinforcementGrades},
    {u"D_steel", u"钢筋直径（mm）：", 2040, BarDiameters},
    {u"Distance", u"钢筋间距（mm）：", 2400, BarSpacings},
};

void AddComboBox(QWidget *parent, const ComboBoxPlace &place)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf16(place.name));
    // Typed text is taken as it stands and never added to the list.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(place.choices());
    combo->setGeometry(TwipsRect(kInputLeft, place.top, kInputWidth, 300));
    PlaceCaptionLeftOf(new QLabel(QString::fromUtf16(place.caption), parent), combo);
}

} // namespace

CrackWindow::CrackWindow(ReportStore &report, MessageBoxes &boxes, QWidget *owner)
    : ChildWindow(u"Form4"_s, u"板裂缝验算"_s, TwipsSize(3495, 3855), owner)
    , m_report(report)
    , m_boxes(boxes)
{
    QGroupBox *frame =
        AddFrame(this, u"Frame1"_s, u"裂缝宽度验算"_s, TwipsRect(120, 120, 3255, 3615));
    for (const TextBoxPlace &box : kTextBoxes) {
        AddTextBox(frame, QString::fromUtf16(box.name), QString::fromUtf16(box.caption),
                   TwipsRect(kInputLeft, box.top, kInputWidth, 270));
    }
    for (const ComboBoxPlace &combo : kComboBoxes)
        AddComboBox(frame, combo);
    SetFieldTexts(this, CrackFields(), CrackInputs{});
    m_pStr = TensionReinforcementText(ReadFieldTexts(this, CrackFields()));

    auto *calculate = new GoldButton(u"GoldButton1"_s, u"裂缝计算"_s, frame);
    calculate->setGeometry(TwipsRect(240, 2880, 2775, 495));
    connect(calculate, &GoldButton::clicked, this, &CrackWindow::CalcCrackWidth);
}

void CrackWindow::CalcCrackWidth()
{
    const CrackInputs inputs = ReadFieldTexts(this, CrackFields());
    const CalcOutcome outcome = ::CalcCrackWidth(inputs);
    if (outcome.accepted())
        m_pStr = TensionReinforcementText(inputs);
    if (StoreAndShow(m_boxes, this, m_report, ReportSection::Crack, outcome))
        Q_EMIT calculated();
}
