// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/docxwriter.h"

#include "report/reportlayout.h"

#include <zip.h>

#include <cmath>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr double kEmuPerMm = 36000; // the drawing unit of the format: 914400 per inch

// Zip entries carry this fixed time (1 January 1980, the first time the format can hold), so
// that the package depends on nothing but its content.
constexpr zip_uint16_t kZipTime = 0;
// The width of the text between the side margins of the page, twips.
constexpr int kTextWidth = 11906 - 2 * 1800;

constexpr zip_uint16_t kZipDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint32_t kDeflateLevel = 6;

constexpr char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Default Extension="png" ContentType="image/png"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
    R"(<Override PartName="/word/fontTable.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"/>)"
    R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
    R"(<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>)"
    R"(</Types>)";

constexpr char kPackageRelationships[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>)"
    R"(</Relationships>)";

// The body text: 11 pt, SimSun for Chinese (by name; other systems substitute their own Song
// typeface), Times New Roman for Latin letters and digits, Chinese as the East Asian language.
// The title and the sections' headings are headings 1 and 2 of the outline, so that navigation
// panes and tables of contents list them; each stays on the page of the line after it. Their
// runs carry their look as well, for readers that know no styles.
constexpr char kStyles[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:docDefaults><w:rPrDefault><w:rPr>)"
    R"(<w:rFonts w:ascii="Times New Roman" w:eastAsia="SimSun" w:hAnsi="Times New Roman" w:cs="Times New Roman"/>)"
    R"(<w:sz w:val="22"/><w:szCs w:val="22"/>)"
    R"(<w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/>)"
    R"(</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr/></w:pPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:uiPriority w:val="9"/><w:qFormat/>)"
    R"(<w:pPr><w:keepNext/><w:spacing w:before="0" w:after="0"/><w:jc w:val="center"/><w:outlineLvl w:val="0"/></w:pPr>)"
    R"(<w:rPr><w:rFonts w:ascii="Tahoma" w:eastAsia="SimSun" w:hAnsi="Tahoma" w:cs="Tahoma"/><w:b/><w:bCs/><w:sz w:val="48"/><w:szCs w:val="48"/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:uiPriority w:val="9"/><w:unhideWhenUsed/><w:qFormat/>)"
    R"(<w:pPr><w:keepNext/><w:spacing w:before="0" w:after="0"/><w:outlineLvl w:val="1"/></w:pPr>)"
    R"(<w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="SimSun" w:hAnsi="Times New Roman" w:cs="Times New Roman"/><w:b/><w:bCs/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr></w:style>)"
    R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/><w:unhideWhenUsed/></w:style>)"
    R"(</w:styles>)";

// The faces the document names, described so that a reader without one picks a face like it:
// SimSun also by its Chinese name, with its character set (GB 2312) and its classification, so
// that the substitute is a Song face of like proportions and the lines keep their pitch.
constexpr char kFontTable[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:fonts xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:font w:name="SimSun"><w:altName w:val="宋体"/><w:panose1 w:val="02010600030101010101"/>)"
    R"(<w:charset w:val="86"/><w:family w:val="roman"/><w:pitch w:val="variable"/></w:font>)"
    R"(<w:font w:name="Times New Roman"><w:panose1 w:val="02020603050405020304"/>)"
    R"(<w:charset w:val="00"/><w:family w:val="roman"/><w:pitch w:val="variable"/></w:font>)"
    R"(<w:font w:name="Tahoma"><w:panose1 w:val="020B0604030504040204"/>)"
    R"(<w:charset w:val="00"/><w:family w:val="swiss"/><w:pitch w:val="variable"/></w:font>)"
    R"(</w:fonts>)";

constexpr char kSettings[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:defaultTabStop w:val="420"/>)"
    R"(<w:characterSpacingControl w:val="compressPunctuation"/>)"
    R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
    R"(</w:settings>)";

constexpr char kAppProperties[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" )"
    R"(xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">)"
    R"(<Application>Marlowen</Application></Properties>)";

const QString kChineseFace = u"SimSun"_s;

const QString kRelationshipsNs = u"http://schemas.openxmlformats.org/package/2006/relationships"_s;

// The relationship of the n-th picture (from 1); rId1 to rId3 are the styles, the settings and
// the font table.
QString PictureRelationship(qsizetype n)
{
    return u"rId"_s + QString::number(n + 3);
}

