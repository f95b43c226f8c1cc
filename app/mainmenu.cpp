// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar of the main window: the project's files, every calculation, the report and the
// about box.
#include "app/mainwindow.h"

#include "app/projectsession.h"
#include "project/project.h"
#include "project/registry.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// One row of a menu table. It holds only literals, keys and a function pointer, so the tables can
// be constant; AddCommands turns each row into an action.
struct MenuCommand
{
    const char16_t *name; // the action's object name
    const char16_t *text;
    // Qt's key for the command where it has one, as the desktop binds it; else, also where the
    // desktop binds none (Windows has no key to quit), `keys` (Qt::Key_unknown: none).
    QKeySequence::StandardKey standardKey;
    QKeyCombination keys;
    // A plain function pointer, so the lambdas in the tables cannot capture; they get the window
    // as an argument instead.
    void (*run)(MainWindow &);
};

// An empty pair of braces for the keys means Qt::Key_unknown, that is, no fallback. Save-as names
// one for desktops where Qt has no standard key for it.
constexpr MenuCommand kProjectCommands[] = {
    {u"actionNew", u"新建", QKeySequence::New, {}, [](MainWindow &w) { w.session().newProject(); }},
    {u"actionOpen",
     u"打开…",
     QKeySequence::Open,
     {},
     [](MainWindow &w) { w.session().openProject(); }},
    {u"actionSave", u"保存", QKeySequence::Save, {}, [](MainWindow &w) { w.session().save(); }},
    {u"actionSaveAs", u"另存为…", QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     [](MainWindow &w) { w.session().saveAs(); }},
};

constexpr MenuCommand kInfoCommands[] = {
    {u"actionProjectInfo",
     u"工程信息…",
     QKeySequence::UnknownKey,
     {},
     [](MainWindow &w) { w.editProjectInfo(); }},
};

// Goes through close() and so through closeEvent, which can still refuse when unsaved work is not
// settled.
constexpr MenuCommand kExitCommands[] = {
    {u"actionExit", u"退出", QKeySequence::Quit, Qt::CTRL | Qt::Key_Q,
     [](MainWindow &w) { w.close(); }},
};

constexpr MenuCommand kSelectorCommands[] = {
    {u"actionSelector", u"板的边界条件…", QKeySequence::UnknownKey, Qt::Key_F4,
     [](MainWindow &w) { w.openSelector(); }},
};

constexpr MenuCommand kPrintCommands[] = {
    {u"actionPrint",
     u"打印计算书",
     QKeySequence::Print,
     {},
     [](MainWindow &w) { w.printReport(); }},
};

// The page printing entry has no key, because the standard print key already belongs to
// actionPrint in the calculation menu. Two enabled actions of one window that share a key are
// ambiguous to Qt, and neither would be triggered.
constexpr MenuCommand kReportCommands[] = {
    {u"actionPreview", u"预览…", QKeySequence::UnknownKey, Qt::CTRL | Qt::SHIFT | Qt::Key_P,
     [](MainWindow &w) { w.reports().preview(); }},
    {u"actionExportPdf",
     u"导出 PDF…",
     QKeySequence::UnknownKey,
     {},
     [](MainWindow &w) { w.reports().exportFile(ReportFormat::Pdf); }},
    {u"actionExportWord",
     u"导出 Word…",
     QKeySequence::UnknownKey,
     {},
     [](MainWindow &w) { w.reports().exportFile(ReportFormat::Docx); }},
    {u"actionPrintPages",
     u"打印…",
     QKeySequence::UnknownKey,
     {},
     [](MainWindow &w) { w.reports().print(); }},
};

constexpr MenuCommand kHelpCommands[] = {
    {u"actionTableCheck",
     u"系数表与板理论对照",
     QKeySequence::UnknownKey,
     {},
     [](MainWindow &w) { w.showTableCheck(); }},
    {u"actionAbout", u"关于", QKeySequence::UnknownKey, {}, [](MainWindow &w) { w.showAbout(); }},
};

constexpr char16_t kFileMenu[] = u"文件";
constexpr char16_t kRecentMenu[] = u"最近打开的文件";
constexpr char16_t kCalculationMenu[] = u"计算";
constexpr char16_t kReportMenu[] = u"计算书";
constexpr char16_t kHelpMenu[] = u"帮助";

// Appends the commands in table order, so the order of a table is the order the user sees.
void AddCommands(QMenu *menu, MainWindow *window, std::span<const MenuCommand> commands)
{
    for (const MenuCommand &command : commands) {
        QAction *action = menu->addAction(QString::fromUtf16(command.text));
        action->setObjectName(QString::fromUtf16(command.name));
        if (command.standardKey != QKeySequence::UnknownKey)
            action->setShortcuts(command.standardKey);
        // Tests what was really bound, which covers both a command without a standard key and a
        // desktop that binds none. Quit on Windows ends up with Ctrl+Q this way, while a desktop
        // with its own quit key keeps that one.
        if (action->shortcuts().isEmpty() && command.keys.key() != Qt::Key_unknown)
            action->setShortcut(command.keys);
        // The window is the context object, so the connection ends with it. The function pointer
        // is copied into the lambda.
        QObject::connect(action, &QAction::triggered, window,
                         [window, run = command.run] { run(*window); });
    }
}

