// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/docxwriter.h"

#include "document/docxparts.h"
#include "document/tablegrid.h"

#include <cmath>
#include <numeric>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Streams a document body as XML into the writer it gets from DocxPart, then hands that body and
// the pictures gathered on the way to DocxPackage. Callers go through the document in order:
// paragraphs begin through the base class, and tables nest as table, row and cell. A section's
// page setup is written where the section ends, inside its last paragraph or, for the last
// section, by finish. A table, row, cell or link stays open in the XML until its end call, so the
// caller has to pair and nest these calls correctly.
constexpr double kEmuPerMm = 36000; // the drawing unit of the format: 914400 per inch

// Rounds to the nearest whole number, halves away from zero: 100.5 becomes "101".
QString Twips(double twips)
{
    return QString::number(std::lround(twips));
}

} // namespace

// The body element opened here stays open until finish closes it, so that everything written in
// between lands inside it.
DocxWriter::DocxWriter()
    : DocxPart(u"w:document"_s)
{
    xml().writeStartElement(u"w:body"_s);
}

// Writes the properties of the section that ends here, not of one about to begin. The children
// keep the order the format's schema prescribes: references, page size, margins, title page.
void DocxWriter::writeSection(const DocxSection &section)
{
    QXmlStreamWriter &w = xml();
    const PageGeometry page = section.landscape ? kReportPage.turned() : kReportPage;
    // Stays true once any section was landscape; finish passes it on to the package.
    m_landscape = m_landscape || section.landscape;
    w.writeStartElement(u"w:sectPr"_s);
    w.writeEmptyElement(u"w:headerReference"_s);
    // Only the default kind is referenced. With w:titlePg the first page looks for a header and
    // footer of the kind "first", finds none and stays bare.
    w.writeAttribute(u"w:type"_s, u"default"_s);
    w.writeAttribute(u"r:id"_s, QString::fromUtf16(section.landscape ? kLandscapeHeaderRelationship
                                                                     : kHeaderRelationship));
    w.writeEmptyElement(u"w:footerReference"_s);
    w.writeAttribute(u"w:type"_s, u"default"_s);
    w.writeAttribute(u"r:id"_s, QString::fromUtf16(kFooterRelationship));
    w.writeEmptyElement(u"w:pgSz"_s);
    w.writeAttribute(u"w:w"_s, QString::number(page.width));
    w.writeAttribute(u"w:h"_s, QString::number(page.height));
    // The attribute only names the orientation; the exchanged width and height come from the
    // turned page.
    if (section.landscape)
        w.writeAttribute(u"w:orient"_s, u"landscape"_s);
    w.writeEmptyElement(u"w:pgMar"_s);
    // The first pair spells out its type, from which the list's type is deduced; the bare braces
    // after it could not give one.
    for (const auto &[side, twips] : {std::pair{u"w:top"_s, page.topBottomMargin},
                                      {u"w:right"_s, page.sideMargin},
                                      {u"w:bottom"_s, page.topBottomMargin},
                                      {u"w:left"_s, page.sideMargin},
                                      {u"w:header"_s, page.header},
                                      {u"w:footer"_s, page.footer},
                                      {u"w:gutter"_s, 0}})
        w.writeAttribute(side, QString::number(twips));
    // The cover's page shows neither header nor footer.
    if (section.cover)
        w.writeEmptyElement(u"w:titlePg"_s);
    w.writeEndElement();
}

// The format keeps a section's properties inside its last paragraph, hence the callback. It refers
// to this call's arguments, so it has to run before beginParagraph returns. The caller still adds
// the content and ends the paragraph.
void DocxWriter::beginSectionEnd(const ParagraphFormat &format, const DocxSection &section)
{
    beginParagraph(format, [&](QXmlStreamWriter &) { writeSection(section); });
}

