// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a .docx back in the tests: the zip unpacked with libzip, the paragraphs of
// word/document.xml with their runs, run properties and pictures.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

#include <zip.h>

using namespace Qt::StringLiterals;

// Entry name to content; empty when the bytes are not a zip archive or an entry fails to read.
inline QMap<QString, QByteArray> Unzip(const QByteArray &package)
{
    QMap<QString, QByteArray> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source =
        zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &error);
    zip_t *archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (source)
            zip_source_free(source);
        return {};
    }
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        zip_stat_t stat;
        zip_file_t *file = nullptr;
        ok = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0 &&
             (file = zip_fopen_index(archive, zip_uint64_t(i), 0)) != nullptr;
        if (!ok)
            break;
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        ok = zip_fread(file, data.data(), stat.size) == zip_int64_t(stat.size);
        zip_fclose(file);
        entries.insert(QString::fromUtf8(stat.name), data);
    }
    zip_close(archive); // also frees the source
    return ok ? entries : QMap<QString, QByteArray>();
}

// How each entry of a package is stored: true for deflated.
inline QMap<QString, bool> DeflatedEntries(const QByteArray &package)
{
    QMap<QString, bool> deflated;
    zip_source_t *source =
        zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, nullptr);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive)
        return deflated;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0)
            deflated.insert(QString::fromUtf8(stat.name), stat.comp_method == ZIP_CM_DEFLATE);
    }
    zip_close(archive);
    return deflated;
}

struct DocxRun
{
    QString text; // a tab as '\t'
    QString font; // w:rFonts w:ascii, empty when the run keeps the body fonts
    QString eastAsiaFont;
    bool bold = false;
    int halfPoints = 0; // 0: the body size
    QString vertAlign;  // "superscript", "subscript" or empty
};

struct DocxPicture
{
    QString relationship; // r:embed
    int docPrId = 0;
    qint64 cx = 0;
    qint64 cy = 0;
};

struct DocxParagraph
{
    bool centred = false;
    QString style; // the paragraph style's id; empty for body text
    QList<DocxRun> runs;
    QList<DocxPicture> pictures;
    bool pictureFirst = false; // a picture stands before any text
    QStringList fields;        // the instructions of the fields in it, trimmed ("PAGE")

    QString text() const
    {
        QString all;
        for (const DocxRun &run : runs)
            all += run.text;
        return all;
    }
};

// A table of the body: the text of each cell by row, and whether its first row repeats as a
// header on each page.
struct DocxTable
{
    QList<QStringList> rows;
    bool headerRow = false;
    qsizetype afterParagraphs = 0; // the body paragraphs before it
    QList<int> grid;               // the columns' widths (w:gridCol), twips
    QList<QList<int>> cellWidths;  // each cell's width (w:tcW) by row, twips
};

struct DocxBody
{
    QList<DocxParagraph> paragraphs; // those of the body, not of table cells
    QList<DocxTable> tables;
    QString error; // the reader's complaint when the XML is not well formed
};

// The paragraphs of word/document.xml; the reader resolves namespaces, so an undeclared prefix
// is an error.
inline DocxBody ReadBody(const QByteArray &documentXml)
{
    DocxBody body;
    QXmlStreamReader xml(documentXml);
    DocxParagraph *paragraph = nullptr;
    DocxParagraph cellParagraph;
    DocxTable *table = nullptr;
    DocxRun run;
    bool inRun = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (name == u"w:tbl") {
                body.tables.append({{}, false, body.paragraphs.size(), {}, {}});
                table = &body.tables.last();
            } else if (name == u"w:gridCol" && table) {
                table->grid.append(a.value(u"w:w"_s).toInt());
            } else if (name == u"w:tcW" && table && !table->cellWidths.isEmpty()) {
                table->cellWidths.last().append(a.value(u"w:w"_s).toInt());
            } else if (name == u"w:tr" && table) {
                table->rows.append(QStringList());
                table->cellWidths.append(QList<int>());
            } else if (name == u"w:tblHeader" && table) {
                table->headerRow = table->headerRow || table->rows.size() == 1;
            } else if (name == u"w:tc" && table && !table->rows.isEmpty()) {
                table->rows.last().append(QString());
            } else if (name == u"w:p" && table) {
                cellParagraph = {};
                paragraph = &cellParagraph;
            } else if (name == u"w:p") {
                body.paragraphs.append(DocxParagraph());
                paragraph = &body.paragraphs.last();
            } else if (name == u"w:pStyle" && paragraph) {
                paragraph->style = a.value(u"w:val"_s).toString();
            } else if (name == u"w:jc" && paragraph) {
                paragraph->centred = a.value(u"w:val"_s) == u"center";
            } else if (name == u"w:r") {
                run = {};
                inRun = true;
            } else if (name == u"w:rFonts" && inRun) {
                run.font = a.value(u"w:ascii"_s).toString();
                run.eastAsiaFont = a.value(u"w:eastAsia"_s).toString();
            } else if (name == u"w:b" && inRun) {
                run.bold = true;
            } else if (name == u"w:sz" && inRun) {
                run.halfPoints = a.value(u"w:val"_s).toInt();
            } else if (name == u"w:vertAlign" && inRun) {
                run.vertAlign = a.value(u"w:val"_s).toString();
            } else if (name == u"w:instrText" && paragraph) {
                paragraph->fields.append(xml.readElementText().trimmed());
            } else if (name == u"w:t" && inRun) {
                run.text += xml.readElementText();
            } else if (name == u"w:tab" && inRun) {
                run.text += u'\t';
            } else if (name == u"wp:inline" && paragraph) {
                paragraph->pictures.append(DocxPicture());
                paragraph->pictureFirst = paragraph->pictureFirst || paragraph->runs.isEmpty();
            } else if (name == u"wp:extent" && paragraph && !paragraph->pictures.isEmpty()) {
                paragraph->pictures.last().cx = a.value(u"cx"_s).toLongLong();
                paragraph->pictures.last().cy = a.value(u"cy"_s).toLongLong();
            } else if (name == u"wp:docPr" && paragraph && !paragraph->pictures.isEmpty()) {
                paragraph->pictures.last().docPrId = a.value(u"id"_s).toInt();
            } else if (name == u"a:blip" && paragraph && !paragraph->pictures.isEmpty()) {
                paragraph->pictures.last().relationship = a.value(u"r:embed"_s).toString();
            }
        } else if (xml.isEndElement()) {
            if (name == u"w:r" && inRun) {
                if (!run.text.isEmpty() && paragraph)
                    paragraph->runs.append(run);
                inRun = false;
            } else if (name == u"w:p") {
                if (table && !table->rows.isEmpty() && !table->rows.last().isEmpty())
                    table->rows.last().last() += cellParagraph.text();
                paragraph = nullptr;
            } else if (name == u"w:tbl") {
                table = nullptr;
            }
        }
    }
    if (xml.hasError())
        body.error = xml.errorString();
    return body;
}

// Relationship id to target in a .rels part.
inline QMap<QString, QString> ReadRelationships(const QByteArray &rels)
{
    QMap<QString, QString> targets;
    QXmlStreamReader xml(rels);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Relationship")
            targets.insert(xml.attributes().value(u"Id"_s).toString(),
                           xml.attributes().value(u"Target"_s).toString());
    }
    return targets;
}
