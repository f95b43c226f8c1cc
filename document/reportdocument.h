// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"
#include "report/reportstore.h"

#include <QByteArray>
#include <QDateTime>

// The calculation report as a .docx document.

// The layout as a .docx package, one paragraph per block: paragraphs as the layout sets them,
// each drawing a picture at print resolution standing alone in its line (a number that is no
// drawing leaves its line empty). Empty when the package could not be made.
// Measuring the tables and the pages of the contents needs a QGuiApplication.
QByteArray WriteReportDocx(const ReportLayout &layout);

// The report of the store as of `now` with the project's particulars (BuildReportLayout) as a
// .docx package.
QByteArray BuildReportDocument(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info = {});