// Writes a run, so a paragraph must be open. Pictures are compared by their bytes: showing A, B, A
// stores two pictures and gives the ids 1, 2, 3 with the relationships 1, 2, 1.
void DocxWriter::addPicture(const QByteArray &png, QSizeF sizeMm)
{
    // A drawing shown again refers to the picture part already there.
    qsizetype part = m_pictures.indexOf(png);
    if (part < 0) {
        m_pictures.append(png);
        part = m_pictures.size() - 1;
    }
    const QString id = QString::number(++m_pictureCount);
    // A width of 100 mm gives 3600000. The same strings serve the frame's extent and the picture's
    // own size below, which have to agree.
    const QString cx = QString::number(std::llround(sizeMm.width() * kEmuPerMm));
    const QString cy = QString::number(std::llround(sizeMm.height() * kEmuPerMm));
    QXmlStreamWriter &w = xml();
    w.writeStartElement(u"w:r"_s);
    w.writeStartElement(u"w:drawing"_s);
    w.writeStartElement(u"wp:inline"_s);
    for (const QString &distance : {u"distT"_s, u"distB"_s, u"distL"_s, u"distR"_s})
        w.writeAttribute(distance, u"0"_s);
    w.writeEmptyElement(u"wp:extent"_s);
    w.writeAttribute(u"cx"_s, cx);
    w.writeAttribute(u"cy"_s, cy);
    w.writeEmptyElement(u"wp:effectExtent"_s);
    for (const QString &side : {u"l"_s, u"t"_s, u"r"_s, u"b"_s})
        w.writeAttribute(side, u"0"_s);
    w.writeEmptyElement(u"wp:docPr"_s);
    w.writeAttribute(u"id"_s, id);
    w.writeAttribute(u"name"_s, u"Picture "_s + id);
    w.writeStartElement(u"wp:cNvGraphicFramePr"_s);
    w.writeEmptyElement(u"a:graphicFrameLocks"_s);
    w.writeAttribute(u"noChangeAspect"_s, u"1"_s);
    w.writeEndElement();
    w.writeStartElement(u"a:graphic"_s);
    w.writeStartElement(u"a:graphicData"_s);
    w.writeAttribute(u"uri"_s, u"http://schemas.openxmlformats.org/drawingml/2006/picture"_s);
    w.writeStartElement(u"pic:pic"_s);
    w.writeStartElement(u"pic:nvPicPr"_s);
    w.writeEmptyElement(u"pic:cNvPr"_s);
    w.writeAttribute(u"id"_s, id);
    w.writeAttribute(u"name"_s, u"image"_s + id + u".png"_s);
    w.writeEmptyElement(u"pic:cNvPicPr"_s);
    w.writeEndElement(); // nvPicPr
    w.writeStartElement(u"pic:blipFill"_s);
    w.writeEmptyElement(u"a:blip"_s);
    // Relationships count from 1, list indexes from 0; the order of m_pictures therefore must not
    // change once a picture is referred to.
    w.writeAttribute(u"r:embed"_s, PictureRelationship(part + 1));
    // Stretches the image over the whole frame, so the size given counts and not the PNG's pixels.
    w.writeStartElement(u"a:stretch"_s);
    w.writeEmptyElement(u"a:fillRect"_s);
    w.writeEndElement(); // stretch
    w.writeEndElement(); // blipFill
    w.writeStartElement(u"pic:spPr"_s);
    w.writeStartElement(u"a:xfrm"_s);
    w.writeEmptyElement(u"a:off"_s);
    w.writeAttribute(u"x"_s, u"0"_s);
    w.writeAttribute(u"y"_s, u"0"_s);
    w.writeEmptyElement(u"a:ext"_s);
    w.writeAttribute(u"cx"_s, cx);
    w.writeAttribute(u"cy"_s, cy);
    w.writeEndElement(); // xfrm
    w.writeStartElement(u"a:prstGeom"_s);
    w.writeAttribute(u"prst"_s, u"rect"_s);
    w.writeEmptyElement(u"a:avLst"_s);
    w.writeEndElement(); // prstGeom
    w.writeEndElement(); // spPr
    w.writeEndElement(); // pic
    w.writeEndElement(); // graphicData
    w.writeEndElement(); // graphic
    w.writeEndElement(); // inline
    w.writeEndElement(); // drawing
    w.writeEndElement(); // r
}

