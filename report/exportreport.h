#pragma once

#include "kernel/message.h"
#include "report/reportstore.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The print command: the report written as a new document and opened in the user's word
// processor. Nothing here shows a window; what went wrong comes back as the box to show.

// Opens a document in the application the desktop has for it; false when none could be started.
using DocumentOpener = std::function<bool(const QUrl &)>;
bool OpenWithDesktop(const QUrl &document);

// Where reports go: the user's documents folder when there is one, else the temporary folder.
QString ReportFolder();

// 计算书-YYYYMMDD-HHMMSS.docx for the first report made in a second, then -2, -3 … before the
// extension.
QString ReportFileName(const QDateTime &now, int attempt = 1);

// The error box of the print command while no calculation has stored its report; none after.
std::optional<Message> PrintGate(const ReportStore &store);

// Writes the report (BuildReportDocument) into `folder` as a new file under the first name of
// ReportFileName that no file has, never replacing a file, and opens it with `open`. The file
// appears whole or not at all. Returns the box to show; none when the document was opened.
std::optional<Message> ExportReport(const ReportStore &store,
                                    const QString &folder = ReportFolder(),
                                    const QDateTime &now = QDateTime::currentDateTime(),
                                    const DocumentOpener &open = OpenWithDesktop);
