// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportmarkup.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QXmlStreamWriter>

// How a run differs from the body text of the document (11 pt; SimSun for Chinese, Times New
// Roman for Latin letters and digits).
struct RunFormat
{
    QString font;       // the face of Latin letters and digits (Chinese stays in SimSun); empty
                        // keeps the body fonts
    int halfPoints = 0; // the size in half points; 0 keeps the body size
    bool bold = false;
    RunStyle position = RunStyle::Plain;
};

// Writes a word-processing document in Office Open XML (.docx) paragraph by paragraph and packs
// it in memory: A4 pages, pictures stored as they come, the XML deflated. The package is the
// same byte for byte for the same content, title and time.
class DocxWriter
{
public:
    DocxWriter();
    DocxWriter(const DocxWriter &) = delete;
    DocxWriter &operator=(const DocxWriter &) = delete;

    // A heading level of 1 or 2 gives the paragraph the style of that heading (the title's, a
    // section's); 0 is body text.
    void beginParagraph(bool centred = false, int headingLevel = 0);
    void endParagraph();

    // Text of one line; characters that a document cannot hold (control characters, lone
    // surrogates) are left out, a tab becomes a tab.
    void addRun(QStringView text, const RunFormat &format = {});

    // A PNG picture standing in the line of text, printed at the given size.
    void addPicture(const QByteArray &png, QSizeF sizeMm);

    // A table across the width of the text, with thin rules between all cells; its first row
    // repeats at the top of each page. Each cell holds paragraphs.
    void beginTable(int columns);
    void beginRow(bool header = false);
    void beginCell();
    void endCell();
    void endRow();
    void endTable();

    // The package, with `title` and `time` in its properties. Empty when the package could not
    // be made (out of memory); the writer is spent afterwards.
    QByteArray finish(const QString &title, const QDateTime &time);

private:
    void writeText(QStringView text);

    QByteArray m_document;
    QXmlStreamWriter m_xml;
    QList<QByteArray> m_pictures;
};
