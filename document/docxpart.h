// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"
#include "report/reportmarkup.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <functional>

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

// How a paragraph differs from body text.
struct ParagraphFormat
{
    Alignment alignment = Alignment::Left;
    int headingLevel = 0; // 1 or 2 gives the style of that heading (the title's, a section's)
    QString style = {};   // another paragraph style, by its id
    bool pageBreakBefore = false;
    int rightTab = 0;       // a tab stop at this many twips that sets text flush right; 0: none
    bool ruleBelow = false; // a thin rule under the paragraph
    int exactLine = 0;      // a line of exactly this many twips; 0: the font's
};

// The XML of one part of a .docx that holds paragraphs (the body, a header, a footer): paragraphs
// of runs, and fields, whose result the word processor computes (PAGE, NUMPAGES, TOC, PAGEREF).
class DocxPart
{
public:
    // The part's root element (w:document, w:hdr, w:ftr) with the namespaces that the body needs.
    explicit DocxPart(const QString &root);
    DocxPart(const DocxPart &) = delete;
    DocxPart &operator=(const DocxPart &) = delete;

    // `lastProperties` writes what stands last among the paragraph's properties (a section's).
    void beginParagraph(const ParagraphFormat &format = {},
                        const std::function<void(QXmlStreamWriter &)> &lastProperties = {});
    void endParagraph();

    // Text of one line; characters that a document cannot hold (control characters, lone
    // surrogates) are left out, a tab becomes a tab.
    void addRun(QStringView text, const RunFormat &format = {});

    // A field: its instruction (" PAGE ") and the result shown until the word processor computes
    // it. A field that spans paragraphs begins in one and ends in another.
    void addField(QStringView instruction, QStringView result, const RunFormat &format = {});
    void beginField(QStringView instruction, const RunFormat &format = {});
    void endField(const RunFormat &format = {});

    // The XML, with the part ended; the part is spent afterwards.
    QByteArray finish();

protected:
    QXmlStreamWriter &xml() { return m_xml; }

private:
    void writeRunProperties(const RunFormat &format);
    void writeText(QStringView text);
    void writeFieldChar(QStringView type, const RunFormat &format);

    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
};
