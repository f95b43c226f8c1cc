// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportdocument.h"
#include "document/tablegrid.h"
#include "report/reportmarkup.h"
#include "resources/drawings.h"
#include "resources/printeddrawings.h"
#include "tests/document/docxpackage.h"
#include "tests/report/samplesections.h"

#include <QLocale>
#include <QMetaType>
#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <set>

// Builds Word packages from stored report sections at a given time and checks them from the
// outside. Most tests take the same path: fill a ReportStore, pass it to BuildReportDocument,
// unzip the bytes into a map from part name to content, then parse word/document.xml with ReadBody
// or search the raw XML. Expected values come partly from literals and partly from the report's
// own conversion, layout and drawing functions, so the document is held to the same text, widths
// and images as those. The default locale is the one piece of state shared between tests, and it
// is put back after each run.
Q_DECLARE_METATYPE(ProjectInfo)

using namespace Qt::StringLiterals;

namespace {

// Hour, minute, second, month and day all differ, so a swapped field shows in the closing line:
// 14:05:09/03-07-2024 has the month before the day. The single-digit values also show that zeros
// are padded.
const QDateTime kNow(QDate(2024, 3, 7), QTime(14, 5, 9));

// The parts expected in a package whatever its sections are; pictures come on top. The list is not
// in sorted order, so tests that compare it with the keys of a QMap, which are ascending, sort a
// copy first.
const QStringList kParts = {
    u"[Content_Types].xml"_s, u"_rels/.rels"_s,        u"docProps/app.xml"_s,
    u"docProps/core.xml"_s,   u"word/document.xml"_s,  u"word/styles.xml"_s,
    u"word/settings.xml"_s,   u"word/fontTable.xml"_s, u"word/_rels/document.xml.rels"_s,
    u"word/header1.xml"_s,    u"word/footer1.xml"_s,
};

// The attribute of the first element of that name, empty when there is none.
QString AttributeOf(const QByteArray &xml, QStringView element, QStringView attribute)
{
    // Names are compared with their prefix, as in "w:sz", not by namespace. The search ends at the
    // first element of that name even if it lacks the attribute, so the result depends on the
    // order of elements in the part.
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.qualifiedName() == element)
            return reader.attributes().value(attribute.toString()).toString();
    }
    return {};
}

