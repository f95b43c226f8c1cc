// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "document/exportreport.h"

#include <QObject>

#include <functional>
#include <optional>

class FileDialogs;
class MessageBoxes;
class QPrinter;
class QWidget;
struct AppState;

// Where the report commands meet the desktop; the tests put their own in. An empty one is the
// desktop's.
struct ReportSeams
{
    // The print button: writes the report and hands it to the word processor.
    std::function<ReportExported(const ReportStore &, const ProjectInfo &)> exportReport = {};
    // Opens the folder of a written report.
    DocumentOpener openFolder = {};
    // Asks for a printer with the system's print dialog; false when the user cancelled.
    std::function<bool(QPrinter &, QWidget *)> askPrinter = {};
};

// The report commands of the main window: the print button, and the 计算书 menu's preview,
// exports to a file the user chooses and printing, all of the report as it stands when the
// command is given, behind the same gate; each written report told with where it went.
class ReportCommands : public QObject
{
    Q_OBJECT

public:
    ReportCommands(const AppState &state, MessageBoxes &boxes, FileDialogs &files, QWidget *window,
                   ReportSeams seams = {});

    // The print button: the report as a new document in the documents folder, opened with the
    // desktop's word processor.
    void openInWordProcessor();

    // The report as of now with the project's particulars; none, after the gate's box, while no
    // calculation has stored its section.
    std::optional<ReportLayout> currentReport();

    void preview();
    void exportFile(ReportFormat format);
    void print();

    // From the preview: the report it shows.
    void save(const ReportLayout &report, ReportFormat format, QWidget *parent);
    void print(const ReportLayout &report, QWidget *parent);

    // The failure's box, or where the report went with the offer to open its folder.
    void tell(const ReportExported &exported);

private:
    const AppState &m_state;
    MessageBoxes &m_boxes;
    FileDialogs &m_files;
    QWidget *m_window;
    ReportSeams m_seams;
};
