// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportpdf.h"

#include "document/reportdocument.h"
#include "document/reportprinter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

// Fine enough that text and lines are placed as a word processor places them.
constexpr int kPdfDpi = 1200;

} // namespace

std::optional<ReportFormat> ReportFormatOf(const QString &path)
{
    // Only what follows the last dot counts: "a.docx.PDF" gives "PDF" and so Pdf, while a name
    // without a dot gives an empty suffix and no format.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"docx"_s, Qt::CaseInsensitive) == 0)
        return ReportFormat::Docx;
    if (suffix.compare(u"pdf"_s, Qt::CaseInsensitive) == 0)
        return ReportFormat::Pdf;
    return std::nullopt;
}

QByteArray WriteReportPdf(const ReportLayout &layout)
{
    // Lines and pages are settled here in twips, before any device exists, so the resolution below
    // cannot move a break.
    const ReportPrinter printer(layout);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&buffer);
        // Set before printing, since print() scales twips by the device's resolution: 1200 / 1440,
        // so 6 twips become 5 dots.
        pdf.setResolution(kPdfDpi);
        pdf.setTitle(layout.title);
        pdf.setCreator(u"Marlowen"_s);
        // A failed print drops whatever bytes already reached the buffer.
        if (!printer.print(pdf))
            return {};
    }
    return bytes;
}

QByteArray WriteReport(const ReportLayout &layout, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return WriteReportPdf(layout);
    case ReportFormat::Docx:
        // Leaves the switch for the return below, which also ends the function for a value outside
        // the enum.
        break;
    }
    return WriteReportDocx(layout);
}
