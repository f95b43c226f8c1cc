#include "app/mainwindow.h"

#include "app/bottomwindow.h"
#include "app/crackwindow.h"
#include "app/flotationwindow.h"
#include "app/selectorwindow.h"
#include "kernel/drawingid.h"
#include "report/exportreport.h"
#include "ui/drawingview.h"
#include "ui/fieldtexts.h"
#include "ui/formkit.h"
#include "ui/goldbutton.h"
#include "ui/messageboxes.h"
#include "ui/outcomeview.h"
#include "wall/wallcalc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kCaption[] = u"MarlowenBeta1.00(矩形水池结构计算)";
constexpr char16_t kCorrections[] = u"欢迎使用者批评指正";
constexpr char16_t kVersion[] = u"Marlowen Beta1.00";
constexpr char16_t kClockFormat[] = u"MM-dd-yyyy--HH:mm:ss";

constexpr char16_t kAboutLines[] =
    u"1.程序计算中，只进行了壁板和底板弯矩的计算，并未进行弯矩调整。\r\n"
    u"2.本程序为免费软件，可自由使用和传播。\r\n"
    u"3.程序中难免存在错误，欢迎使用者批评指正，提出宝贵意见和建议。";

// The drawing of the edge condition stands lower in its frame until A or C has been chosen.
constexpr int kPanelDesignTop = 360; // twips
constexpr int kPanelChosenTop = 300; // twips

constexpr QColor kCalculatedCaption(255, 0, 0);

struct TextBoxPlace
{
    const char16_t *name;
    const char16_t *caption;
    int left, top; // twips
};

constexpr TextBoxPlace kWallBoxes[] = {
    {u"JD", u"内摩擦角φ（°）：", 2640, 4320},
    {u"ZD", u"土的重度γ(KN/m3)：", 2640, 4800},
    {u"ZD1", u"土的饱和重度γ'(KN/m3)：", 2640, 5280},
    {u"Q", u"地面活荷载q(KN/m)：", 2640, 5760},
    {u"H1", u"H1(m)：", 2640, 6240},
    {u"H2", u"H2(m)：", 2640, 6720},
    {u"Hw", u"池内水位高度Hw(m)：", 2640, 7200},
    {u"Lx", u"Lx(m)：", 720, 6240},
    {u"Ly", u"Ly(m)：", 720, 6720},
};

struct ButtonPlace
{
    const char16_t *name;
    const char16_t *caption;
    int left, top; // twips
    void (MainWindow::*click)();
};

constexpr ButtonPlace kButtons[] = {
    {u"GoldButton1", u"计算壁板", 360, 480, &MainWindow::calculateWall},
    {u"GoldButton2", u"计算底板", 1920, 480, &MainWindow::openBottomSlab},
    {u"GoldButton3", u"抗浮验算", 360, 1200, &MainWindow::openFlotation},
    {u"GoldButton5", u"裂缝验算", 1920, 1200, &MainWindow::openCrackWidth},
    {u"GoldButton4", u"打印计算书", 360, 1920, &MainWindow::printReport},
    {u"GoldButton6", u"关于程序", 1920, 1920, &MainWindow::showAbout},
};

} // namespace

MainWindow::MainWindow(MessageBoxes &boxes, ReportExport exportReport)
    : m_boxes(boxes)
    , m_export(std::move(exportReport))
{
    if (!m_export) {
        m_export = [](const ReportStore &report) { return ExportReport(report); };
    }
    ApplyFormLook(this, u"Form1"_s, QString::fromUtf16(kCaption), TwipsSize(7935, 8295));
    QGroupBox *outer =
        AddFrame(this, u"Frame1"_s, u"壁板计算（双向板）"_s, TwipsRect(120, 120, 7695, 8055));
    m_inputs = AddFrame(outer, u"Frame2"_s, u"荷载"_s, TwipsRect(240, 240, 3615, 7695));
    buildInputs(m_inputs);

    QGroupBox *types =
        AddFrame(outer, u"Frame3"_s, u"壁板类型（单击选择）"_s, TwipsRect(3960, 240, 3615, 3975));
    m_panel = new DrawingView(u"Image2"_s, DrawingId::PlainPanel(m_state.boundaryType),
                              TwipsRect(240, kPanelDesignTop, 3030, 2955), types);
    m_panel->setCursor(Qt::PointingHandCursor);
    m_panel->setToolTip(u"单击选择板的边界条件"_s);
    connect(m_panel, &DrawingView::clicked, this, &MainWindow::openSelector);

    m_commands = AddFrame(outer, u"Frame4"_s, {}, TwipsRect(3960, 4200, 3615, 3735));
    buildCommands(m_commands);

    auto *timer = new QTimer(this);
    timer->setObjectName(u"Timer1"_s);
    connect(timer, &QTimer::timeout, this, &MainWindow::setClock);
    timer->start(1000);
    setClock();
}

