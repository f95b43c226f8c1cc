// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report layout written as a .docx package, from fuzzed report sections with a drawing and a
// table standing anywhere: the package is a zip that opens, and each of its XML parts is well
// formed. The input: a byte for the drawing, a byte for the line of the drawing and one for the
// table, then the texts of the sections in the report's order (lines apart by LF) and the rows of
// the table (cells apart by 0x1F), apart by 0x1E.

#include "document/reportdocument.h"
#include "fuzz/fuzzcheck.h"
#include "project/registry.h"
#include "tests/document/docxpackage.h"

#include <QGuiApplication>
#include <QLocale>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

constexpr size_t kHeader = 3;
const QDateTime kTime(QDate(2024, 3, 7), QTime(14, 5, 9));

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    QLocale::setDefault(QLocale(u"zh_CN"_s));
    // The tables and pages are measured with the fonts of a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char *args[] = {(*argv)[0], nullptr};
    static QGuiApplication application(argc, args);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < kHeader)
        return 0;
    const QStringList parts = TextOf(data + kHeader, size - kHeader).split(u'\x1e');
    const QStringList sections = CalculationNames(); // in the report's order
    ReportStore store;
    for (qsizetype i = 0; i < sections.size() && i < parts.size(); ++i) {
        const QString &section = sections.at(i);
        ReportLines lines;
        for (const QString &line : parts.at(i).split(u'\n'))
            lines.append(line);
        if (section == u"wall"_s) // 101 to 113 and two that are none
            lines.insert(data[1] % (lines.size() + 1), ReportDrawing{100 + data[0] % 15});
        if (section == u"design"_s && parts.size() > i + 1) {
            ReportTable table{parts.at(i + 1).split(u'\x1f'), {}};
            for (qsizetype r = i + 2; r < parts.size(); ++r) {
                QStringList row = parts.at(r).split(u'\x1f');
                row.resize(table.header.size());
                table.rows.append(row);
            }
            lines.insert(data[2] % (lines.size() + 1), table);
        }
        store.store(section, lines);
    }

    const QByteArray package = BuildReportDocument(store, kTime);
    Check(!package.isEmpty(), "the package is made");
    const QMap<QString, QByteArray> entries = Unzip(package);
    Check(entries.contains(u"word/document.xml"_s) && entries.contains(u"[Content_Types].xml"_s),
          "the package opens as a document");
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!it.key().endsWith(u".xml") && !it.key().endsWith(u".rels"))
            continue;
        QXmlStreamReader xml(it.value());
        while (!xml.atEnd())
            xml.readNext();
        Check(!xml.hasError(), "every XML part is well formed",
              it.key() + u": "_s + xml.errorString());
    }
    return 0;
}
