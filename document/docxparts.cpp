// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/docxparts.h"

#include "document/docxwriter.h"
#include "report/reportlayout.h"

#include <zip.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Zip entries carry this fixed time (1 January 1980, the first time the format can hold), so
// that the package depends on nothing but its content.
constexpr zip_uint16_t kZipTime = 0;
// The DOS date packs the years since 1980 from bit 9 up, the month in bits 5 to 8 and the day in
// bits 0 to 4, here 0, 1 and 1, which makes 33. Month and day count from 1, so a plain 0 would be
// no date.
constexpr zip_uint16_t kZipDate = (0 << 9) | (1 << 5) | 1;
// Used for the entries that are deflated; stored pictures pass 0 instead.
constexpr zip_uint32_t kDeflateLevel = 6;

// Left open at its end, so that DocxPackage can add the landscape header before kContentTypesEnd.
// Each Override names a part by its zip entry's name with a leading slash, so renaming an entry
// there means renaming it here. Pictures need no line of their own, as the Default for png covers
// them.
constexpr char kContentTypesStart[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Default Extension="png" ContentType="image/png"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
    R"(<Override PartName="/word/fontTable.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"/>)"
    R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>)"
    R"(<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>)"
    R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
    R"(<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>)";
// Kept apart because header2.xml is in the package only when the body has landscape pages, and the
// content types should name no part that is absent.
constexpr char kLandscapeHeaderType[] =
    R"(<Override PartName="/word/header2.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>)";
constexpr char kContentTypesEnd[] = R"(</Types>)";

// The targets are relative to the package's root. Ids count within one relationships file, so rId1
// here does not clash with rId1 in DocumentRelationships.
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
// runs carry their look as well, for readers that know no styles. The contents' lines (toc 2,
// as a word processor names the style of a second-level entry) lead with dots to their page
// number at the right of the text.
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
    R"(<w:style w:type="paragraph" w:styleId="TOC2"><w:name w:val="toc 2"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:uiPriority w:val="39"/><w:unhideWhenUsed/>)"
    R"(<w:pPr><w:tabs><w:tab w:val="right" w:leader="dot" w:pos="8306"/></w:tabs><w:spacing w:before="0" w:after="0"/></w:pPr></w:style>)"
    R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/><w:uiPriority w:val="1"/><w:semiHidden/><w:unhideWhenUsed/></w:style>)"
    R"(</w:styles>)";
// The tab's position is a literal inside kStyles and cannot follow the page by itself, so a change
// of the page's width or margins stops the build until both agree.
static_assert(kReportPage.textWidth() == 8306, "the contents' tab stands at the text's right");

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

// Split before w:updateFields because the schema fixes the order of the settings: that element
// belongs after w:characterSpacingControl and before w:compat, with which kSettingsEnd begins.
constexpr char kSettingsStart[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:defaultTabStop w:val="420"/>)"
    R"(<w:characterSpacingControl w:val="compressPunctuation"/>)";
// Asks the word processor to compute the fields anew when it opens the document, so that results
// written as placeholders are replaced.
constexpr char kUpdateFields[] = R"(<w:updateFields w:val="true"/>)";
// Mode 15 is that of Word 2013 and later; without the setting Word opens the document in
// compatibility mode, with an older layout.
constexpr char kSettingsEnd[] =
    R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
    R"(</w:settings>)";

constexpr char kAppProperties[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" )"
    R"(xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">)"
    R"(<Application>Marlowen</Application></Properties>)";

const QString kRelationshipsNs = u"http://schemas.openxmlformats.org/package/2006/relationships"_s;

// Wraps a literal without copying it, so `xml` has to outlive the result, as the static arrays
// here do. `size` is the array's sizeof, which counts the closing zero: "abc" has sizeof 4 and
// gives 3 bytes. Appending to the result first makes a copy of its own, so the constant stays
// untouched.
QByteArray Constant(const char *xml, size_t size)
{
    return QByteArray::fromRawData(xml, qsizetype(size - 1));
}

// Counts from 1. The relationship's target and the zip entry both take the name from here, which
// keeps them in step.
QString PictureName(qsizetype n)
{
    return u"image"_s + QString::number(n) + u".png"_s;
}

