#pragma once

#include "app/appstate.h"

#include "kernel/message.h"

#include <QWidget>

#include <functional>
#include <optional>

class ChildWindow;
class DrawingView;
class GoldButton;
class MessageBoxes;
class QGroupBox;
class QLabel;

// Form1, the hub of the program: the wall inputs with the load diagram, the drawing of the
// chosen edge condition, the clock and the six command buttons. It owns the state of the run,
// hides itself while another window is open, and closing it ends the program.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The print command: writes the report and hands it on; the box to show when it could not.
    using ReportExport = std::function<std::optional<Message>(const ReportStore &)>;

    // By default the report goes to the user's word processor.
    explicit MainWindow(MessageBoxes &boxes, ReportExport exportReport = {});

    const AppState &state() const { return m_state; }

    // The buttons and the drawing, by what they do.
    void calculateWall();
    void openBottomSlab();
    void openFlotation();
    void openCrackWidth();
    void printReport();
    void showAbout();
    void openSelector();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildInputs(QGroupBox *frame);
    void buildCommands(QGroupBox *frame);
    void setClock();
    void showBoundaryType(BoundaryType type);
    void openOverOwner(ChildWindow *window);
    void open(ChildWindow *window);
    GoldButton *button(const QString &name) const;
    void markCalculated(const QString &buttonName);

    MessageBoxes &m_boxes;
    ReportExport m_export;
    AppState m_state;
    QGroupBox *m_inputs = nullptr;
    QGroupBox *m_commands = nullptr;
    DrawingView *m_panel = nullptr;
    QLabel *m_clock = nullptr;
};