// Every calculation, by its key; an entry is checked while the report holds its result.
void AddCalculations(QMenu *menu, MainWindow *window)
{
    // Pointers, not copies: the lambdas below keep them after this function returns, so the
    // elements of Calculations() must outlive the menu.
    QList<const Calculation *> calculations;
    for (const Calculation &calculation : Calculations())
        calculations.append(&calculation);
    // Compares key codes without their modifiers, so F2 comes before F10, which sorting by text
    // would reverse. Entries with equal keys have no guaranteed order.
    std::ranges::sort(calculations, {}, [](const Calculation *c) { return c->command.keys.key(); });
    for (const Calculation *calculation : calculations) {
        QAction *action = menu->addAction(calculation->command.text);
        action->setObjectName(calculation->command.action);
        action->setShortcut(calculation->command.keys);
        // Being checkable also marks the entry as a calculation: ShowCalculated and
        // buildCalculationMenu use it to skip the separators and other commands of this menu. A
        // checkable command added there would be taken for a calculation.
        action->setCheckable(true);
        // The key by which ShowCalculated asks the project for this calculation's run.
        action->setData(calculation->name);
        QObject::connect(action, &QAction::triggered, window,
                         [window, calculation] { window->openCalculation(*calculation); });
    }
}

// A calculation's entry is checked while the report holds its result, as its button turns red.
void ShowCalculated(QMenu *menu, const Project &project)
{
    for (QAction *action : menu->actions()) {
        // Setting the check from code emits toggled but not triggered, so it cannot start a
        // calculation.
        if (action->isCheckable())
            action->setChecked(project.calculated(action->data().toString()) != nullptr);
    }
}

QMenu *AddMenu(QMenuBar *bar, const QString &name, const char16_t *title)
{
    QMenu *menu = bar->addMenu(QString::fromUtf16(title));
    menu->setObjectName(name);
    return menu;
}

// The recent files, newest first, numbered for the keyboard.
void FillRecentMenu(QMenu *menu, MainWindow *window)
{
    // Also deletes the menu's old actions, and their connections with them, so a refill leaves no
    // duplicates.
    menu->clear();
    const QStringList paths = window->session().recentFiles();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        QString label = QDir::toNativeSeparators(path);
        // Qt reads a single & in a menu text as the mark of the keyboard letter, so a folder R&D
        // has to be written R&&D to appear as it is.
        label.replace(u'&', u"&&"_s);
        // The number goes in first and the path last, so a %1 or %2 within a path is not taken for
        // a placeholder. The first file reads "&1 " and its path, and is chosen with 1.
        QAction *action = menu->addAction(u"&%1 %2"_s.arg(i + 1).arg(label));
        // The path is captured by copy, because the list it comes from ends with this function.
        QObject::connect(action, &QAction::triggered, window,
                         [window, path] { window->session().openFile(path); });
    }
    // With no recent files the submenu is greyed out; the next refill with a file enables it
    // again.
    menu->setEnabled(!paths.isEmpty());
}

} // namespace

// Needs m_session, which the constructor's initializer list creates, and must run before the
// window's size is fixed, since that counts the menu bar's height.
void MainWindow::buildMenuBar()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(u"MenuBar"_s);
    // Always within the window, whose height counts it.
    bar->setNativeMenuBar(false);

    QMenu *file = AddMenu(bar, u"menuFile"_s, kFileMenu);
    AddCommands(file, this, kProjectCommands);
    file->addSeparator();
    QMenu *recent = file->addMenu(QString::fromUtf16(kRecentMenu));
    recent->setObjectName(u"menuRecent"_s);
    FillRecentMenu(recent, this);
    // The menu is filled once above and then again on each change of the list; the connection ends
    // with the menu.
    connect(m_session.get(), &ProjectSession::recentFilesChanged, recent,
            [this, recent] { FillRecentMenu(recent, this); });
    file->addSeparator();
    AddCommands(file, this, kInfoCommands);
    file->addSeparator();
    AddCommands(file, this, kExitCommands);

    buildCalculationMenu(bar);
    AddCommands(AddMenu(bar, u"menuReport"_s, kReportMenu), this, kReportCommands);

    QMenu *help = AddMenu(bar, u"menuHelp"_s, kHelpMenu);
    AddCommands(help, this, kHelpCommands);
}

void MainWindow::buildCalculationMenu(QMenuBar *bar)
{
    QMenu *menu = AddMenu(bar, u"menuCalculation"_s, kCalculationMenu);
    // Comes before the connections to show below. Qt calls directly connected slots in the order
    // of connection, so a click first runs the calculation and then refreshes the checks.
    AddCalculations(menu, this);
    menu->addSeparator();
    AddCommands(menu, this, kSelectorCommands);
    menu->addSeparator();
    AddCommands(menu, this, kPrintCommands);

    const auto show = [this, menu] { ShowCalculated(menu, m_state.project); };
    // Sets the checks for the state at start, as changed is emitted only for later changes.
    show();
    connect(&m_state.project, &Project::changed, menu, show);
    // Choosing an entry toggles its check; it shows the report's state again once the command ran.
    for (QAction *action : menu->actions()) {
        // Example: a click on an unchecked entry makes Qt check it, then opens a window that has
        // no result yet. The project has not changed, so only this connection takes the check off
        // again; once the run is recorded, changed puts it back.
        if (action->isCheckable())
            connect(action, &QAction::triggered, menu, show);
    }
}
