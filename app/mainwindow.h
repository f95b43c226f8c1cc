// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/appstate.h"
#include "app/reportcommands.h"

#include "kernel/message.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class ChildWindow;
struct Calculation;
class DrawingView;
class FileDialogs;
class MessageBoxes;
class ProjectSession;
class QGroupBox;
class QLabel;
class QMenuBar;

// Form1, the hub of the program: the wall inputs with the load diagram, the drawing of the
// chosen edge condition, the clock and the six command buttons, under a menu bar with the
// project's files and every calculation. It owns the state of the run, hides itself while another
// window is open, and closing it ends the program once the project's unsaved changes are settled.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // By default the report goes to the user's word processor, folders open on the desktop and
    // printing asks with the system's dialog.
    MainWindow(MessageBoxes &boxes, FileDialogs &files, ReportSeams reportSeams = {});
    ~MainWindow() override;

    const AppState &state() const { return m_state; }
    // The project's files: new, open, save, the recovery file.
    ProjectSession &session() { return *m_session; }
    // The 计算书 menu's commands.
    ReportCommands &reports() { return *m_reports; }

    // The buttons, the menu's entries and the drawing, by what they do. A calculation opens its
    // window; the wall's inputs are the main window's own, so it calculates at once.
    void openCalculation(const Calculation &calculation);
    void calculateWall();
    void printReport();
    void showAbout();
    void openSelector();
    // 系数表与板理论对照: the tables beside the plate, in a window of its own (one at a time).
    void showTableCheck();

    // 工程信息: the project's particulars in a small dialog.
    void editProjectInfo();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildInputs(QGroupBox *frame);
    void buildCommands(QGroupBox *frame);
    void buildMenuBar();
    void buildCalculationMenu(QMenuBar *bar);
    void setClock();
    void updateTitle();
    void showBoundaryType(BoundaryType type);
    void showProject(bool fresh);
    void open(ChildWindow *window);
    void showCalculated();
    void showOutdated();
    void buildStatusBar();
    void showStale();
    bool acceptsDrop(QDropEvent *event) const;
    void openDropped(QDropEvent *event);

    MessageBoxes &m_boxes;
    AppState m_state;
    ReportCommands *m_reports = nullptr;
    std::unique_ptr<ProjectSession> m_session;
    QWidget *m_client = nullptr;
    QGroupBox *m_inputs = nullptr;
    QGroupBox *m_commands = nullptr;
    DrawingView *m_panel = nullptr;
    QLabel *m_clock = nullptr;
    QLabel *m_outdated = nullptr;
    QLabel *m_stale = nullptr;
};
