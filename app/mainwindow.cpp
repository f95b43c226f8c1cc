// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/mainwindow.h"

#include "app/calcwindow.h"
#include "app/projectinfodialog.h"
#include "app/projectsession.h"
#include "app/selectorwindow.h"
#include "app/tablecheckwindow.h"
#include "kernel/drawingid.h"
#include "project/registry.h"
#include "ui/drawingview.h"
#include "ui/fieldtexts.h"
#include "ui/formkit.h"
#include "ui/goldbutton.h"
#include "ui/messageboxes.h"
#include "ui/windowrun.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kCaption[] = u"MarlowenBeta1.00(矩形水池结构计算)";
constexpr char16_t kCorrections[] = u"欢迎使用者批评指正";
constexpr char16_t kVersion[] = u"Marlowen Beta1.00";
constexpr char16_t kClockFormat[] = u"MM-dd-yyyy--HH:mm:ss";
// Said of a result that a later calculation put out of date, by the calculation's title.
constexpr char16_t kOutdatedNote[] = u"%1已过期，请重新进行%1";
constexpr char16_t kTitleSeparator[] = u"、";
constexpr char16_t kStaleNote[] = u"计算书中的%1与当前输入不一致，请重新计算";

constexpr char16_t kAboutLines[] =
    u"1.程序计算中，只进行了壁板和底板弯矩的计算，并未进行弯矩调整。\r\n"
    u"2.本程序为免费软件，可自由使用和传播。\r\n"
    u"3.程序中难免存在错误，欢迎使用者批评指正，提出宝贵意见和建议。";

// The client area below the menu bar.
constexpr QSize kClient = TwipsSize(7935, 8295);

// The drawing of the edge condition stands lower in its frame until A or C has been chosen.
constexpr int kPanelDesignTop = 360; // twips
constexpr int kPanelChosenTop = 300; // twips

constexpr QColor kCalculatedCaption(255, 0, 0);
constexpr QColor kPlainCaption(0, 0, 0);

constexpr QRect kCommandSize = TwipsRect(0, 0, 1335, 495);

// The commands of the main window that are no calculation's.
struct CommandButton
{
    const char16_t *name;
    const char16_t *caption;
    int left, top; // twips
    void (MainWindow::*click)();
};

constexpr CommandButton kOtherCommands[] = {
    {u"GoldButton4", u"打印计算书", 360, 1920, &MainWindow::printReport},
    {u"GoldButton6", u"关于程序", 1920, 1920, &MainWindow::showAbout},
};

// The calculations with a button, in reading order of their places.
QList<const Calculation *> CalculationButtons()
{
    QList<const Calculation *> buttons;
    for (const Calculation &calculation : Calculations()) {
        if (!calculation.command.button.isEmpty())
            buttons.append(&calculation);
    }
    std::ranges::sort(buttons, {}, [](const Calculation *c) {
        return std::pair(c->command.buttonPlace.top(), c->command.buttonPlace.left());
    });
    return buttons;
}

// The one local file a drag brings; empty for anything else.
QString DroppedFile(const QMimeData *mime)
{
    const QList<QUrl> urls = mime ? mime->urls() : QList<QUrl>();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

} // namespace