// Leaves w:tbl open for the rows. The properties and the grid have to come before the first row.
void DocxWriter::beginTable(const QList<double> &columns)
{
    QXmlStreamWriter &w = xml();
    w.writeStartElement(u"w:tbl"_s);
    w.writeStartElement(u"w:tblPr"_s);
    w.writeEmptyElement(u"w:tblW"_s);
    // The 0.0 makes the sum a double; a plain 0 would cut off fractions at each step. Columns of
    // 100.5 and 100.5 give 201 here, while the grid below rounds each one to 101.
    w.writeAttribute(u"w:w"_s, Twips(std::accumulate(columns.begin(), columns.end(), 0.0)));
    w.writeAttribute(u"w:type"_s, u"dxa"_s);
    w.writeStartElement(u"w:tblBorders"_s);
    for (const QString &edge :
         {u"w:top"_s, u"w:left"_s, u"w:bottom"_s, u"w:right"_s, u"w:insideH"_s, u"w:insideV"_s}) {
        w.writeEmptyElement(edge);
        w.writeAttribute(u"w:val"_s, u"single"_s);
        // Counted in eighths of a point: 4 is half a point.
        w.writeAttribute(u"w:sz"_s, u"4"_s);
        w.writeAttribute(u"w:space"_s, u"0"_s);
        w.writeAttribute(u"w:color"_s, u"000000"_s);
    }
    w.writeEndElement(); // tblBorders
    // The columns keep the widths given, whatever their content.
    w.writeEmptyElement(u"w:tblLayout"_s);
    w.writeAttribute(u"w:type"_s, u"fixed"_s);
    w.writeStartElement(u"w:tblCellMar"_s);
    for (const QString &side : {u"w:left"_s, u"w:right"_s}) {
        w.writeEmptyElement(side);
        w.writeAttribute(u"w:w"_s, Twips(kCellMargin));
        w.writeAttribute(u"w:type"_s, u"dxa"_s);
    }
    w.writeEndElement(); // tblCellMar
    w.writeEndElement(); // tblPr
    w.writeStartElement(u"w:tblGrid"_s);
    for (double width : columns) {
        w.writeEmptyElement(u"w:gridCol"_s);
        w.writeAttribute(u"w:w"_s, Twips(width));
    }
    w.writeEndElement(); // tblGrid
}

void DocxWriter::beginRow(bool header)
{
    QXmlStreamWriter &w = xml();
    w.writeStartElement(u"w:tr"_s);
    // Row properties must precede the cells. The mark for repeating takes effect only on rows that
    // follow one another from the top of the table.
    if (header) {
        w.writeStartElement(u"w:trPr"_s);
        w.writeEmptyElement(u"w:tblHeader"_s);
        w.writeEndElement();
    }
}

// The width should be the one beginTable got for this column. The format wants at least one
// paragraph in a cell, even an empty one, before endCell.
void DocxWriter::beginCell(double width)
{
    QXmlStreamWriter &w = xml();
    w.writeStartElement(u"w:tc"_s);
    w.writeStartElement(u"w:tcPr"_s);
    w.writeEmptyElement(u"w:tcW"_s);
    w.writeAttribute(u"w:w"_s, Twips(width));
    w.writeAttribute(u"w:type"_s, u"dxa"_s);
    w.writeEndElement();
}

// Closes whichever element is innermost, as endRow, endTable and endLink do; a paragraph still
// open would be closed in the cell's place.
void DocxWriter::endCell()
{
    xml().writeEndElement();
}

void DocxWriter::endRow()
{
    xml().writeEndElement();
}

void DocxWriter::endTable()
{
    xml().writeEndElement();
}

// The start and end are separate empty elements matched by their id, so nothing stays open between
// them.
void DocxWriter::beginBookmark(const QString &name)
{
    xml().writeEmptyElement(u"w:bookmarkStart"_s);
    xml().writeAttribute(u"w:id"_s, QString::number(++m_bookmarks));
    xml().writeAttribute(u"w:name"_s, name);
}

// Takes the latest id, so a bookmark has to end before the next begins: two nested ones would both
// end with the inner id.
void DocxWriter::endBookmark()
{
    xml().writeEmptyElement(u"w:bookmarkEnd"_s);
    xml().writeAttribute(u"w:id"_s, QString::number(m_bookmarks));
}

// Refers to the bookmark by name alone, so the link may come before it, as the contents come
// before their headings.
void DocxWriter::beginLink(const QString &bookmark)
{
    xml().writeStartElement(u"w:hyperlink"_s);
    xml().writeAttribute(u"w:anchor"_s, bookmark);
    xml().writeAttribute(u"w:history"_s, u"1"_s);
}

void DocxWriter::endLink()
{
    xml().writeEndElement();
}

QByteArray DocxWriter::finish(const DocxPackageInfo &info, const DocxSection &last)
{
    // The last section's properties belong directly in the body, as its last child. Writing them
    // first also lets a landscape last section set m_landscape before it is passed on.
    writeSection(last);
    xml().writeEndElement(); // body
    return DocxPackage(DocxPart::finish(), m_pictures, info, m_landscape);
}
