// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "document/reportpdf.h"
#include "kernel/message.h"
#include "report/reportlayout.h"
#include "report/reportstore.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The print command: the report written as a new document and opened in the user's word
// processor; and the report written where the user chose. Nothing here shows a window; what to
// tell the user comes back as the box to show.

// Opens a document (or a folder) in the application the desktop has for it; false when none took
// it. May wait a few seconds for the desktop's answer.
using DocumentOpener = std::function<bool(const QUrl &)>;
bool OpenWithDesktop(const QUrl &document);

// Where reports go: the user's documents folder, made when missing; the temporary folder only
// when there is none and none can be made.
QString ReportFolder();

// 计算书-YYYYMMDD-HHMMSS.docx (or .pdf) for the first report made in a second, then -2, -3 …
// before the extension.
QString ReportFileName(const QDateTime &now, int attempt = 1,
                       ReportFormat format = ReportFormat::Docx);

// The error box of the print command while no calculation has stored its report; none after.
std::optional<Message> PrintGate(const ReportStore &store);

// What became of a report to be written: the box when nothing was written; else where it went
// and whether a program opened it.
struct ReportExported
{
    std::optional<Message> failure;
    QString path;
    bool opened = false;
};

// The box that tells where the report went, asking whether to open its folder with the answers
// of ReportWrittenAnswers; when no program could open it, the box says so too.
Message ReportWrittenBox(const ReportExported &written);
// 打开所在文件夹 and 确定, the default: Return closes the box rather than start a file manager.
enum ReportWrittenAnswer { OpenFolderAnswer, DoneAnswer };
QStringList ReportWrittenAnswers();
// The box when no file manager opened the folder.
Message FolderNotOpened(const QString &folder);

// Writes the report (BuildReportDocument, with the project's particulars) into `folder` as a new
// file under the first name of ReportFileName that no file has, never replacing a file, and
// opens it with `open`. The file appears whole or not at all.
ReportExported ExportReport(const ReportStore &store, const ProjectInfo &info = {},
                            const QString &folder = ReportFolder(),
                            const QDateTime &now = QDateTime::currentDateTime(),
                            const DocumentOpener &open = OpenWithDesktop);

// Writes the layout in the format to the file the user chose, replacing it whole (the user was
// asked before) or not at all. A failure is an export's (导出计算书失败): nothing was printed.
ReportExported SaveReport(const ReportLayout &layout, ReportFormat format, const QString &path);