// Ties the ids that the body uses to the files of the package. The targets are relative to word/,
// the folder of document.xml.
QByteArray DocumentRelationships(qsizetype pictures, bool landscape)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument(u"1.0"_s, true);
    // Has to precede the root's start: the namespace is then declared on the root as the default,
    // and the elements written with it need no prefix.
    w.writeDefaultNamespace(kRelationshipsNs);
    w.writeStartElement(kRelationshipsNs, u"Relationships"_s);
    // `type` is just the last segment of the relationship type's address; the lambda puts the
    // common front before it.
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
    relationship(QString::fromUtf16(kHeaderRelationship), u"header"_s, u"header1.xml"_s);
    // Under the same condition as the content type and the zip entry of header2.xml; the three
    // have to appear together or not at all.
    if (landscape) {
        relationship(QString::fromUtf16(kLandscapeHeaderRelationship), u"header"_s,
                     u"header2.xml"_s);
    }
    relationship(QString::fromUtf16(kFooterRelationship), u"footer"_s, u"footer1.xml"_s);
    // With two pictures this gives rId4 for media/image1.png and rId5 for media/image2.png, after
    // the three fixed numbers above.
    for (qsizetype n = 1; n <= pictures; ++n)
        relationship(PictureRelationship(n), u"image"_s, u"media/"_s + PictureName(n));
    w.writeEndDocument();
    return xml;
}

QByteArray CoreProperties(const QString &title, const QDateTime &time)
{
    // Converted to UTC first, so that the ISO text ends in Z and does not depend on the time zone
    // of the machine.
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
    // Both elements carry the same moment, since the package is written once. The xsi:type
    // attribute is required on them by the format of the core properties.
    for (const QString &element : {u"dcterms:created"_s, u"dcterms:modified"_s}) {
        w.writeStartElement(element);
        w.writeAttribute(u"xsi:type"_s, u"dcterms:W3CDTF"_s);
        w.writeCharacters(stamp);
        w.writeEndElement();
    }
    w.writeEndDocument();
    return xml;
}

// The running texts in the size of the layout's role.
RunFormat RunningFormat()
{
    // RunFormat counts half points, so 10.5 pt becomes 21; a finer fraction than a half is cut off
    // by the conversion to int.
    return {{}, int(FormatOf(TextRole::Running).points * 2), false, RunStyle::Plain};
}

// The project's name at the left, the title flush right at the text's right edge, a rule under.
QByteArray HeaderPart(const DocxPackageInfo &info, const PageGeometry &page)
{
    DocxPart header(u"w:hdr"_s);
    // The tab stop lies at the text width of the page it is given, which is why landscape pages
    // need a header part of their own: with the portrait stop the title would end short of their
    // right edge.
    header.beginParagraph({.rightTab = page.textWidth(), .ruleBelow = true});
    // The tab character becomes a w:tab in addRun and carries the title to the stop set above.
    header.addRun(info.project + u'\t' + info.title, RunningFormat());
    header.endParagraph();
    return header.finish();
}

// 第 N 页 共 M 页, centred, the numbers computed by the word processor.
QByteArray FooterPart()
{
    DocxPart footer(u"w:ftr"_s);
    footer.beginParagraph({.alignment = Alignment::Centre});
    const RunFormat format = RunningFormat();
    // The three pieces enclose the two numbers. A reader that computes no fields shows the "1"
    // given as each result.
    footer.addRun(kFooterPieces[0], format);
    footer.addField(u" PAGE ", u"1", format);
    footer.addRun(kFooterPieces[1], format);
    footer.addField(u" NUMPAGES ", u"1", format);
    footer.addRun(kFooterPieces[2], format);
    footer.endParagraph();
    return footer.finish();
}

// One file of the package: its path without a leading slash, its bytes, and whether to deflate or
// merely store them.
struct ZipEntry
{
    QByteArray name;
    QByteArray data;
    bool deflate;
};

// Gives up what is held when Zip leaves early: zip_source_free drops one reference to the source,
// and zip_discard throws the archive away without writing it.
struct ZipDeleter
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

