// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/drawingid.h"
#include "report/reportlayout.h"
#include "tests/report/samplesections.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Checks how a report store is turned into the flat list of blocks that makes up a report. Each
// test fills a store, by sample helpers or by hand, passes it to BuildReportLayout with one fixed
// moment, and compares the blocks by position. Without a cover, block 0 is the title, the report
// text follows, and the last three blocks are the closing lines, so index arithmetic such as 1 + p
// recurs throughout. The fixed moment makes the closing time and the cover date literal values:
// 14:05:09 on 7 March 2024. Some tests compare with literals, others with the result of
// ConvertMarkup on the same text.
const QDateTime kNow(QDate(2024, 3, 7), QTime(14, 5, 9));

// A block written out: a drawing as #number, a paragraph as its runs with superscripts as ^{…},
// subscripts as _{…} and heading runs as **…**.
QString Notation(const LayoutBlock &block)
{
    // Drawings and tables are dealt with first, because the std::get further down throws for a
    // block that is not a paragraph.
    if (const auto *drawing = std::get_if<DrawingBlock>(&block))
        return u"#"_s + QString::number(drawing->drawing);
    // The table's content is not written out, so two different tables read the same here;
    // designTable looks at the cells itself.
    if (std::holds_alternative<TableBlock>(block))
        return u"#table"_s;
    QString out;
    for (const LayoutRun &run : std::get<ParagraphBlock>(block).runs) {
        QString piece = run.text;
        // The position is wrapped before the heading role, so a raised heading run reads **^{2}**
        // and not ^{**2**}. Each run gets its own marks, so a heading made of two runs shows two
        // pairs of asterisks.
        if (run.position == RunStyle::Superscript)
            piece = u"^{"_s + piece + u"}"_s;
        else if (run.position == RunStyle::Subscript)
            piece = u"_{"_s + piece + u"}"_s;
        if (run.role == TextRole::Heading)
            piece = u"**"_s + piece + u"**"_s;
        out += piece;
    }
    return out;
}

