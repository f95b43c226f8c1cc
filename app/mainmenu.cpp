// The menu bar of the main window: the project's files, the report and the about box.
#include "app/mainwindow.h"

#include "app/projectsession.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <span>

using namespace Qt::StringLiterals;

namespace {

struct MenuCommand
{
    const char16_t *name; // the action's object name
    const char16_t *text;
    QKeyCombination keys; // Qt::Key_unknown: none
    void (*run)(MainWindow &);
};

constexpr MenuCommand kProjectCommands[] = {
    {u"actionNew", u"新建", Qt::CTRL | Qt::Key_N, [](MainWindow &w) { w.session().newProject(); }},
    {u"actionOpen", u"打开…", Qt::CTRL | Qt::Key_O,
     [](MainWindow &w) { w.session().openProject(); }},
    {u"actionSave", u"保存", Qt::CTRL | Qt::Key_S, [](MainWindow &w) { w.session().save(); }},
    {u"actionSaveAs", u"另存为…", Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     [](MainWindow &w) { w.session().saveAs(); }},
};

constexpr MenuCommand kInfoCommands[] = {
    {u"actionProjectInfo", u"工程信息…", Qt::Key_unknown,
     [](MainWindow &w) { w.editProjectInfo(); }},
};

constexpr MenuCommand kExitCommands[] = {
    {u"actionExit", u"退出", Qt::CTRL | Qt::Key_Q, [](MainWindow &w) { w.close(); }},
};

constexpr MenuCommand kReportCommands[] = {
    {u"actionPreview", u"预览…", Qt::CTRL | Qt::SHIFT | Qt::Key_P,
     [](MainWindow &w) { w.reports().preview(); }},
    {u"actionExportPdf", u"导出 PDF…", Qt::Key_unknown,
     [](MainWindow &w) { w.reports().exportFile(ReportFormat::Pdf); }},
    {u"actionExportWord", u"导出 Word…", Qt::Key_unknown,
     [](MainWindow &w) { w.reports().exportFile(ReportFormat::Docx); }},
    {u"actionPrint", u"打印…", Qt::CTRL | Qt::Key_P, [](MainWindow &w) { w.reports().print(); }},
};

constexpr MenuCommand kHelpCommands[] = {
    {u"actionAbout", u"关于", Qt::Key_unknown, [](MainWindow &w) { w.showAbout(); }},
};

constexpr char16_t kFileMenu[] = u"文件";
constexpr char16_t kRecentMenu[] = u"最近打开的文件";
constexpr char16_t kReportMenu[] = u"计算书";
constexpr char16_t kHelpMenu[] = u"帮助";

void AddCommands(QMenu *menu, MainWindow *window, std::span<const MenuCommand> commands)
{
    for (const MenuCommand &command : commands) {
        QAction *action = menu->addAction(QString::fromUtf16(command.text));
        action->setObjectName(QString::fromUtf16(command.name));
        if (command.keys.key() != Qt::Key_unknown)
            action->setShortcut(command.keys);
        QObject::connect(action, &QAction::triggered, window,
                         [window, run = command.run] { run(*window); });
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
    menu->clear();
    const QStringList paths = window->session().recentFiles();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QString label = QDir::toNativeSeparators(path);
        label.replace(u'&', u"&&"_s);
        QAction *action = menu->addAction(u"&%1 %2"_s.arg(i + 1).arg(label));
        QObject::connect(action, &QAction::triggered, window,
                         [window, path] { window->session().openFile(path); });
    }
    menu->setEnabled(!paths.isEmpty());
}

} // namespace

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
    connect(m_session.get(), &ProjectSession::recentFilesChanged, recent,
            [this, recent] { FillRecentMenu(recent, this); });
    file->addSeparator();
    AddCommands(file, this, kInfoCommands);
    file->addSeparator();
    AddCommands(file, this, kExitCommands);

    AddCommands(AddMenu(bar, u"menuReport"_s, kReportMenu), this, kReportCommands);

    QMenu *help = AddMenu(bar, u"menuHelp"_s, kHelpMenu);
    AddCommands(help, this, kHelpCommands);
}