// The attributes of the elements inside the first element `outer` whose attribute `key` is
// `value`, by element name (the first of each name).
QMap<QString, QXmlStreamAttributes> ElementsIn(const QByteArray &xml, QStringView outer,
                                               QStringView key, QStringView value)
{
    QMap<QString, QXmlStreamAttributes> found;
    QXmlStreamReader reader(xml);
    // Zero means outside the wanted element, 1 directly inside it, and more for nested elements.
    // For a w:style holding w:name and w:rPr with w:b, the depth runs 1, 2, 1, 2, 3, 2, 1, 0. An
    // empty element such as w:b still gives a start and an end event, so the count stays balanced.
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (depth > 0) {
                ++depth;
                if (!found.contains(reader.qualifiedName().toString()))
                    found.insert(reader.qualifiedName().toString(), reader.attributes());
            } else if (reader.qualifiedName() == outer &&
                       reader.attributes().value(key.toString()) == value) {
                depth = 1;
            }
        } else if (reader.isEndElement() && depth > 0 && --depth == 0) {
            break;
        }
    }
    return found;
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name ending in _data. Tests without such a slot run once.
class TestReportDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }
    // Runs after every test row, even a failed one. closingLine changes the default locale, and
    // without this reset the tests after it would run under that locale.
    void cleanup() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void document_data()
    {
        // Each letter asks StoreOf for one section. The lower-case w stands for a wall section
        // without its drawings, which is why document() tests for both cases of the letter.
        QTest::addColumn<QString>(
            "sections"); // stored in this order: Wall, Bottom, Crack, Flotation
        QTest::addColumn<int>("wallType");
        QTest::addColumn<int>("loadDiagram"); // 0: none
        QTest::addColumn<int>("edgeDrawing"); // 0: none

        // In the rows with wall drawings the load diagram is 102 throughout, while the edge
        // drawing follows the boundary type: 110 for 1, 111 for 2 and 112 for 3.
        QTest::newRow("wall A") << u"W"_s << 1 << 102 << 110;
        QTest::newRow("wall B") << u"W"_s << 2 << 102 << 111;
        QTest::newRow("wall C") << u"W"_s << 3 << 102 << 112;
        // The letters give the order in which sections are added, not the order in the document.
        // The wall section must still come first, because the drawings are expected at the same
        // paragraph numbers as in the rows with a wall alone.
        QTest::newRow("all four, run in another order") << u"FCWB"_s << 1 << 102 << 110;
        QTest::newRow("all four, type C") << u"BWCF"_s << 3 << 102 << 112;
        QTest::newRow("wall section without drawings") << u"wBCF"_s << 2 << 0 << 0;
        QTest::newRow("crack width only") << u"C"_s << 1 << 0 << 0;
        // The type is 3 here, yet no drawing is expected: the boundary type matters only when
        // there is a wall section to show it.
        QTest::newRow("three without a wall") << u"BCF"_s << 3 << 0 << 0;
    }

    void document()
    {
        QFETCH(QString, sections);
        QFETCH(int, wallType);
        QFETCH(int, loadDiagram);
        QFETCH(int, edgeDrawing);
        const ReportStore store = StoreOf(sections, BoundaryType(wallType));
        const bool wall = sections.contains(u'W') || sections.contains(u'w');

        const QByteArray package = BuildReportDocument(store, kNow);
        const QMap<QString, QByteArray> entries = Unzip(package);
        QVERIFY2(!entries.isEmpty(), "not a zip archive");

        // Which drawing stands in which paragraph (counted from 1, the title included).
        QMap<int, int> drawings;
        // Paragraph numbers count from 1, so number 4 is body.paragraphs.at(3) and number 16 is
        // at(15). They hold only while the wall section directly follows the title and keeps its
        // line count.
        if (loadDiagram)
            drawings[4] = loadDiagram;
        if (edgeDrawing)
            drawings[16] = edgeDrawing;
        QStringList parts = kParts;
        // Picture files are numbered from 1 without gaps, in the package's own numbering rather
        // than by drawing number. The two drawings of a row differ, so each needs its own file.
        for (int n = 1; n <= drawings.size(); ++n)
            parts.append(u"word/media/image%1.png"_s.arg(n));
        QStringList names = entries.keys();
        parts.sort();
        // Comparing the whole list catches an unexpected part as well as a missing one.
        QCOMPARE(names, parts);
        // The PNG content type is expected in every row, including those whose package holds no
        // picture.
        QVERIFY(entries[u"[Content_Types].xml"_s].contains(
            R"(<Default Extension="png" ContentType="image/png"/>)"));

        const DocxBody body = ReadBody(entries[u"word/document.xml"_s]);
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));

        // Paragraph 1: the title.
        const DocxParagraph &title = body.paragraphs.at(0);
        QVERIFY(title.centred);
        QCOMPARE(title.runs.size(), 1);
        QCOMPARE(title.runs[0].text, u"计算书"_s);
        QCOMPARE(title.runs[0].font, u"Tahoma"_s);
        // Its Chinese in SimSun: Tahoma has no Chinese letters.
        QCOMPARE(title.runs[0].eastAsiaFont, u"SimSun"_s);
        QCOMPARE(title.style, u"Heading1"_s);
        QVERIFY(title.runs[0].bold);
        // Word sizes are in half-points, so 48 is 24 pt.
        QCOMPARE(title.runs[0].halfPoints, 48);

        // Then one paragraph per line of the report and of the closing block, run by run as the
        // markup converts them: body 11 pt, headings bold 12 pt, real super- and subscripts.
        const StyledText expected = ConvertMarkup(store.joined() + ClosingBlock(kNow));
        // One title, one paragraph for each line break in the report, and three closing lines.
        // Every line ends with a break, so the last one must not open an extra empty paragraph.
        // The next check reaches the same total through the converted text.
        QCOMPARE(body.paragraphs.size(), 1 + store.joined().count(u"\r\n"_s) + 3);
        QCOMPARE(body.paragraphs.size(), 1 + expected.paragraphCount());
        for (qsizetype p = 0; p < expected.paragraphCount(); ++p) {
            const DocxParagraph &paragraph = body.paragraphs.at(p + 1);
            const std::span<const StyledRun> runs = expected.paragraph(p);
            QCOMPARE(qsizetype(paragraph.runs.size()), qsizetype(runs.size()));
            QVERIFY(!paragraph.centred);
            // Headings are headings of the outline, so navigation panes list them.
            const bool heading = !runs.empty() && runs.front().heading;
            QCOMPARE(paragraph.style, heading ? u"Heading2"_s : QString());
            for (size_t r = 0; r < runs.size(); ++r) {
                const DocxRun &run = paragraph.runs.at(qsizetype(r));
                QCOMPARE(run.text, runs[r].text);
                QCOMPARE(run.bold, runs[r].heading);
                // Headings carry 24 half-points, which is 12 pt. Body runs are expected to state
                // no size of their own and to take the 11 pt default that bodyTextDefaults checks.
                QCOMPARE(run.halfPoints, runs[r].heading ? 24 : 0);
                QVERIFY(run.font.isEmpty());
                const QString vertAlign = runs[r].style == RunStyle::Superscript ? u"superscript"_s
                                          : runs[r].style == RunStyle::Subscript ? u"subscript"_s
                                                                                 : QString();
                QCOMPARE(run.vertAlign, vertAlign);
            }
        }
        const qsizetype last = body.paragraphs.size() - 1;
        QCOMPARE(body.paragraphs.at(last - 2).text(),
                 u"本计算书由Marlowen生成，欢迎提出宝贵意见和建议！"_s);
        QCOMPARE(body.paragraphs.at(last - 1).text(), u"您将免费得到下一个升级版本！"_s);
        QCOMPARE(body.paragraphs.at(last).text(), u"☆计算结束时间：14:05:09/03-07-2024☆"_s);

        // The pictures: only at their paragraphs, first in the line, the right drawing at print
        // resolution and its size in EMU (36000 per mm), each with its own id.
        const QMap<QString, QString> targets =
            ReadRelationships(entries[u"word/_rels/document.xml.rels"_s]);
        std::set<int> ids;
        for (qsizetype p = 0; p < body.paragraphs.size(); ++p) {
            const DocxParagraph &paragraph = body.paragraphs.at(p);
            // The index is zero-based and the map counts from 1. A paragraph without an entry
            // yields 0, which then requires it to hold no picture, so stray pictures fail too.
            const int number = drawings.value(int(p + 1), 0);
            QCOMPARE(paragraph.pictures.size(), number ? 1 : 0);
            if (!number)
                continue;
            QVERIFY(paragraph.pictureFirst);
            const DocxPicture &picture = paragraph.pictures.front();
            const QString target = targets.value(picture.relationship);
            QVERIFY2(target.startsWith(u"media/image"), qPrintable(target));
            // The picture is followed from its relationship id to the file and compared byte for
            // byte, so two drawings stored under each other's name would be noticed.
            QVERIFY2(entries[u"word/"_s + target] == PrintedDrawingPng(number),
                     qPrintable(u"paragraph %1 should show drawing %2"_s.arg(p + 1).arg(number)));
            const QSizeF mm = DrawingSizeMm(number);
            // An inch is 914400 EMU and 25.4 mm, hence 36000 per mm; a width of 50.5 mm becomes
            // 1818000. The product is rounded because the document stores whole numbers.
            QCOMPARE(picture.cx, std::llround(mm.width() * 36000));
            QCOMPARE(picture.cy, std::llround(mm.height() * 36000));
            QVERIFY(picture.docPrId > 0);
            // Inserting an id that is already in the set returns false, which is how a duplicate
            // shows.
            QVERIFY2(ids.insert(picture.docPrId).second, "docPr ids must be unique");
        }

        if (wall) {
            // The wall section's fixed first lines, as the pictures rely on them.
            QCOMPARE(body.paragraphs.at(1).runs.size(), 1);
            QCOMPARE(body.paragraphs.at(1).runs[0].text, u"☆壁板计算☆"_s);
            QVERIFY(body.paragraphs.at(1).runs[0].bold);
            QCOMPARE(body.paragraphs.at(1).runs[0].halfPoints, 24);
            QCOMPARE(body.paragraphs.at(2).text(), u"（1）荷载计算，图（1）"_s);
            // These are paragraphs 4 and 16, the places of the drawings. They hold no text even in
            // the row without drawings, so leaving a drawing out does not shift the lines after
            // it.
            QVERIFY(body.paragraphs.at(3).runs.isEmpty());
            QVERIFY(body.paragraphs.at(15).runs.isEmpty());
            QVERIFY(body.paragraphs.at(16).text().startsWith(u"（2）μ＝1/6 ； "_s));
            QVERIFY(body.paragraphs.at(16).text().endsWith(u"图（2）"_s));
            // "…土的重度γ＝18KN/mU3；": the 3 raised; "HD1=1m": the 1 lowered.
            const QList<DocxRun> &weight = body.paragraphs.at(4).runs;
            // The raised 3 splits the line into the text before it, the 3 itself and the text
            // after it.
            QCOMPARE(weight.size(), 3);
            QVERIFY(weight[0].text.endsWith(u"KN/m"_s));
            QCOMPARE(weight[1].text, u"3"_s);
            QCOMPARE(weight[1].vertAlign, u"superscript"_s);
            const QList<DocxRun> &depths = body.paragraphs.at(7).runs;
            QCOMPARE(depths[0].text, u"H"_s);
            QCOMPARE(depths[1].text, u"1"_s);
            QCOMPARE(depths[1].vertAlign, u"subscript"_s);
            QVERIFY(depths[1].halfPoints == 0 && !depths[1].bold);
        }
    }

    // The text part of a four-section report with both drawings, byte for byte as this program
    // writes it: paragraphs, runs, their properties and the pictures at their places.
    void fourSectionsAsPinned()
    {
        QFile pinned(QFINDTESTDATA(u"data/four-sections-type-c.document.xml"_s));
        // Opened without text mode, so line endings are not translated and the comparison stays
        // exact. If the data file is not found, the path is empty and opening fails here.
        QVERIFY(pinned.open(QIODevice::ReadOnly));
        const QByteArray expected = pinned.readAll();
        const QByteArray written =
            Unzip(BuildReportDocument(FullStore(BoundaryType::C), kNow))[u"word/document.xml"_s];
        // The offset of the first differing byte, or the length of the shorter array when one is
        // the start of the other. The message shows up to 160 bytes around it: an offset of 1000
        // shows bytes 920 to 1079, and an offset of 50 starts at 0.
        const qsizetype at = std::ranges::mismatch(written, expected).in1 - written.begin();
        QVERIFY2(written == expected,
                 qPrintable(u"first difference at byte %1: …%2…"_s.arg(at).arg(
                     QString::fromUtf8(written.mid(std::max<qsizetype>(0, at - 80), 160)))));
    }

    // The design's table as a real table of the document, its header repeated on each page.
    void designTable()
    {
        const CalcOutcome design = DesignOutcome();
        ReportStore store;
        store.store(u"design"_s, design.report);
        const DocxBody body =
            ReadBody(Unzip(BuildReportDocument(store, kNow))[u"word/document.xml"_s]);
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        QCOMPARE(body.tables.size(), 1);
        const DocxTable &table = body.tables.front();
        QVERIFY(table.headerRow);
        // The title stands before the report's lines, so the table's line number is moved by one.
        QCOMPARE(table.afterParagraphs, 1 + TableLine(design.report));
        const ReportTable &data = TableOf(design.report);
        QCOMPARE(table.rows.size(), 1 + data.rows.size());
        QCOMPARE(table.rows.front().size(), 12);
        QCOMPARE(table.rows.front().front(), u"位置"_s);
        for (const QStringList &row : table.rows)
            QCOMPARE(row.size(), 12);
        // The widths that the pages give it, the same in every row.
        const ReportLayout layout = BuildReportLayout(store, kNow);
        const auto block = std::ranges::find_if(layout.blocks, [](const LayoutBlock &b) {
            return std::holds_alternative<TableBlock>(b);
        });
        QVERIFY(block != layout.blocks.end());
        QList<int> widths;
        // Each column is rounded on its own to the whole number the document stores, so the sum
        // may differ slightly from the rounded table width.
        for (const double width : FitTable(std::get<TableBlock>(*block)).columns)
            widths.append(int(std::lround(width)));
        QCOMPARE(table.grid, widths);
        QCOMPARE(table.cellWidths.size(), table.rows.size());
        for (const QList<int> &row : table.cellWidths)
            QCOMPARE(row, widths);
        // Guards the comparison above: with equal columns, widths written in the wrong order would
        // pass.
        QCOMPARE_NE(widths.first(), widths.last());
        // The paragraphs around it are the section's other lines and the closing block.
        QCOMPARE(body.paragraphs.size(), 1 + ReportText(design.report).count(u"\r\n"_s) - 1 + 3);
    }

    // Every page carries the running header (the project's name, the title flush right) and the
    // footer 第 N 页 共 M 页, its numbers fields of the word processor; the particulars give a
    // cover without them and the contents as a TOC field with a PAGEREF to each section's heading,
    // which the word processor updates when it opens the document.
    void runningTextsAndContents_data()
    {
        QTest::addColumn<ProjectInfo>("info");
        QTest::addColumn<bool>("cover");

        // Two filled fields are enough to call for a cover, while the default-made value in the
        // next row stands for no particulars at all.
        QTest::newRow("particulars") << ProjectInfo{u"清水池"_s, u"王明"_s, {}, {}} << true;
        QTest::newRow("none") << ProjectInfo{} << false;
    }

    void runningTextsAndContents()
    {
        QFETCH(ProjectInfo, info);
        QFETCH(bool, cover);
        const QMap<QString, QByteArray> entries =
            Unzip(BuildReportDocument(FullStore(BoundaryType::C), kNow, info));
        const DocxBody header = ReadBody(entries[u"word/header1.xml"_s]);
        QVERIFY2(header.error.isEmpty(), qPrintable(header.error));
        QCOMPARE(header.paragraphs.size(), 1);
        // Without a project name the tab remains, so the title still stands at the right edge.
        QCOMPARE(header.paragraphs.first().text(), info.name + u"\t计算书"_s);
        const DocxBody footer = ReadBody(entries[u"word/footer1.xml"_s]);
        QVERIFY2(footer.error.isEmpty(), qPrintable(footer.error));
        QCOMPARE(footer.paragraphs.size(), 1);
        QVERIFY(footer.paragraphs.first().centred);
        QCOMPARE(footer.paragraphs.first().fields, (QStringList{u"PAGE"_s, u"NUMPAGES"_s}));
        // The text holds the results stored with the fields, 1 for both. The word processor
        // replaces them with the real numbers when it lays out the pages.
        QCOMPARE(footer.paragraphs.first().text(), u"第 1 页 共 1 页"_s);

        const QMap<QString, QString> targets =
            ReadRelationships(entries[u"word/_rels/document.xml.rels"_s]);
        QCOMPARE(targets.value(u"rIdHeader"_s), u"header1.xml"_s);
        QCOMPARE(targets.value(u"rIdFooter"_s), u"footer1.xml"_s);
        const QByteArray &document = entries[u"word/document.xml"_s];
        QCOMPARE(document.count(R"(<w:headerReference w:type="default" r:id="rIdHeader"/>)"), 1);
        QCOMPARE(document.count(R"(<w:footerReference w:type="default" r:id="rIdFooter"/>)"), 1);
        // w:titlePg gives the first page a header and footer of its own, which keeps the default
        // ones off the cover. Without a cover it must be absent, or the first page of the report
        // would lose them.
        QCOMPARE(document.contains("<w:titlePg/>"), cover);
        // Updating on opening is asked for only when there are contents whose page numbers need
        // it.
        QCOMPARE(entries[u"word/settings.xml"_s].contains("<w:updateFields"), cover);

        const DocxBody body = ReadBody(document);
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        QStringList fields;
        for (const DocxParagraph &paragraph : body.paragraphs)
            fields += paragraph.fields;
        if (!cover) {
            QCOMPARE(fields, QStringList());
            return;
        }
        // One TOC field followed by one PAGEREF for each of the four sections. The loop uses h
        // both as the index into this list and as the bookmark number, which works because the TOC
        // takes index 0.
        QCOMPARE(fields.size(), 5);
        QVERIFY2(fields.first().startsWith(u"TOC "_s), qPrintable(fields.first()));
        for (qsizetype h = 1; h <= 4; ++h) {
            const QString bookmark = u"_Toc"_s + QString::number(h);
            QCOMPARE(fields[h], u"PAGEREF "_s + bookmark + u" \\h"_s);
            // Each bookmark must be defined exactly once for its PAGEREF to find one target. The
            // closing quote in the pattern keeps _Toc1 from matching a longer name such as _Toc10.
            QCOMPARE(document.count((u"w:name=\""_s + bookmark + u"\""_s).toUtf8()), 1);
        }
        // The contents' entries, each a heading and, after a tab, its page.
        const auto heading = std::ranges::find_if(
            body.paragraphs, [](const DocxParagraph &p) { return p.text() == u"目录"_s; });
        QVERIFY(heading != body.paragraphs.end());
        QVERIFY((heading + 1)->text().startsWith(u"☆壁板计算☆\t"_s));
    }

    // A drawing that the program does not have leaves its line empty, and the package whole.
    void drawingWithoutPicture()
    {
        ReportStore store;
        store.store(u"wall"_s, {u"A"_s, ReportDrawing{999}, u"B"_s});
        const QMap<QString, QByteArray> entries = Unzip(BuildReportDocument(store, kNow));
        // Neither a picture file nor any other extra part may appear for the unknown drawing. The
        // lambda sorts a copy because kParts is constant.
        QCOMPARE(entries.keys(), [] {
            QStringList parts = kParts;
            parts.sort();
            return parts;
        }());
        const DocxBody body = ReadBody(entries[u"word/document.xml"_s]);
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        // The title, the three stored lines and the three closing lines: the unknown drawing still
        // takes up its line.
        QCOMPARE(body.paragraphs.size(), 1 + 3 + 3);
        QCOMPARE(body.paragraphs.at(1).text(), u"A"_s);
        QVERIFY(body.paragraphs.at(2).runs.isEmpty());
        QVERIFY(body.paragraphs.at(2).pictures.isEmpty());
        QCOMPARE(body.paragraphs.at(3).text(), u"B"_s);
    }

    // A drawing shown twice is one picture part that both pictures refer to, each with its id.
    void drawingShownTwiceStoredOnce()
    {
        ReportStore store;
        // Drawing 102 stands on both sides of 103, so reuse has to work across another picture and
        // not just for neighbours.
        store.store(u"wall"_s, {ReportDrawing{102}, ReportDrawing{103}, ReportDrawing{102}});
        const QMap<QString, QByteArray> entries = Unzip(BuildReportDocument(store, kNow));
        QCOMPARE(entries.keys().filter(u"word/media/"_s).size(), 2);
        const DocxBody body = ReadBody(entries[u"word/document.xml"_s]);
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        // value(0) gives a default picture when the paragraph has none, so a missing picture fails
        // in the comparisons instead of reading past the list.
        const DocxPicture first = body.paragraphs.at(1).pictures.value(0);
        const DocxPicture other = body.paragraphs.at(2).pictures.value(0);
        const DocxPicture again = body.paragraphs.at(3).pictures.value(0);
        QCOMPARE(again.relationship, first.relationship);
        QVERIFY(other.relationship != first.relationship);
        QCOMPARE(QSet<int>({first.docPrId, other.docPrId, again.docPrId}).size(), 3);
        const QMap<QString, QString> targets =
            ReadRelationships(entries[u"word/_rels/document.xml.rels"_s]);
        QCOMPARE(entries[u"word/"_s + targets.value(again.relationship)], PrintedDrawingPng(102));
    }

    void bodyTextDefaults()
    {
        const QMap<QString, QByteArray> entries =
            Unzip(BuildReportDocument(StoreOf(u"C"_s, BoundaryType::A), kNow));
        const QByteArray styles = entries[u"word/styles.xml"_s];
        // These three checks read the first w:rFonts, w:sz and w:lang of the part, so the document
        // defaults must come before any style that sets its own. The size of 22 half-points is 11
        // pt.
        QCOMPARE(AttributeOf(styles, u"w:rFonts", u"w:eastAsia"), u"SimSun"_s);
        QCOMPARE(AttributeOf(styles, u"w:sz", u"w:val"), u"22"_s);
        QCOMPARE(AttributeOf(styles, u"w:lang", u"w:eastAsia"), u"zh-CN"_s);
        // Every part is well-formed XML with its prefixes declared.
        for (const QString &part : kParts) {
            QXmlStreamReader reader(entries[part]);
            // Errors appear only as the reader reaches them, so the part has to be read to its end
            // before hasError means anything.
            while (!reader.atEnd())
                reader.readNext();
            QVERIFY2(!reader.hasError(), qPrintable(part + u": "_s + reader.errorString()));
        }
    }

    // The font table names SimSun with its Chinese name, character set and kind, so that a reader
    // without it picks a Song face; the title and the headings are styles of the outline.
    void fontTableAndHeadingStyles_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("outer"); // the element, by its w:styleId or w:name
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");

        const QString fonts = u"word/fontTable.xml"_s;
        const QString styles = u"word/styles.xml"_s;
        QTest::newRow("SimSun's Chinese name")
            << fonts << u"SimSun"_s << u"w:altName"_s << u"w:val"_s << u"宋体"_s;
        // The value is hexadecimal: 86 is 134 in decimal.
        QTest::newRow("SimSun's character set GB 2312")
            << fonts << u"SimSun"_s << u"w:charset"_s << u"w:val"_s << u"86"_s;
        QTest::newRow("SimSun a serif face")
            << fonts << u"SimSun"_s << u"w:family"_s << u"w:val"_s << u"roman"_s;
        QTest::newRow("Times New Roman listed")
            << fonts << u"Times New Roman"_s << u"w:family"_s << u"w:val"_s << u"roman"_s;
        QTest::newRow("heading 1 by name")
            << styles << u"Heading1"_s << u"w:name"_s << u"w:val"_s << u"heading 1"_s;
        // Outline levels in the file count from 0, so heading 1 has level 0 and heading 2 has
        // level 1.
        QTest::newRow("heading 1 outline level")
            << styles << u"Heading1"_s << u"w:outlineLvl"_s << u"w:val"_s << u"0"_s;
        QTest::newRow("heading 1 Chinese in SimSun")
            << styles << u"Heading1"_s << u"w:rFonts"_s << u"w:eastAsia"_s << u"SimSun"_s;
        QTest::newRow("heading 2 by name")
            << styles << u"Heading2"_s << u"w:name"_s << u"w:val"_s << u"heading 2"_s;
        QTest::newRow("heading 2 outline level")
            << styles << u"Heading2"_s << u"w:outlineLvl"_s << u"w:val"_s << u"1"_s;
        QTest::newRow("heading 2 12 pt")
            << styles << u"Heading2"_s << u"w:sz"_s << u"w:val"_s << u"24"_s;
        QTest::newRow("heading 2 Chinese in SimSun")
            << styles << u"Heading2"_s << u"w:rFonts"_s << u"w:eastAsia"_s << u"SimSun"_s;
    }

    void fontTableAndHeadingStyles()
    {
        QFETCH(QString, part);
        QFETCH(QString, outer);
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        const QMap<QString, QByteArray> entries =
            Unzip(BuildReportDocument(StoreOf(u"WC"_s, BoundaryType::A), kNow));
        const bool fonts = part.endsWith(u"fontTable.xml");
        // Fonts are found by w:name and styles by w:styleId. The two differ for headings: the
        // style with the id Heading1 has the name "heading 1".
        const QMap<QString, QXmlStreamAttributes> inside = ElementsIn(
            entries[part], fonts ? u"w:font" : u"w:style", fonts ? u"w:name" : u"w:styleId", outer);
        QVERIFY2(inside.contains(element), qPrintable(outer + u" has no "_s + element));
        QCOMPARE(inside[element].value(attribute).toString(), value);
        if (!fonts)
            QVERIFY(inside.contains(u"w:b"_s));
        // The document's relationships and content types name the font table.
        QVERIFY(entries[u"word/_rels/document.xml.rels"_s].contains("Target=\"fontTable.xml\""));
        QVERIFY(entries[u"[Content_Types].xml"_s].contains("PartName=\"/word/fontTable.xml\""));
    }

    void closingLine_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");

        QTest::newRow("afternoon")
            << kNow << u"zh_CN"_s << u"☆计算结束时间：14:05:09/03-07-2024☆"_s;
        // Midnight must read 00:00:00 on a 24-hour clock, and 2 January gives 01-02, month first.
        QTest::newRow("midnight") << QDateTime(QDate(2024, 1, 2), QTime(0, 0, 0)) << u"zh_CN"_s
                                  << u"☆计算结束时间：00:00:00/01-02-2024☆"_s;
        QTest::newRow("end of year") << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))
                                     << u"zh_CN"_s << u"☆计算结束时间：23:59:59/12-31-2025☆"_s;
        // The line must keep the digits 0 to 9 even when the default locale writes numbers with
        // others.
        QTest::newRow("locale with its own digits")
            << kNow << u"ar_EG"_s << u"☆计算结束时间：14:05:09/03-07-2024☆"_s;
    }

    void closingLine()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, locale);
        QFETCH(QString, line);
        // Set before both the closing block and the document are built, so either would show a
        // dependence on the default locale. cleanup() restores it.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(
            ClosingBlock(now),
            u"本计算书由Marlowen生成，欢迎提出宝贵意见和建议！\r\n您将免费得到下一个升级版本！\r\n"_s +
                line + u"\r\n"_s);
        const DocxBody body = ReadBody(Unzip(
            BuildReportDocument(StoreOf(u"F"_s, BoundaryType::A), now))[u"word/document.xml"_s]);
        QCOMPARE(body.paragraphs.last().text(), line);
    }

    // Building twice from equal input must give equal bytes, so nothing in the package may depend
    // on the current clock or on random ids.
    void sameContentSameBytes()
    {
        const ReportStore store = FullStore(BoundaryType::B);
        const QByteArray first = BuildReportDocument(store, kNow);
        QVERIFY(!first.isEmpty());
        QCOMPARE(BuildReportDocument(store, kNow), first);
    }

    void anotherTimeChangesOnlyTheTime()
    {
        // Given in UTC so that the stamps in core.xml, which end in Z, equal these times on a
        // machine in any time zone.
        const QDateTime early(QDate(2024, 3, 7), QTime(9, 1, 2), Qt::UTC);
        const QDateTime late(QDate(2025, 11, 30), QTime(21, 58, 57), Qt::UTC);
        const ReportStore store = FullStore(BoundaryType::A);
        QMap<QString, QByteArray> one = Unzip(BuildReportDocument(store, early));
        const QMap<QString, QByteArray> two = Unzip(BuildReportDocument(store, late));
        QCOMPARE(one.keys(), two.keys());
        // References into the map, so the replacements below change the first package itself
        // before it is compared whole with the second.
        QByteArray &document = one[u"word/document.xml"_s];
        QByteArray &core = one[u"docProps/core.xml"_s];
        // Counting first pins where the time may appear. After the replacement the two packages
        // must agree in every part, so a time written anywhere else makes the last comparison
        // fail.
        QCOMPARE(document.count("09:01:02/03-07-2024"), 1);
        QCOMPARE(core.count("2024-03-07T09:01:02Z"), 2); // created and modified
        document.replace("09:01:02/03-07-2024", "21:58:57/11-30-2025");
        core.replace("2024-03-07T09:01:02Z", "2025-11-30T21:58:57Z");
        QCOMPARE(one, two);
    }

    void picturesStoredTextDeflated()
    {
        const QMap<QString, bool> deflated =
            DeflatedEntries(BuildReportDocument(FullStore(BoundaryType::C), kNow));
        // The fixed parts and the two wall drawings. The count also keeps the loop from passing on
        // an empty or incomplete list.
        QCOMPARE(deflated.size(), kParts.size() + 2);
        for (auto it = deflated.begin(); it != deflated.end(); ++it)
            QCOMPARE(it.value(), !it.key().endsWith(u".png"_s));
    }

    void fullReportStaysSmall()
    {
        const QByteArray package = BuildReportDocument(FullStore(BoundaryType::A), kNow);
        // The limit is 307200 bytes for a report with all four sections and its pictures.
        QVERIFY2(package.size() < qsizetype(300) * 1024,
                 qPrintable(QString::number(package.size())));
    }

    // Typed texts go into the report as typed; what a document cannot hold is left out.
    void textThatXmlCannotHold()
    {
        ReportStore store;
        store.store(u"crack"_s, {u"A\tB\u0001C\uFFFFD"_s + QChar(0xD800) + u"E𝑥<&>"_s});
        const DocxBody body =
            ReadBody(Unzip(BuildReportDocument(store, kNow))[u"word/document.xml"_s]);
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        QCOMPARE(body.paragraphs.at(1).text(), u"A\tBCDE𝑥<&>"_s);
    }
};

QTEST_MAIN(TestReportDocument)
#include "tst_reportdocument.moc"