MainWindow::MainWindow(MessageBoxes &boxes, FileDialogs &files, ReportSeams reportSeams)
    : m_boxes(boxes)
    , m_reports(new ReportCommands(m_state, boxes, files, this, std::move(reportSeams)))
    , m_session(std::make_unique<ProjectSession>(m_state, boxes, files, this))
{
    ApplyFormLook(this, u"Form1"_s, QString::fromUtf16(kCaption), kClient);
    m_client = new QWidget(this);
    m_client->setObjectName(u"Client"_s);
    m_client->setFixedSize(kClient);
    ScrollingClient(this, m_client);

    QGroupBox *outer =
        AddFrame(m_client, u"Frame1"_s, u"壁板计算（双向板）"_s, TwipsRect(120, 120, 7695, 8055));
    m_inputs = AddFrame(outer, u"Frame2"_s, u"荷载"_s, TwipsRect(240, 240, 3615, 7695));
    buildInputs(m_inputs);

    QGroupBox *types =
        AddFrame(outer, u"Frame3"_s, u"壁板类型（单击选择）"_s, TwipsRect(3960, 240, 3615, 3975));
    m_panel = new DrawingView(u"Image2"_s, DrawingId::PlainPanel(m_state.project.boundaryType()),
                              TwipsRect(240, kPanelDesignTop, 3030, 2955), types);
    m_panel->setCursor(Qt::PointingHandCursor);
    m_panel->setToolTip(u"单击选择板的边界条件"_s);
    m_panel->setClickableByKeyboard();
    connect(m_panel, &DrawingView::clicked, this, &MainWindow::openSelector);

    m_commands = AddFrame(outer, u"Frame4"_s, {}, TwipsRect(3960, 4200, 3615, 3735));
    buildCommands(m_commands);

    auto *timer = new QTimer(this);
    timer->setObjectName(u"Timer1"_s);
    connect(timer, &QTimer::timeout, this, &MainWindow::setClock);
    timer->start(1000);
    setClock();

    // The window grows by the menu bar and the status bar; the client area keeps its size.
    buildMenuBar();
    buildStatusBar();
    setFixedSize(
        FittedSize(this, {kClient.width(), kClient.height() + menuBar()->sizeHint().height() +
                                               statusBar()->sizeHint().height()}));
    // The menu bar and the client area take their places now, not only once the window shows.
    layout()->activate();

    connect(m_session.get(), &ProjectSession::filePathChanged, this, &MainWindow::updateTitle);
    connect(m_session.get(), &ProjectSession::replaced, this, &MainWindow::showProject);
    connect(&m_state.project, &Project::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_state.project, &Project::changed, this, &MainWindow::showOutdated);
    connect(&m_state.project, &Project::changed, this, &MainWindow::showStale);
    connect(&m_state.project, &Project::changed, this, &MainWindow::showCalculated);
    updateTitle();
    showOutdated();
    showStale();
    showCalculated();
    setAcceptDrops(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildInputs(QGroupBox *frame)
{
    new DrawingView(u"Picture1"_s, DrawingId::LoadDiagramPlain, TwipsRect(120, 240, 3375, 3615),
                    frame);
    for (const FieldSpec &field : FindCalculation(kWallCalculation)->fields) {
        if (field.listed)
            continue; // the edge condition is the selector's
        QLineEdit *edit = AddTextBox(frame, field.name, field.caption, Px(field.place));
        // A project file dropped on a text box opens, as anywhere on the window.
        edit->installEventFilter(this);
    }
    BindFieldTexts(frame, m_state.project, kWallCalculation.toString());
}

void MainWindow::buildCommands(QGroupBox *frame)
{
    for (const Calculation *calculation : CalculationButtons()) {
        auto *button =
            new GoldButton(calculation->command.button, calculation->command.text, frame);
        button->setGeometry(Px(calculation->command.buttonPlace));
        connect(button, &GoldButton::clicked, this,
                [this, calculation] { openCalculation(*calculation); });
    }
    for (const CommandButton &command : kOtherCommands) {
        auto *button = new GoldButton(QString::fromUtf16(command.name),
                                      QString::fromUtf16(command.caption), frame);
        button->setGeometry(kCommandSize.translated(Px(command.left), Px(command.top)));
        connect(button, &GoldButton::clicked, this, command.click);
    }
    const auto addBlueLabel = [frame](const char16_t *name, const QString &text, int left, int top,
                                      const QFont &font) {
        QLabel *label = AddLabel(frame, QString::fromUtf16(name), text, {Px(left), Px(top)});
        label->setFont(font);
        label->adjustSize();
        KeepInside(label);
        SetTextColor(label, kLabelBlue);
        return label;
    };
    addBlueLabel(u"Label9", QString::fromUtf16(kCorrections), 360, 2640, FormFont());
    addBlueLabel(u"Label13", QString::fromUtf16(kVersion), 1200, 3000, NamedFont(u"Arial"_s, 10.5));
    m_clock = addBlueLabel(u"Label11", u"00"_s, 600, 3360,
                           NamedFont(u"Tw Cen MT Condensed Extra Bold"_s, 12, true));
    // Above the buttons, where the frame is free: a result gone out of date.
    m_outdated = AddFixedLabel(frame, u"Label14"_s, {}, TwipsRect(120, 120, 3375, 300),
                               Qt::AlignCenter, FormFont());
    SetTextColor(m_outdated, kLabelBlue);
}

void MainWindow::setClock()
{
    m_clock->setText(QDateTime::currentDateTime().toString(QString::fromUtf16(kClockFormat)));
    m_clock->adjustSize();
}

void MainWindow::updateTitle()
{
    QString title = QString::fromUtf16(kCaption);
    if (!m_session->filePath().isEmpty())
        title += u" - "_s + m_session->displayName();
    setWindowTitle(title + u"[*]"_s);
    setWindowModified(m_state.project.isModified());
}

// A calculation's button is red while the report holds its result.
void MainWindow::showCalculated()
{
    for (const Calculation *calculation : CalculationButtons()) {
        m_commands->findChild<GoldButton *>(calculation->command.button, Qt::FindDirectChildrenOnly)
            ->setCaptionColor(m_state.project.calculated(calculation->name) ? kCalculatedCaption
                                                                            : kPlainCaption);
    }
}

void MainWindow::showOutdated()
{
    QStringList titles;
    for (const QString &calculation : m_state.project.data().outdated)
        titles.append(FindCalculation(calculation)->title);
    const QString joined = titles.join(QString::fromUtf16(kTitleSeparator));
    m_outdated->setText(titles.isEmpty() ? QString()
                                         : QString::fromUtf16(kOutdatedNote).arg(joined));
    m_outdated->setVisible(!titles.isEmpty());
}

// Below the client area, always there so that the window keeps its size: the calculations whose
// report section no longer shows the windows' inputs.
void MainWindow::buildStatusBar()
{
    statusBar()->setSizeGripEnabled(false);
    m_stale = new QLabel(statusBar());
    m_stale->setObjectName(u"StaleNote"_s);
    SetTextColor(m_stale, kLabelBlue);
    statusBar()->addWidget(m_stale, 1);
}

void MainWindow::showStale()
{
    QStringList titles;
    for (const QString &calculation : StaleRuns(m_state.project.data()))
        titles.append(FindCalculation(calculation)->title);
    const QString note =
        titles.isEmpty()
            ? QString()
            : QString::fromUtf16(kStaleNote).arg(titles.join(QString::fromUtf16(kTitleSeparator)));
    m_stale->setText(note);
    m_stale->setToolTip(note); // the whole note where the window is too narrow for it
}

void MainWindow::openCalculation(const Calculation &calculation)
{
    if (calculation.form.name.isEmpty()) {
        calculateWall();
        return;
    }
    auto *window = new CalcWindow(calculation, m_state, m_boxes, this);
    CentreOn(window, geometry());
    open(window);
}

void MainWindow::calculateWall()
{
    const Calculation &wall = *FindCalculation(kWallCalculation);
    const std::optional<WindowRun> ran =
        RunFromWindow(m_boxes, m_inputs, wall, CurrentRun(m_state.project.data(), wall.name));
    if (!ran)
        return;
    // The wall's result is kept only once the user has seen it.
    m_boxes.show(ran->outcome.result);
    m_state.project.setCalculated(ran->run);
}

void MainWindow::openSelector()
{
    auto *window = new SelectorWindow(m_state.project.boundaryType(), this);
    connect(window, &SelectorWindow::typeShown, this, &MainWindow::showBoundaryType);
    connect(window, &SelectorWindow::chosen, &m_state.project, &Project::setBoundaryType);
    CentreOnScreen(window);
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

void MainWindow::showProject(bool fresh)
{
    // A new project looks as the window did at start; an opened one as if its type was chosen.
    if (fresh) {
        m_panel->setDrawing(DrawingId::PlainPanel(m_state.project.boundaryType()));
        m_panel->move(m_panel->x(), Px(kPanelDesignTop));
    } else {
        showBoundaryType(m_state.project.boundaryType());
    }
}

void MainWindow::printReport()
{
    m_reports->openInWordProcessor();
}

void MainWindow::showAbout()
{
    m_boxes.show({MessageIcon::Information, u"关于程序"_s, QString::fromUtf16(kAboutLines), {}});
}

void MainWindow::showTableCheck()
{
    auto *window = findChild<TableCheckWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new TableCheckWindow(this);
        window->show();
    }
    window->raise();
    window->activateWindow();
}

void MainWindow::editProjectInfo()
{
    auto *dialog = new ProjectInfoDialog(m_state.project.info(), this);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { m_state.project.setInfo(dialog->info()); });
    dialog->open();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_session->settleUnsaved()) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program at once, whatever other window is open.
    m_session->endCleanly();
    event->accept();
    QCoreApplication::exit(0);
}

bool MainWindow::acceptsDrop(QDropEvent *event) const
{
    return !DroppedFile(event->mimeData()).isEmpty();
}

void MainWindow::openDropped(QDropEvent *event)
{
    const QString path = DroppedFile(event->mimeData());
    event->acceptProposedAction();
    // Opened once the drag has ended: its questions and boxes must not hold the other program.
    QMetaObject::invokeMethod(
        this, [this, path] { m_session->openFile(path); }, Qt::QueuedConnection);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrop(event))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (acceptsDrop(event))
        openDropped(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (auto *drag = static_cast<QDropEvent *>(event); acceptsDrop(drag)) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (auto *drop = static_cast<QDropEvent *>(event); acceptsDrop(drop)) {
            openDropped(drop);
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
