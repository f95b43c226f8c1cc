// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reportcommands.h"

#include "app/appstate.h"
#include "app/reportpreview.h"
#include "document/reportprinter.h"
#include "report/projectreport.h"
#include "ui/filedialogs.h"
#include "ui/messageboxes.h"
#include "ui/savepath.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

// Turns the project into a report and sends it to the word processor, a preview, a file or the
// printer. Each command runs the stored calculations again and lets PrintGate() refuse with a box
// before anything is built. Preview, export and print share currentReport() for the layout; the
// word processor route passes the store itself to a replaceable function. Files that are written
// end in tell(), which shows the failure or offers to open the folder.
struct FormatTexts
{
    const char16_t *title;
    const char16_t *filter;
    const char16_t *suffix;
};

constexpr FormatTexts kPdfTexts{u"导出 PDF", u"PDF 文件 (*.pdf)", u"pdf"};
constexpr FormatTexts kWordTexts{u"导出 Word", u"Word 文档 (*.docx)", u"docx"};
constexpr char16_t kPrintFailed[] = u"计算书无法打印：";

const FormatTexts &TextsOf(ReportFormat format)
{
    return format == ReportFormat::Pdf ? kPdfTexts : kWordTexts;
}

// The dialog puts the user's choices into the same printer object, which print() then draws on.
bool AskWithSystemDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

ReportCommands::ReportCommands(const AppState &state, MessageBoxes &boxes, FileDialogs &files,
                               QWidget *window, ReportSeams seams)
    : QObject(window)
    , m_state(state)
    , m_boxes(boxes)
    , m_files(files)
    , m_window(window)
    , m_seams(std::move(seams))
{
    // Functions the caller left empty get the real ones here, so the commands below can call all
    // three without testing them.
    if (!m_seams.exportReport) {
        m_seams.exportReport = [](const ReportStore &store, const ProjectInfo &info) {
            return ExportReport(store, info);
        };
    }
    if (!m_seams.openFolder)
        m_seams.openFolder = OpenWithDesktop;
    if (!m_seams.askPrinter)
        m_seams.askPrinter = AskWithSystemDialog;
}

void ReportCommands::openInWordProcessor()
{
    // Before any calculation has stored its section the gate refuses with its own box.
    const ReportStore store = RunCalculated(m_state.project.data()).store;
    if (std::optional<Message> box = PrintGate(store)) {
        m_boxes.show(*box);
        return;
    }
    // Rendering the drawings the first time takes a moment: the hourglass meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The override cursor is restored before tell(), so that its boxes do not appear under an
    // hourglass.
    const ReportExported exported = m_seams.exportReport(store, m_state.project.info());
    QApplication::restoreOverrideCursor();
    tell(exported);
}

std::optional<ReportLayout> ReportCommands::currentReport()
{
    const ReportStore store = RunCalculated(m_state.project.data()).store;
    if (std::optional<Message> box = PrintGate(store)) {
        m_boxes.show(*box);
        return std::nullopt;
    }
    // The time is fixed here and travels with the layout; save() builds the suggested file name
    // from it, not from the moment of saving.
    return BuildReportLayout(store, QDateTime::currentDateTime(), m_state.project.info());
}

void ReportCommands::preview()
{
    if (std::optional<ReportLayout> report = currentReport()) {
        // The preview gets its own layout and this object, with the main window as parent.
        auto *window = new ReportPreview(*report, *this, m_window);
        window->show();
    }
}

void ReportCommands::exportFile(ReportFormat format)
{
    if (std::optional<ReportLayout> report = currentReport())
        save(*report, format, m_window);
}

void ReportCommands::print()
{
    if (std::optional<ReportLayout> report = currentReport())
        print(*report, m_window);
}

void ReportCommands::save(const ReportLayout &report, ReportFormat format, QWidget *parent)
{
    const FormatTexts &texts = TextsOf(format);
    // The dialog, or the question after it, asks before an existing file is replaced.
    const QString path =
        AskSavePath(m_files, m_boxes, parent,
                    {QString::fromUtf16(texts.title),
                     QDir(ReportFolder()).filePath(ReportFileName(report.time, 1, format)),
                     QString::fromUtf16(texts.filter), QString::fromUtf16(texts.suffix)});
    // An empty path means that no file was settled on; nothing is written and no box follows.
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportExported saved = SaveReport(report, format, path);
    QApplication::restoreOverrideCursor();
    tell(saved);
}

// Takes a finished layout, so what is printed is the report as it was built, without another run
// of the calculations.
void ReportCommands::print(const ReportLayout &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.title);
    // The dialog offers the report's paper.
    printer.setPageSize(QPageSize(QPageSize::A4));
    // A cancelled dialog ends the command silently; only a failure in printing itself is reported
    // below.
    if (!m_seams.askPrinter(printer, parent))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = ReportPrinter(report).print(printer);
    QApplication::restoreOverrideCursor();
    if (!printed) {
        m_boxes.show({MessageIcon::Error,
                      u"打印计算书失败"_s,
                      QString::fromUtf16(kPrintFailed) + printer.printerName(),
                      {}});
    }
}

void ReportCommands::tell(const ReportExported &exported)
{
    if (exported.failure) {
        m_boxes.show(*exported.failure);
        return;
    }
    // Any answer but the one for opening the folder ends here, since the file is already written.
    if (m_boxes.ask(ReportWrittenBox(exported), ReportWrittenAnswers(), DoneAnswer) !=
        OpenFolderAnswer)
        return;
    const QString folder = QFileInfo(exported.path).absolutePath();
    // The desktop may take a moment to say whether a file manager took the folder.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = m_seams.openFolder(QUrl::fromLocalFile(folder));
    QApplication::restoreOverrideCursor();
    if (!opened)
        m_boxes.show(FolderNotOpened(folder));
}