void MainWindow::buildInputs(QGroupBox *frame)
{
    new DrawingView(u"Picture1"_s, DrawingId::LoadDiagramPlain, TwipsRect(120, 240, 3375, 3615),
                    frame);
    for (const TextBoxPlace &box : kWallBoxes) {
        AddTextBox(frame, QString::fromUtf16(box.name), QString::fromUtf16(box.caption),
                   TwipsRect(box.left, box.top, 855, 375));
    }
    SetFieldTexts(frame, WallFields(), WallInputs{});
}

void MainWindow::buildCommands(QGroupBox *frame)
{
    for (const ButtonPlace &place : kButtons) {
        auto *button = new GoldButton(QString::fromUtf16(place.name),
                                      QString::fromUtf16(place.caption), frame);
        button->setGeometry(TwipsRect(place.left, place.top, 1335, 495));
        connect(button, &GoldButton::clicked, this, place.click);
    }
    const auto addBlueLabel = [frame](const char16_t *name, const QString &text, int left, int top,
                                      const QFont &font) {
        QLabel *label = AddLabel(frame, QString::fromUtf16(name), text, {Px(left), Px(top)});
        label->setFont(font);
        label->adjustSize();
        SetTextColor(label, kLabelBlue);
        return label;
    };
    addBlueLabel(u"Label9", QString::fromUtf16(kCorrections), 360, 2640, FormFont());
    addBlueLabel(u"Label13", QString::fromUtf16(kVersion), 1200, 3000, NamedFont(u"Arial"_s, 10.5));
    m_clock = addBlueLabel(u"Label11", u"00"_s, 600, 3360,
                           NamedFont(u"Tw Cen MT Condensed Extra Bold"_s, 12, true));
}

void MainWindow::setClock()
{
    m_clock->setText(QDateTime::currentDateTime().toString(QString::fromUtf16(kClockFormat)));
    m_clock->adjustSize();
}

GoldButton *MainWindow::button(const QString &name) const
{
    return m_commands->findChild<GoldButton *>(name, Qt::FindDirectChildrenOnly);
}

void MainWindow::markCalculated(const QString &buttonName)
{
    button(buttonName)->setCaptionColor(kCalculatedCaption);
}

void MainWindow::calculateWall()
{
    const CalcOutcome outcome =
        CalculateWall(m_state.boundaryType, ReadFieldTexts(m_inputs, WallFields()));
    if (!outcome.accepted()) {
        ShowRefusal(m_boxes, m_inputs, outcome.refusal);
        return;
    }
    // The wall section is kept only once the user has seen the result.
    m_boxes.show(outcome.result);
    m_state.report.store(ReportSection::Wall, outcome);
    markCalculated(u"GoldButton1"_s);
}

void MainWindow::openBottomSlab()
{
    auto *window = new BottomWindow(m_state.report, m_boxes, this);
    connect(window, &BottomWindow::calculated, this, [this] { markCalculated(u"GoldButton2"_s); });
    openOverOwner(window);
}

void MainWindow::openFlotation()
{
    auto *window = new FlotationWindow(m_state.report, m_boxes, this);
    connect(window, &FlotationWindow::calculated, this,
            [this] { markCalculated(u"GoldButton3"_s); });
    openOverOwner(window);
}

void MainWindow::openCrackWidth()
{
    auto *window = new CrackWindow(m_state.report, m_boxes, this);
    connect(window, &CrackWindow::calculated, this, [this] { markCalculated(u"GoldButton5"_s); });
    openOverOwner(window);
}

void MainWindow::openSelector()
{
    auto *window = new SelectorWindow(m_state.boundaryType, this);
    connect(window, &SelectorWindow::typeShown, this, &MainWindow::showBoundaryType);
    connect(window, &SelectorWindow::chosen, this,
            [this](BoundaryType type) { m_state.boundaryType = type; });
    CentreOnScreen(window);
    open(window);
}

void MainWindow::openOverOwner(ChildWindow *window)
{
    CentreOn(window, geometry());
    open(window);
}

void MainWindow::open(ChildWindow *window)
{
    connect(window, &ChildWindow::closed, this, &QWidget::show);
    window->show();
    hide();
}

void MainWindow::showBoundaryType(BoundaryType type)
{
    m_panel->setDrawing(DrawingId::PlainPanel(type));
    if (type != BoundaryType::B)
        m_panel->move(m_panel->x(), Px(kPanelChosenTop));
}

void MainWindow::printReport()
{
    // Before any calculation has stored its section the gate refuses with its own box.
    if (std::optional<Message> box = PrintGate(m_state.report)) {
        m_boxes.show(*box);
        return;
    }
    // Rendering the drawings the first time takes a moment: the hourglass meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<Message> failure = m_export(m_state.report);
    QApplication::restoreOverrideCursor();
    if (failure)
        m_boxes.show(*failure);
}

void MainWindow::showAbout()
{
    m_boxes.show({MessageIcon::Information, u"关于程序"_s, QString::fromUtf16(kAboutLines), {}});
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program at once, whatever other window is open.
    event->accept();
    QCoreApplication::exit(0);
}
