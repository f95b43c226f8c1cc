// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/docxpart.h"

using namespace Qt::StringLiterals;

namespace {

// Goes into w:eastAsia of each run that names its own face, because RunFormat::font covers Latin
// letters and digits and must not take the Chinese ones with it.
const QString kChineseFace = u"SimSun"_s;

// XML 1.0's character ranges, without line feed and carriage return: writeText drops those two, as
// a run holds text of one line. The gap from 0xD800 to 0xDFFF keeps surrogates out, and 0xFFFE and
// 0xFFFF are refused too.
bool AllowedInXml(char32_t c)
{
    return c == u'\t' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Whatever is not Right comes out as "center", Left included, so the caller has to rule Left out
// first, as beginParagraph does with `aligned`.
QString AlignmentValue(Alignment alignment)
{
    return alignment == Alignment::Right ? u"right"_s : u"center"_s;
}

} // namespace

// The writer appends to m_bytes, which is declared before it and so exists before it and outlives
// it. The root element stays open for the paragraphs until finish() closes it.
DocxPart::DocxPart(const QString &root)
    : m_xml(&m_bytes)
{
    m_xml.writeStartDocument(u"1.0"_s, true);
    m_xml.writeStartElement(root);
    // Elements are written by their prefixed names ("w:p"), not through the writer's namespace
    // handling, so a prefix that a part uses has to be declared here or on the element that uses
    // it.
    m_xml.writeAttribute(u"xmlns:w"_s,
                         u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s);
    m_xml.writeAttribute(u"xmlns:r"_s,
                         u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s);
    m_xml.writeAttribute(
        u"xmlns:wp"_s, u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"_s);
    m_xml.writeAttribute(u"xmlns:a"_s, u"http://schemas.openxmlformats.org/drawingml/2006/main"_s);
    m_xml.writeAttribute(u"xmlns:pic"_s,
                         u"http://schemas.openxmlformats.org/drawingml/2006/picture"_s);
}

// Leaves w:p open, so that the runs and fields that follow become its children, until
// endParagraph() closes it.
void DocxPart::beginParagraph(const ParagraphFormat &format,
                              const std::function<void(QXmlStreamWriter &)> &lastProperties)
{
    m_xml.writeStartElement(u"w:p"_s);
    const bool aligned = format.alignment != Alignment::Left;
    // Plain body text gets no w:pPr at all. A new member of ParagraphFormat has to join this test,
    // or it has no effect when it is the one thing set.
    if (!aligned && format.headingLevel == 0 && format.style.isEmpty() && !format.pageBreakBefore &&
        format.rightTab == 0 && !format.ruleBelow && format.exactLine == 0 && !lastProperties)
        return;
    // The order of the properties is the one the format prescribes.
    m_xml.writeStartElement(u"w:pPr"_s);
    // A heading level wins over `style`. Level 2 gives "Heading2", which has to be the id of a
    // style in the package's styles.xml.
    if (format.headingLevel > 0 || !format.style.isEmpty()) {
        m_xml.writeEmptyElement(u"w:pStyle"_s);
        m_xml.writeAttribute(u"w:val"_s, format.headingLevel > 0
                                             ? u"Heading"_s + QString::number(format.headingLevel)
                                             : format.style);
    }
    if (format.pageBreakBefore)
        m_xml.writeEmptyElement(u"w:pageBreakBefore"_s);
    if (format.ruleBelow) {
        // An attribute written after writeEmptyElement belongs to that empty element, which needs
        // no end of its own; the writeEndElement below closes w:pBdr. The width is in eighths of a
        // point, so 4 is half a point.
        m_xml.writeStartElement(u"w:pBdr"_s);
        m_xml.writeEmptyElement(u"w:bottom"_s);
        m_xml.writeAttribute(u"w:val"_s, u"single"_s);
        m_xml.writeAttribute(u"w:sz"_s, u"4"_s);
        m_xml.writeAttribute(u"w:space"_s, u"1"_s);
        m_xml.writeAttribute(u"w:color"_s, u"000000"_s);
        m_xml.writeEndElement();
    }
    if (format.rightTab > 0) {
        m_xml.writeStartElement(u"w:tabs"_s);
        m_xml.writeEmptyElement(u"w:tab"_s);
        m_xml.writeAttribute(u"w:val"_s, u"right"_s);
        m_xml.writeAttribute(u"w:pos"_s, QString::number(format.rightTab));
        m_xml.writeEndElement();
    }
    if (format.exactLine > 0) {
        m_xml.writeEmptyElement(u"w:spacing"_s);
        m_xml.writeAttribute(u"w:before"_s, u"0"_s);
        m_xml.writeAttribute(u"w:after"_s, u"0"_s);
        m_xml.writeAttribute(u"w:line"_s, QString::number(format.exactLine));
        m_xml.writeAttribute(u"w:lineRule"_s, u"exact"_s);
    }
    if (aligned) {
        m_xml.writeEmptyElement(u"w:jc"_s);
        m_xml.writeAttribute(u"w:val"_s, AlignmentValue(format.alignment));
    }
    // The callback has to end each element it starts, because the next writeEndElement is meant
    // for w:pPr.
    if (lastProperties)
        lastProperties(m_xml);
    m_xml.writeEndElement();
}

void DocxPart::endParagraph()
{
    m_xml.writeEndElement();
}

// Has to come directly after the start of w:r, since w:rPr must be the first child of its run. A
// format that changes nothing writes nothing, and the body's defaults hold.
void DocxPart::writeRunProperties(const RunFormat &format)
{
    if (format.font.isEmpty() && !format.bold && format.halfPoints <= 0 &&
        format.position == RunStyle::Plain)
        return;
    // The order of the properties is the one the format prescribes.
    m_xml.writeStartElement(u"w:rPr"_s);
    if (!format.font.isEmpty()) {
        m_xml.writeEmptyElement(u"w:rFonts"_s);
        m_xml.writeAttribute(u"w:ascii"_s, format.font);
        m_xml.writeAttribute(u"w:eastAsia"_s, kChineseFace);
        m_xml.writeAttribute(u"w:hAnsi"_s, format.font);
        m_xml.writeAttribute(u"w:cs"_s, format.font);
    }
    if (format.bold) {
        m_xml.writeEmptyElement(u"w:b"_s);
        // Complex scripts have their own switches for weight and size, so w:bCs and w:szCs repeat
        // what w:b and w:sz say.
        m_xml.writeEmptyElement(u"w:bCs"_s);
    }
    if (format.halfPoints > 0) {
        const QString size = QString::number(format.halfPoints);
        m_xml.writeEmptyElement(u"w:sz"_s);
        m_xml.writeAttribute(u"w:val"_s, size);
        m_xml.writeEmptyElement(u"w:szCs"_s);
        m_xml.writeAttribute(u"w:val"_s, size);
    }
    if (format.position != RunStyle::Plain) {
        m_xml.writeEmptyElement(u"w:vertAlign"_s);
        m_xml.writeAttribute(u"w:val"_s, format.position == RunStyle::Superscript ? u"superscript"_s
                                                                                  : u"subscript"_s);
    }
    m_xml.writeEndElement();
}

void DocxPart::addRun(QStringView text, const RunFormat &format)
{
    if (text.isEmpty())
        return;
    m_xml.writeStartElement(u"w:r"_s);
    writeRunProperties(format);
    writeText(text);
    m_xml.writeEndElement();
}

// Gathers the allowed characters in `piece` and writes them as one w:t, broken only at tabs: "a",
// tab, "b" becomes w:t, w:tab, w:t within the same run.
void DocxPart::writeText(QStringView text)
{
    QString piece;
    const auto flush = [&] {
        if (piece.isEmpty())
            return;
        m_xml.writeStartElement(u"w:t"_s);
        // Without this attribute a word processor may drop the spaces at the ends of the piece.
        m_xml.writeAttribute(u"xml:space"_s, u"preserve"_s);
        m_xml.writeCharacters(piece);
        m_xml.writeEndElement();
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond 0xFFFF takes two UTF-16 units, which are kept together and stepped
        // over as one. A surrogate without its partner falls through to the last branch, which
        // drops it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            piece.append(text.sliced(i, 2));
            ++i;
        } else if (c == u'\t') {
            // What was gathered has to go out before the tab, or the tab would stand ahead of the
            // text it follows.
            flush();
            m_xml.writeEmptyElement(u"w:tab"_s);
        } else if (AllowedInXml(c.unicode()) && !c.isSurrogate()) {
            piece.append(c);
        }
    }
    flush();
}

// One of a field's three marks (begin, separate, end), in a run of its own with the field's
// format.
void DocxPart::writeFieldChar(QStringView type, const RunFormat &format)
{
    m_xml.writeStartElement(u"w:r"_s);
    writeRunProperties(format);
    m_xml.writeEmptyElement(u"w:fldChar"_s);
    m_xml.writeAttribute(u"w:fldCharType"_s, type.toString());
    m_xml.writeEndElement();
}

// Writes the begin mark, the instruction and the separate mark. Runs added from here on are the
// field's result, until endField() writes the end mark.
void DocxPart::beginField(QStringView instruction, const RunFormat &format)
{
    writeFieldChar(u"begin", format);
    m_xml.writeStartElement(u"w:r"_s);
    writeRunProperties(format);
    m_xml.writeStartElement(u"w:instrText"_s);
    m_xml.writeAttribute(u"xml:space"_s, u"preserve"_s);
    m_xml.writeCharacters(instruction.toString());
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    writeFieldChar(u"separate", format);
}

void DocxPart::endField(const RunFormat &format)
{
    writeFieldChar(u"end", format);
}

void DocxPart::addField(QStringView instruction, QStringView result, const RunFormat &format)
{
    beginField(instruction, format);
    addRun(result, format);
    endField(format);
}

QByteArray DocxPart::finish()
{
    // Closes the elements still open, the root among them, so the bytes are complete before they
    // are moved out.
    m_xml.writeEndDocument();
    return std::move(m_bytes);
}