QString PictureName(qsizetype n)
{
    return u"image"_s + QString::number(n) + u".png"_s;
}

bool AllowedInXml(char32_t c)
{
    return c == u'\t' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

QByteArray DocumentRelationships(qsizetype pictures)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(u"1.0"_s, true);
    w.writeDefaultNamespace(kRelationshipsNs);
    w.writeStartElement(kRelationshipsNs, u"Relationships"_s);
    const auto relationship = [&](const QString &id, const QString &type, const QString &target) {
        w.writeEmptyElement(kRelationshipsNs, u"Relationship"_s);
        w.writeAttribute(u"Id"_s, id);
        w.writeAttribute(u"Type"_s,
                         u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"_s +
                             type);
        w.writeAttribute(u"Target"_s, target);
    };
    relationship(u"rId1"_s, u"styles"_s, u"styles.xml"_s);
    relationship(u"rId2"_s, u"settings"_s, u"settings.xml"_s);
    relationship(u"rId3"_s, u"fontTable"_s, u"fontTable.xml"_s);
    for (qsizetype n = 1; n <= pictures; ++n)
        relationship(PictureRelationship(n), u"image"_s, u"media/"_s + PictureName(n));
    w.writeEndDocument();
    return xml;
}

QByteArray CoreProperties(const QString &title, const QDateTime &time)
{
    const QString stamp = time.toUTC().toString(Qt::ISODate);
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(u"1.0"_s, true);
    w.writeStartElement(u"cp:coreProperties"_s);
    w.writeAttribute(u"xmlns:cp"_s,
                     u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties"_s);
    w.writeAttribute(u"xmlns:dc"_s, u"http://purl.org/dc/elements/1.1/"_s);
    w.writeAttribute(u"xmlns:dcterms"_s, u"http://purl.org/dc/terms/"_s);
    w.writeAttribute(u"xmlns:dcmitype"_s, u"http://purl.org/dc/dcmitype/"_s);
    w.writeAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
    w.writeTextElement(u"dc:title"_s, title);
    w.writeTextElement(u"dc:language"_s, u"zh-CN"_s);
    for (const QString &element : {u"dcterms:created"_s, u"dcterms:modified"_s}) {
        w.writeStartElement(element);
        w.writeAttribute(u"xsi:type"_s, u"dcterms:W3CDTF"_s);
        w.writeCharacters(stamp);
        w.writeEndElement();
    }
    w.writeEndDocument();
    return xml;
}

struct ZipEntry
{
    QByteArray name;
    QByteArray data;
    bool deflate;
};

struct ZipDeleter
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

// The entries packed in order into a zip archive in memory; empty on failure.
QByteArray Zip(const QList<ZipEntry> &entries)
{
    std::unique_ptr<zip_source_t, ZipDeleter> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr));
    if (!buffer)
        return {};
    std::unique_ptr<zip_t, ZipDeleter> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    if (!archive)
        return {};
    zip_source_keep(buffer.get()); // the archive releases it when it closes; we read it after
    for (const ZipEntry &entry : entries) {
        zip_source_t *source = zip_source_buffer(archive.get(), entry.data.constData(),
                                                 zip_uint64_t(entry.data.size()), 0);
        if (!source)
            return {};
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.constData(), source, 0);
        if (index < 0) {
            zip_source_free(source);
            return {};
        }
        // Pictures are compressed already; deflating them again only costs time.
        if (zip_set_file_compression(archive.get(), zip_uint64_t(index),
                                     entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                     entry.deflate ? kDeflateLevel : 0) < 0 ||
            zip_file_set_dostime(archive.get(), zip_uint64_t(index), kZipTime, kZipDate, 0) < 0)
            return {};
    }
    if (zip_close(archive.get()) < 0)
        return {};
    archive.release(); // closed and freed by zip_close

    if (zip_source_open(buffer.get()) < 0)
        return {};
    QByteArray bytes;
    if (zip_source_seek(buffer.get(), 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(buffer.get());
        if (size >= 0 && zip_source_seek(buffer.get(), 0, SEEK_SET) == 0) {
            bytes.resize(qsizetype(size));
            if (zip_source_read(buffer.get(), bytes.data(), zip_uint64_t(size)) != size)
                bytes.clear();
        }
    }
    zip_source_close(buffer.get());
    return bytes;
}

} // namespace