// The blocks of the report text: the title and the three lines of the closing block left out.
QStringList TextBlocks(const ReportLayout &layout)
{
    QStringList blocks;
    // Starts after the title and stops before the closing lines: with 7 blocks it reads indexes 1
    // to 3. The size is signed, so a layout of fewer than three blocks gives a negative bound and
    // an empty list, not a wrapped-around index. It holds only for layouts without a cover, which
    // would put more blocks ahead of the text.
    for (qsizetype i = 1; i < layout.blocks.size() - 3; ++i)
        blocks.append(Notation(layout.blocks[i]));
    return blocks;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the suffix _data, so the
// names and types in QFETCH must match the columns added there. A failing QCOMPARE or QVERIFY
// returns from the slot at once; that is why the tests check sizes and variant kinds before they
// index or dereference.
class TestReportLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, so the layouts are built under a Chinese default locale
    // whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void textFormats_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");

        // An empty font column means that the role names no font of its own; only the title row
        // expects one.
        QTest::newRow("body") << int(TextRole::Body) << QString() << 11.0 << false;
        QTest::newRow("heading") << int(TextRole::Heading) << QString() << 12.0 << true;
        QTest::newRow("title") << int(TextRole::Title) << u"Tahoma"_s << 24.0 << true;
    }

    void textFormats()
    {
        QFETCH(int, role);
        QFETCH(QString, font);
        QFETCH(double, points);
        QFETCH(bool, bold);
        // The role travels through the table as an int and is cast back here.
        const TextFormat format = FormatOf(TextRole(role));
        QCOMPARE(QStringView(format.font).toString(), font);
        QCOMPARE(format.points, points);
        QCOMPARE(format.bold, bold);
    }

    void titleAndClosingBlock()
    {
        const ReportLayout layout = BuildReportLayout(FullStore(BoundaryType::A), kNow);
        QCOMPARE(layout.title, u"计算书"_s);
        QCOMPARE(layout.time, kNow);
        const ParagraphBlock title{
            {{u"计算书"_s, TextRole::Title, RunStyle::Plain}}, Alignment::Centre, kTitleLevel};
        QCOMPARE(layout.blocks.first(), LayoutBlock(title));

        // The closing lines are counted from the end, so the test does not depend on the length of
        // the report: last - 2 + i covers the final three blocks as i runs from 0 to 2.
        const qsizetype last = layout.blocks.size() - 1;
        // Empty parts are skipped, so line breaks around or between the closing lines do not count
        // as lines. The size check that follows guards the indexing of closing in the loop.
        const QStringList closing = ClosingBlock(kNow).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(closing.size(), 3);
        for (qsizetype i = 0; i < 3; ++i) {
            const ParagraphBlock body{
                {{closing[i], TextRole::Body, RunStyle::Plain}}, Alignment::Left, kBodyLevel};
            QCOMPARE(layout.blocks[last - 2 + i], LayoutBlock(body));
        }
        // Pins the literal form of the time, month before day, since the comparisons above take
        // their expected text from ClosingBlock itself and would not notice a change of format.
        QCOMPARE(closing.last(), u"☆计算结束时间：14:05:09/03-07-2024☆"_s);
    }

    // Any of the 工程信息 gives a cover, its lines centred, the particulars as typed (a line break
    // or a run of blanks as one blank), never read as markup; then the contents; then the report
    // as without them. The running header names the project.
    void cover_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("designer");
        QTest::addColumn<QString>("checker");
        QTest::addColumn<QString>("reviewer");
        QTest::addColumn<QStringList>("lines"); // the cover's lines but the empty ones

        // Two ideographic spaces part the name from the place for the signature.
        const QString sign = u"\u3000\u3000签字：________________"_s;
        const QStringList contents{u"计算内容："_s, u"壁板计算"_s, u"底板计算"_s, u"裂缝验算"_s,
                                   u"抗浮验算"_s};
        // An empty list of lines doubles as the expectation that there is no cover at all.
        QTest::newRow("none") << QString() << QString() << QString() << QString() << QStringList();
        QTest::newRow("all") << u"某污水处理厂调节池"_s << u"王明"_s << u"李华"_s << u"陈刚"_s
                             << QStringList{u"计算书"_s, u"工程名称：某污水处理厂调节池"_s} +
                                    contents +
                                    QStringList{u"设计：王明"_s + sign, u"校对：李华"_s + sign,
                                                u"审核：陈刚"_s + sign, u"日期：2024年3月7日"_s};
        // One name is enough for a cover. The project line then drops out, but all three signature
        // lines stay, with nothing after the colon where no name was given.
        QTest::newRow("a checker only")
            << QString() << QString() << u"李华"_s << QString()
            << QStringList{u"计算书"_s} + contents +
                   QStringList{u"设计："_s + sign, u"校对：李华"_s + sign, u"审核："_s + sign,
                               u"日期：2024年3月7日"_s};
        // The designer is a single blank and reads as not given. HD1 and KN/mU3 hold markup
        // tokens: in report text HD1 becomes H with a subscript 1, as the lines test shows, while
        // on the cover it must stay as typed.
        QTest::newRow("blanks, line breaks and tokens as typed")
            << u"  HD1 水池\r\n二期 "_s << u" "_s << u"张\n三"_s << u"KN/mU3"_s
            << QStringList{u"计算书"_s, u"工程名称：HD1 水池 二期"_s} + contents +
                   QStringList{u"设计："_s + sign, u"校对：张 三"_s + sign,
                               u"审核：KN/mU3"_s + sign, u"日期：2024年3月7日"_s};
    }

    void cover()
    {
        QFETCH(QString, name);
        QFETCH(QString, designer);
        QFETCH(QString, checker);
        QFETCH(QString, reviewer);
        QFETCH(QStringList, lines);
        const ReportLayout layout = BuildReportLayout(FullStore(BoundaryType::A), kNow,
                                                      {name, designer, checker, reviewer});
        // Built from the same store and moment but without particulars, as the reference for what
        // follows the cover.
        const ReportLayout without = BuildReportLayout(FullStore(BoundaryType::A), kNow);
        QCOMPARE(layout.project, name.simplified());
        QCOMPARE(layout.cover, !lines.isEmpty());
        // Four empty particulars must give the very blocks that leaving them out gives, title
        // included.
        if (lines.isEmpty()) {
            QCOMPARE(layout.blocks, without.blocks);
            return;
        }
        const auto contents = std::ranges::find_if(layout.blocks, [](const LayoutBlock &block) {
            return std::holds_alternative<ContentsBlock>(block);
        });
        // Must hold before the iterator is dereferenced, and it also bounds the loop over the
        // cover below.
        QVERIFY(contents != layout.blocks.end());
        QCOMPARE(*contents, LayoutBlock(ContentsBlock{u"目录"_s}));
        QStringList read;
        for (auto block = layout.blocks.begin(); block != contents; ++block) {
            const auto &paragraph = std::get<ParagraphBlock>(*block);
            // Paragraphs without runs are the cover's empty lines; the expected lists leave them
            // out, so their number is not checked here.
            if (paragraph.runs.isEmpty())
                continue;
            QCOMPARE(paragraph.alignment, Alignment::Centre);
            // A single plain run shows that the text was not split up as markup, which would give
            // a subscript or superscript a run of its own.
            QCOMPARE(paragraph.runs.size(), 1);
            QCOMPARE(paragraph.runs.first().position, RunStyle::Plain);
            read.append(paragraph.runs.first().text);
        }
        QCOMPARE(read, lines);
        // After the contents, the report as it stands without the particulars, but for its title.
        const qsizetype after = contents - layout.blocks.begin() + 1;
        QCOMPARE(layout.blocks.mid(after), without.blocks.mid(1));
        // The sections' headings are what the contents list.
        const QList<qsizetype> entries = ContentsEntries(layout, after - 1);
        QCOMPARE(entries.size(), 4);
        QCOMPARE(Notation(layout.blocks[entries.first()]), u"**☆壁板计算☆**"_s);
    }

    void fullReport_data()
    {
        QTest::addColumn<int>("wallType");
        QTest::newRow("type A") << 1;
        QTest::newRow("type B") << 2;
        QTest::newRow("type C") << 3;
    }

    // One block per line of the converted report, the wall's two drawings in place of the empty
    // lines that the wall section names, the four headings as section headings.
    void fullReport()
    {
        QFETCH(int, wallType);
        const BoundaryType type = BoundaryType(wallType);
        const ReportStore store = FullStore(type);
        const ReportLayout layout = BuildReportLayout(store, kNow);
        // The expected text is converted in one go from the joined store plus the closing block,
        // so its paragraph p must match block p + 1, the title being block 0.
        const StyledText text = ConvertMarkup(store.joined() + ClosingBlock(kNow));
        QCOMPARE(layout.blocks.size(), 1 + text.paragraphCount());

        // Keys are paragraph numbers in the converted text, counted from 0: the load diagram
        // replaces paragraph 2 and so stands at block 3, the edge condition's panel replaces
        // paragraph 14 and stands at block 15.
        const QMap<qsizetype, int> drawings = {{2, DrawingId::LoadDiagram},
                                               {14, DrawingId::ReportPanel(type)}};
        const QStringList headings = {u"☆壁板计算☆"_s, u"☆底板计算结果☆"_s,
                                      u"☆裂缝宽度验算计算结果☆"_s, u"☆抗浮验算计算结果☆"_s};
        QStringList headingsFound;
        for (qsizetype p = 0; p < text.paragraphCount(); ++p) {
            const LayoutBlock &block = layout.blocks[p + 1];
            if (drawings.contains(p)) {
                // The place of a drawing must be an empty line in the plain text, so that no words
                // are lost to the drawing.
                QVERIFY(text.paragraph(p).empty());
                QCOMPARE(block, LayoutBlock(DrawingBlock{drawings[p]}));
                continue;
            }
            const auto *paragraph = std::get_if<ParagraphBlock>(&block);
            QVERIFY(paragraph);
            QCOMPARE(paragraph->alignment, Alignment::Left);
            const std::span<const StyledRun> runs = text.paragraph(p);
            QCOMPARE(paragraph->runs.size(), qsizetype(runs.size()));
            for (size_t r = 0; r < runs.size(); ++r) {
                const LayoutRun &run = paragraph->runs[qsizetype(r)];
                QCOMPARE(run.text, runs[r].text);
                QCOMPARE(run.position, runs[r].style);
                QCOMPARE(run.role, runs[r].heading ? TextRole::Heading : TextRole::Body);
            }
            // Section headings are gathered in the order they occur, and any other paragraph must
            // be at body level, so a missing, additional or misplaced heading fails the test.
            if (paragraph->headingLevel == kSectionLevel)
                headingsFound.append(Notation(block));
            else
                QCOMPARE(paragraph->headingLevel, kBodyLevel);
        }
        // Notation put asterisks around the heading runs; they come off before the comparison with
        // the bare texts.
        for (QString &heading : headingsFound)
            heading.remove(u"**"_s);
        QCOMPARE(headingsFound, headings);
    }

    void edgeConditionFollowsTheWallSection_data()
    {
        QTest::addColumn<QList<int>>("wallTypes"); // the wall calculations in their order
        QTest::addColumn<int>("drawing");

        QTest::newRow("A") << QList<int>{1} << 110;
        QTest::newRow("B") << QList<int>{2} << 111;
        QTest::newRow("C") << QList<int>{3} << 112;
        // Two calculations in a row: the later one wins, so the drawing 110 of type A must be gone
        // and only 112 remain.
        QTest::newRow("A, then C") << QList<int>{1, 3} << 112;
        QTest::newRow("C, then B") << QList<int>{3, 2} << 111;
    }

    // The drawing of the edge condition is that of the wall calculation the report holds,
    // whatever came before it (a full report with a type A wall) and whatever else it holds.
    void edgeConditionFollowsTheWallSection()
    {
        QFETCH(QList<int>, wallTypes);
        QFETCH(int, drawing);
        ReportStore store = FullStore(BoundaryType::A);
        // Each pass stores under the same key, so the new wall section takes the place of the one
        // before it, drawings included.
        for (int type : wallTypes)
            store.store(u"wall"_s, WallOutcome(BoundaryType(type)).report);
        store.store(u"crack"_s, CrackSample());

        QList<int> shown;
        for (const LayoutBlock &block : BuildReportLayout(store, kNow).blocks) {
            if (const auto *d = std::get_if<DrawingBlock>(&block))
                shown.append(d->drawing);
        }
        // The whole list is compared, so a drawing left over from a replaced wall section would
        // show up as an additional entry.
        QCOMPARE(shown, (QList<int>{DrawingId::LoadDiagram, drawing}));
    }

    void lines_data()
    {
        QTest::addColumn<QStringList>("wall"); // "#102" stands for the drawing 102
        QTest::addColumn<QStringList>("bottom");
        QTest::addColumn<QStringList>("blocks");

        QTest::newRow("a drawing between two lines")
            << QStringList{u"A"_s, u"#102"_s, u"B"_s} << QStringList{}
            << QStringList{u"A"_s, u"#102"_s, u"B"_s};
        QTest::newRow("the first line")
            << QStringList{u"#102"_s, u"A"_s} << QStringList{} << QStringList{u"#102"_s, u"A"_s};
        QTest::newRow("the last line")
            << QStringList{u"A"_s, u"#102"_s} << QStringList{} << QStringList{u"A"_s, u"#102"_s};
        // The higher number comes first on purpose: the drawings keep the order of the lines and
        // are not sorted by number.
        QTest::newRow("two in a row, in their order")
            << QStringList{u"A"_s, u"#110"_s, u"#102"_s} << QStringList{}
            << QStringList{u"A"_s, u"#110"_s, u"#102"_s};
        QTest::newRow("a later section after the earlier one")
            << QStringList{u"W"_s, QString()} << QStringList{u"B"_s, u"#101"_s, u"C"_s}
            << QStringList{u"W"_s, QString(), u"B"_s, u"#101"_s, u"C"_s};
        QTest::newRow("after an empty section")
            << QStringList{} << QStringList{u"B"_s, u"#101"_s} << QStringList{u"B"_s, u"#101"_s};
        // The first line gives two paragraphs, so the drawing, second among the lines, must come
        // third among the blocks. The LF at the end of the last line leaves an empty paragraph
        // behind it.
        QTest::newRow("a line holding a lone CR or LF is a paragraph for each")
            << QStringList{u"A\rB"_s, u"#102"_s, u"C\n"_s} << QStringList{}
            << QStringList{u"A"_s, u"B"_s, u"#102"_s, u"C"_s, QString()};
        QTest::newRow("markup converted around a drawing")
            << QStringList{u"HD1"_s, u"#102"_s, u"☆壁板计算："_s} << QStringList{}
            << QStringList{u"H_{1}"_s, u"#102"_s, u"**☆壁板计算☆**"_s};
    }

    void lines()
    {
        QFETCH(QStringList, wall);
        QFETCH(QStringList, bottom);
        QFETCH(QStringList, blocks);
        // Builds a section from the shorthand of the rows: #102 becomes a drawing entry with the
        // number 102, anything else a text line. A text line in the rows must therefore not begin
        // with #.
        const auto section = [](const QStringList &texts) {
            ReportLines lines;
            for (const QString &text : texts) {
                if (text.startsWith(u'#'))
                    lines.append(ReportDrawing{text.mid(1).toInt()});
                else
                    lines.append(text);
            }
            return lines;
        };
        ReportStore store;
        store.store(u"wall"_s, section(wall));
        store.store(u"bottom"_s, section(bottom));
        QCOMPARE(TextBlocks(BuildReportLayout(store, kNow)), blocks);
    }

    void headingLevels_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("level");

        QTest::newRow("wall heading") << u"☆壁板计算："_s << kSectionLevel;
        QTest::newRow("bottom-slab heading") << u"底板计算结果"_s << kSectionLevel;
        // The same heading as in the first row, but with more text on its line, does not count as
        // a section heading.
        QTest::newRow("heading beside other text") << u"☆壁板计算：U2"_s << kBodyLevel;
        QTest::newRow("body text") << u"LDx=6.6m"_s << kBodyLevel;
        QTest::newRow("empty line") << QString() << kBodyLevel;
        QTest::newRow("the title's words in the text") << u"计算书"_s << kBodyLevel;
    }

    void headingLevels()
    {
        QFETCH(QString, line);
        QFETCH(int, level);
        ReportStore store;
        // The line is stored under flotation even when it is the wall's or the bottom slab's
        // heading, so the level has to come from the text of the line and not from the section
        // that holds it.
        store.store(u"flotation"_s, {line});
        const ReportLayout layout = BuildReportLayout(store, kNow);
        // Title, the one line and the three closing lines. This also makes sure that block 1 is
        // the line under test.
        QCOMPARE(layout.blocks.size(), 1 + 1 + 3);
        QCOMPARE(std::get<ParagraphBlock>(layout.blocks[1]).headingLevel, level);
    }

    // The design's table stands in place of its anchored line: the header in bold table cells,
    // one row per moment, every cell's markup converted.
    void designTable()
    {
        const CalcOutcome design = DesignOutcome();
        ReportStore store = FullStore(BoundaryType::C);
        store.store(u"design"_s, design.report);
        const ReportLayout layout = BuildReportLayout(store, kNow);

        // Counts the paragraphs of the same store without the design, to find where the design
        // section begins.
        const qsizetype before =
            ConvertMarkup(FullStore(BoundaryType::C).joined()).paragraphCount();
        // The title, the paragraphs of the four sections, then the design's lines up to its table.
        const LayoutBlock &block = layout.blocks[1 + before + TableLine(design.report)];
        const auto *table = std::get_if<TableBlock>(&block);
        QVERIFY(table);
        const ReportTable &data = TableOf(design.report);
        QCOMPARE(table->header.size(), 12);
        QCOMPARE(table->rows.size(), 18);
        QCOMPARE(table->rows.size(), data.rows.size());
        for (qsizetype c = 0; c < table->header.size(); ++c) {
            for (const LayoutRun &run : table->header[c].runs)
                QCOMPARE(run.role, TextRole::TableHeader);
        }
        for (qsizetype r = 0; r < table->rows.size(); ++r) {
            QCOMPARE(table->rows[r].size(), 12);
            for (qsizetype c = 0; c < 12; ++c) {
                QString text;
                for (const LayoutRun &run : table->rows[r][c].runs) {
                    QCOMPARE(run.role, TextRole::TableCell);
                    text += run.text;
                }
                // A converted cell may be empty only where its source cell is empty; otherwise the
                // conversion has lost text, and the source is printed.
                QVERIFY2(!text.isEmpty() || data.rows[r][c].isEmpty(), qPrintable(data.rows[r][c]));
                // These are markup tokens as they stand before conversion; one left in a cell's
                // text means that the cell was not converted.
                QVERIFY2(!text.contains(u"MU0"_s) && !text.contains(u"MGx"_s), qPrintable(text));
            }
        }
        // Nothing of the table's line is left as a paragraph.
        QVERIFY(std::holds_alternative<ParagraphBlock>(
            layout.blocks[1 + before + TableLine(design.report) + 1]));
    }
};

// Runs the tests without a GUI application, so the layout has to be built without one. The class
// with Q_OBJECT is defined in a .cpp, so the moc output is included after it.
QTEST_GUILESS_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
