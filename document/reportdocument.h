// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"
#include "report/reportstore.h"

#include <QByteArray>
#include <QDateTime>

// The calculation report as a .docx document.

// The layout as a .docx package, one paragraph per block: paragraphs as the layout sets them,
// each drawing a picture at print resolution standing alone in its line (a drawing that cannot be
// rendered leaves its line empty). Empty when the package could not be made.
// The drawings need a QGuiApplication; each is rendered once per process.
QByteArray WriteReportDocx(const ReportLayout &layout);

// The report of the store as of `now` with the project's particulars (BuildReportLayout) as a
// .docx package.
QByteArray BuildReportDocument(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info = {});