DocxWriter::DocxWriter()
    : m_xml(&m_document)
{
    m_document.reserve(256 * 1024);
    m_xml.writeStartDocument(u"1.0"_s, true);
    m_xml.writeStartElement(u"w:document"_s);
    m_xml.writeAttribute(u"xmlns:w"_s,
                         u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s);
    m_xml.writeAttribute(u"xmlns:r"_s,
                         u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s);
    m_xml.writeAttribute(
        u"xmlns:wp"_s, u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"_s);
    m_xml.writeAttribute(u"xmlns:a"_s, u"http://schemas.openxmlformats.org/drawingml/2006/main"_s);
    m_xml.writeAttribute(u"xmlns:pic"_s,
                         u"http://schemas.openxmlformats.org/drawingml/2006/picture"_s);
    m_xml.writeStartElement(u"w:body"_s);
}

void DocxWriter::beginParagraph(bool centred, int headingLevel)
{
    m_xml.writeStartElement(u"w:p"_s);
    if (!centred && headingLevel == 0)
        return;
    m_xml.writeStartElement(u"w:pPr"_s);
    if (headingLevel > 0) {
        m_xml.writeEmptyElement(u"w:pStyle"_s);
        m_xml.writeAttribute(u"w:val"_s, u"Heading"_s + QString::number(headingLevel));
    }
    if (centred) {
        m_xml.writeEmptyElement(u"w:jc"_s);
        m_xml.writeAttribute(u"w:val"_s, u"center"_s);
    }
    m_xml.writeEndElement();
}

void DocxWriter::endParagraph()
{
    m_xml.writeEndElement();
}

void DocxWriter::addRun(QStringView text, const RunFormat &format)
{
    if (text.isEmpty())
        return;
    m_xml.writeStartElement(u"w:r"_s);
    // The order of the properties is the one the format prescribes.
    if (!format.font.isEmpty() || format.bold || format.halfPoints > 0 ||
        format.position != RunStyle::Plain) {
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
            m_xml.writeAttribute(u"w:val"_s, format.position == RunStyle::Superscript
                                                 ? u"superscript"_s
                                                 : u"subscript"_s);
        }
        m_xml.writeEndElement();
    }
    writeText(text);
    m_xml.writeEndElement();
}

void DocxWriter::writeText(QStringView text)
{
    QString piece;
    const auto flush = [&] {
        if (piece.isEmpty())
            return;
        m_xml.writeStartElement(u"w:t"_s);
        m_xml.writeAttribute(u"xml:space"_s, u"preserve"_s);
        m_xml.writeCharacters(piece);
        m_xml.writeEndElement();
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            piece.append(text.sliced(i, 2));
            ++i;
        } else if (c == u'\t') {
            flush();
            m_xml.writeEmptyElement(u"w:tab"_s);
        } else if (AllowedInXml(c.unicode()) && !c.isSurrogate()) {
            piece.append(c);
        }
    }
    flush();
}