// The entries packed in order into a zip archive in memory; empty on failure.
QByteArray Zip(const QList<ZipEntry> &entries)
{
    // An empty buffer owned by libzip, into which the archive is written when it closes. It is
    // declared before `archive`, so on an early return the archive goes first and the buffer's
    // last reference after it.
    std::unique_ptr<zip_source_t, ZipDeleter> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr));
    if (!buffer)
        return {};
    // ZIP_TRUNCATE starts a new archive, whatever the source holds. Should this fail, the source
    // still belongs to `buffer` alone, which is why the extra reference is taken only after the
    // check.
    std::unique_ptr<zip_t, ZipDeleter> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    if (!archive)
        return {};
    zip_source_keep(buffer.get()); // the archive releases it when it closes; we read it after
    for (const ZipEntry &entry : entries) {
        // The source points at the entry's bytes without copying them, and the final 0 tells
        // libzip not to free them. They therefore have to stay unchanged until zip_close has read
        // them.
        zip_source_t *source = zip_source_buffer(archive.get(), entry.data.constData(),
                                                 zip_uint64_t(entry.data.size()), 0);
        if (!source)
            return {};
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.constData(), source, 0);
        // zip_file_add takes over the source only when it succeeds. Here it has to be freed by
        // hand; on the later failures the archive owns it, and freeing it would do so twice.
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
    // Compressing and writing happen here, not in the loop, so this is where most failures of
    // memory show. A failed close leaves the archive open, and the deleter then discards it.
    if (zip_close(archive.get()) < 0)
        return {};
    static_cast<void>(archive.release()); // closed and freed by zip_close

    // The finished archive is read back through the reference kept above. The position at the end
    // of the source gives the size, and the second seek returns to the start for the reading.
    if (zip_source_open(buffer.get()) < 0)
        return {};
    QByteArray bytes;
    if (zip_source_seek(buffer.get(), 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(buffer.get());
        if (size >= 0 && zip_source_seek(buffer.get(), 0, SEEK_SET) == 0) {
            bytes.resize(qsizetype(size));
            // A short read clears the bytes, so the caller gets the empty result that means
            // failure and not a truncated package.
            if (zip_source_read(buffer.get(), bytes.data(), zip_uint64_t(size)) != size)
                bytes.clear();
        }
    }
    zip_source_close(buffer.get());
    return bytes;
}

} // namespace

QString PictureRelationship(qsizetype n)
{
    // Skips rId1 to rId3, which DocumentRelationships gives to the styles, settings and font
    // table: picture 1 is rId4. Another numbered relationship there means raising the 3.
    return u"rId"_s + QString::number(n + 3);
}

// Puts the package together from the constants, the generated parts and the caller's body and
// pictures, then packs it. `landscape` steers three places that have to agree: the content types,
// the body's relationships and the header2.xml entry. The body has to refer to headers, footer and
// pictures by the ids that the header file declares.
QByteArray DocxPackage(const QByteArray &document, const QList<QByteArray> &pictures,
                       const DocxPackageInfo &info, bool landscape)
{
    QByteArray contentTypes = Constant(kContentTypesStart, sizeof kContentTypesStart);
    if (landscape)
        contentTypes += kLandscapeHeaderType;
    contentTypes += kContentTypesEnd;
    QByteArray settings = Constant(kSettingsStart, sizeof kSettingsStart);
    if (info.updateFields)
        settings += kUpdateFields;
    settings += kSettingsEnd;
    // The list's order is the order in the zip, with the content types first as is customary. The
    // list lives until Zip returns, as the sources there need.
    QList<ZipEntry> entries = {
        {"[Content_Types].xml", contentTypes, true},
        {"_rels/.rels", Constant(kPackageRelationships, sizeof kPackageRelationships), true},
        {"docProps/app.xml", Constant(kAppProperties, sizeof kAppProperties), true},
        {"docProps/core.xml", CoreProperties(info.title, info.time), true},
        {"word/document.xml", document, true},
        {"word/styles.xml", Constant(kStyles, sizeof kStyles), true},
        {"word/settings.xml", settings, true},
        {"word/fontTable.xml", Constant(kFontTable, sizeof kFontTable), true},
        {"word/header1.xml", HeaderPart(info, kReportPage), true},
        {"word/footer1.xml", FooterPart(), true},
        {"word/_rels/document.xml.rels", DocumentRelationships(pictures.size(), landscape), true},
    };
    // Index 9 is the footer's place, so the second header lands between header1.xml and
    // footer1.xml. Adding or removing an entry before it shifts this number.
    if (landscape)
        entries.insert(9, {"word/header2.xml", HeaderPart(info, kReportPage.turned()), true});
    // n counts from 1 as in DocumentRelationships, hence pictures[n - 1]: the first picture is
    // stored as word/media/image1.png. An empty list adds nothing.
    for (qsizetype n = 1; n <= pictures.size(); ++n)
        entries.append({(u"word/media/"_s + PictureName(n)).toUtf8(), pictures[n - 1], false});
    return Zip(entries);
}
