// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The calculation report as a PDF and the choice between the report's file formats.

enum class ReportFormat : quint8 { Docx, Pdf };

// The format a report file is written in, by the extension of its name (.docx, .pdf, any letter
// case); none for any other name.
std::optional<ReportFormat> ReportFormatOf(const QString &path);

// The layout on A4 pages as ReportPrinter sets them: the fonts embedded (subsets), the text as
// text that can be copied and searched, the drawings as lines. Needs a QGuiApplication. Empty when
// the PDF could not be made.
QByteArray WriteReportPdf(const ReportLayout &layout);

// The layout in the given format (WriteReportDocx or WriteReportPdf).
QByteArray WriteReport(const ReportLayout &layout, ReportFormat format);