void DocxWriter::addPicture(const QByteArray &png, QSizeF sizeMm)
{
    m_pictures.append(png);
    const qsizetype n = m_pictures.size();
    const QString id = QString::number(n);
    const QString cx = QString::number(std::llround(sizeMm.width() * kEmuPerMm));
    const QString cy = QString::number(std::llround(sizeMm.height() * kEmuPerMm));
    QXmlStreamWriter &w = m_xml;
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
    w.writeAttribute(u"name"_s, PictureName(n));
    w.writeEmptyElement(u"pic:cNvPicPr"_s);
    w.writeEndElement(); // nvPicPr
    w.writeStartElement(u"pic:blipFill"_s);
    w.writeEmptyElement(u"a:blip"_s);
    w.writeAttribute(u"r:embed"_s, PictureRelationship(n));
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

void DocxWriter::beginTable(int columns)
{
    m_xml.writeStartElement(u"w:tbl"_s);
    m_xml.writeStartElement(u"w:tblPr"_s);
    m_xml.writeEmptyElement(u"w:tblW"_s);
    m_xml.writeAttribute(u"w:w"_s, QString::number(kTextWidth));
    m_xml.writeAttribute(u"w:type"_s, u"dxa"_s);
    m_xml.writeStartElement(u"w:tblBorders"_s);
    for (const QString &edge :
         {u"w:top"_s, u"w:left"_s, u"w:bottom"_s, u"w:right"_s, u"w:insideH"_s, u"w:insideV"_s}) {
        m_xml.writeEmptyElement(edge);
        m_xml.writeAttribute(u"w:val"_s, u"single"_s);
        m_xml.writeAttribute(u"w:sz"_s, u"4"_s);
        m_xml.writeAttribute(u"w:space"_s, u"0"_s);
        m_xml.writeAttribute(u"w:color"_s, u"000000"_s);
    }
    m_xml.writeEndElement(); // tblBorders
    m_xml.writeStartElement(u"w:tblCellMar"_s);
    for (const QString &side : {u"w:left"_s, u"w:right"_s}) {
        m_xml.writeEmptyElement(side);
        m_xml.writeAttribute(u"w:w"_s, u"40"_s);
        m_xml.writeAttribute(u"w:type"_s, u"dxa"_s);
    }
    m_xml.writeEndElement(); // tblCellMar
    m_xml.writeEndElement(); // tblPr
    m_xml.writeStartElement(u"w:tblGrid"_s);
    for (int c = 0; c < columns; ++c) {
        m_xml.writeEmptyElement(u"w:gridCol"_s);
        m_xml.writeAttribute(u"w:w"_s, QString::number(kTextWidth / columns));
    }
    m_xml.writeEndElement(); // tblGrid
}

void DocxWriter::beginRow(bool header)
{
    m_xml.writeStartElement(u"w:tr"_s);
    if (header) {
        m_xml.writeStartElement(u"w:trPr"_s);
        m_xml.writeEmptyElement(u"w:tblHeader"_s);
        m_xml.writeEndElement();
    }
}

void DocxWriter::beginCell()
{
    m_xml.writeStartElement(u"w:tc"_s);
}

void DocxWriter::endCell()
{
    m_xml.writeEndElement();
}

void DocxWriter::endRow()
{
    m_xml.writeEndElement();
}

void DocxWriter::endTable()
{
    m_xml.writeEndElement();
}

QByteArray DocxWriter::finish(const QString &title, const QDateTime &time)
{
    // The report's page (twips), as the preview and the PDF set it.
    m_xml.writeStartElement(u"w:sectPr"_s);
    m_xml.writeEmptyElement(u"w:pgSz"_s);
    m_xml.writeAttribute(u"w:w"_s, QString::number(kReportPage.width));
    m_xml.writeAttribute(u"w:h"_s, QString::number(kReportPage.height));
    m_xml.writeEmptyElement(u"w:pgMar"_s);
    for (const auto &[side, twips] : {std::pair{u"w:top"_s, kReportPage.topBottomMargin},
                                      {u"w:right"_s, kReportPage.sideMargin},
                                      {u"w:bottom"_s, kReportPage.topBottomMargin},
                                      {u"w:left"_s, kReportPage.sideMargin},
                                      {u"w:header"_s, 851},
                                      {u"w:footer"_s, 992},
                                      {u"w:gutter"_s, 0}})
        m_xml.writeAttribute(side, QString::number(twips));
    m_xml.writeEndElement();
    m_xml.writeEndDocument();

    const auto constant = [](const char *xml, size_t size) {
        return QByteArray::fromRawData(xml, qsizetype(size - 1));
    };
    QList<ZipEntry> entries = {
        {"[Content_Types].xml", constant(kContentTypes, sizeof kContentTypes), true},
        {"_rels/.rels", constant(kPackageRelationships, sizeof kPackageRelationships), true},
        {"docProps/app.xml", constant(kAppProperties, sizeof kAppProperties), true},
        {"docProps/core.xml", CoreProperties(title, time), true},
        {"word/document.xml", m_document, true},
        {"word/styles.xml", constant(kStyles, sizeof kStyles), true},
        {"word/settings.xml", constant(kSettings, sizeof kSettings), true},
        {"word/fontTable.xml", constant(kFontTable, sizeof kFontTable), true},
        {"word/_rels/document.xml.rels", DocumentRelationships(m_pictures.size()), true},
    };
    for (qsizetype n = 1; n <= m_pictures.size(); ++n)
        entries.append({(u"word/media/"_s + PictureName(n)).toUtf8(), m_pictures[n - 1], false});
    return Zip(entries);
}
