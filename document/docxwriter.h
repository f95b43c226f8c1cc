// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "document/docxpart.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>

// A section of the document: its pages turned to landscape or not, and whether its first page is
// a cover, which carries no running header and footer.
struct DocxSection
{
    bool landscape = false;
    bool cover = false;
};

// What the package holds besides the body.
struct DocxPackageInfo
{
    QString title; // in the properties, and at the right of the running header
    QDateTime time;
    QString project; // at the left of the running header
    // Whether the word processor is to compute the fields when it opens the document: the
    // contents' page numbers are then its own.
    bool updateFields = false;
};

// Writes a word-processing document in Office Open XML (.docx) paragraph by paragraph and packs
// it in memory: A4 pages in sections, each page with the running header and footer (第 N 页 共
// M 页), pictures stored as they come, the XML deflated. The package is the same byte for byte
// for the same content and information.
class DocxWriter : public DocxPart
{
public:
    DocxWriter();

    // Begins the last paragraph of a section; the sections after it take up after it.
    void beginSectionEnd(const ParagraphFormat &format, const DocxSection &section);

    // A PNG picture standing in the line of text, printed at the given size.
    void addPicture(const QByteArray &png, QSizeF sizeMm);

    // A table with thin rules between all cells, its columns as wide as given (twips, the cells'
    // margins of kCellMargin included); its first row repeats at the top of each page. Each cell
    // holds paragraphs.
    void beginTable(const QList<double> &columns);
    void beginRow(bool header = false);
    void beginCell(double width);
    void endCell();
    void endRow();
    void endTable();

    // A bookmark named around what is written until its end; a link to one.
    void beginBookmark(const QString &name);
    void endBookmark();
    void beginLink(const QString &bookmark);
    void endLink();

    // The package; the last section as given. Empty when the package could not be made (out of
    // memory); the writer is spent afterwards.
    QByteArray finish(const DocxPackageInfo &info, const DocxSection &last);

private:
    void writeSection(const DocxSection &section);

    QList<QByteArray> m_pictures; // each distinct picture once
    int m_pictureCount = 0;       // of the pictures shown, each with its own id
    int m_bookmarks = 0;
    bool m_landscape = false; // a landscape section was written
};
