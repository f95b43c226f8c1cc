// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportpdf.h"
#include "document/reportprinter.h"
#include "document/tablegrid.h"
#include "project/projectfile.h"
#include "report/projectreport.h"
#include "tests/document/poppler.h"
#include "tests/report/samplesections.h"

#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>

Q_DECLARE_METATYPE(ProjectInfo)

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNow(QDate(2024, 3, 7), QTime(14, 5, 9));
const ProjectInfo kParticulars{u"某污水处理厂调节池"_s, u"王明"_s, u"李华"_s, u"陈刚"_s};

QString TextOf(const ParagraphBlock &paragraph)
{
    QString text;
    for (const LayoutRun &run : paragraph.runs)
        text += run.text;
    return text;
}

QString WithoutBlanks(QString text)
{
    static const QRegularExpression blanks(u"\\s"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(blanks);
}

// The lines of a page as a reader copies them, without their blanks (the reader leaves out those
// between Chinese characters anyway); empty ones left out.
// The page's lines as a reader copies them, without their blanks; with `crop` (pdftotext's -x,
// -y, -W, -H in points) only those of that area.
QStringList PageLines(const QString &path, int page, const QStringList &crop = {})
{
    const QString number = QString::number(page);
    QStringList lines;
    for (const QString &line :
         Poppler(u"pdftotext"_s,
                 QStringList{u"-f"_s, number, u"-l"_s, number} + crop + QStringList{path, u"-"_s})
             .split(u'\n')) {
        if (QString bare = WithoutBlanks(line); !bare.isEmpty())
            lines.append(bare);
    }
    return lines;
}

// The lines of the page's top margin, where the running header stands: a table beside it can
// come first in the reader's order of the whole page.
QStringList HeaderLines(const QString &path, int page)
{
    const int margin = kReportPage.topBottomMargin / 20; // twips to points
    return PageLines(path, page,
                     {u"-x"_s, u"0"_s, u"-y"_s, u"0"_s, u"-W"_s,
                      QString::number(kReportPage.height / 20), u"-H"_s, QString::number(margin)});
}

// The dark pixels of a placement on its page, the page rendered at 300 dpi.
int InkOf(const QString &path, const ReportPrinter::Placement &placed, const QString &prefix)
{
    const QString page = QString::number(placed.page + 1);
    Poppler(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-f"_s, page, u"-l"_s, page, u"-singlefile"_s,
                            u"-gray"_s, path, prefix});
    const QImage image(prefix + u".pgm"_s);
    if (image.isNull())
        return -1;
    const double scale = image.width() / ReportPrinter::kPageSize.width();
    const QRect rect = QRectF(placed.rect.topLeft() * scale, placed.rect.size() * scale)
                           .toAlignedRect()
                           .intersected(image.rect());
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    }
    return ink;
}

} // namespace

// The report's pages as a reader of the PDF finds them: the running header and footer, the cover
// and the contents, the tables' tokens whole, bold text that copies as its characters.
class TestReportPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writePdf(const ReportLayout &layout, const QString &name)
    {
        const QByteArray pdf = WriteReportPdf(layout);
        QFile file(m_dir.filePath(name + u".pdf"_s));
        if (!pdf.startsWith("%PDF-") || !file.open(QIODevice::WriteOnly) ||
            file.write(pdf) != pdf.size())
            return {};
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        QVERIFY(m_dir.isValid());
    }

    // Every page but the cover begins with the project's name and 计算书 and ends with
    // 第 N 页 共 M 页; the cover carries neither.
    void runningTexts_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<ProjectInfo>("info");
        QTest::addColumn<QStringList>("header");

        QTest::newRow("particulars: a cover, the name in the header")
            << u"WBCFD"_s << kParticulars << QStringList{kParticulars.name, u"计算书"_s};
        QTest::newRow("no particulars: no cover")
            << u"WBCF"_s << ProjectInfo{} << QStringList{u"计算书"_s};
        QTest::newRow("a checker only: a cover, no name")
            << u"WBCF"_s << ProjectInfo{{}, {}, u"李华"_s, {}} << QStringList{u"计算书"_s};
    }

    void runningTexts()
    {
        QFETCH(QString, sections);
        QFETCH(ProjectInfo, info);
        QFETCH(QStringList, header);
        const ReportLayout layout = BuildReportLayout(StoreOf(sections), kNow, info);
        const QString path = writePdf(layout, QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(!path.isEmpty());
        const int pages = ReportPrinter(layout).pageCount();
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QVERIFY(Poppler(u"pdfinfo"_s, {path})
                    .contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(pages))));
        static const QRegularExpression footer(u"^第\\d+页共\\d+页$"_s);
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = PageLines(path, page);
            QVERIFY(!lines.isEmpty());
            if (layout.cover && page == 1) {
                QCOMPARE(lines.first(), u"计算书"_s);
                QCOMPARE(lines.filter(footer), QStringList());
                if (!info.name.isEmpty())
                    QCOMPARE(lines.value(1), u"工程名称："_s + info.name);
                continue;
            }
            QCOMPARE(HeaderLines(path, page), header);
            // A table's narrow columns may come after the footer in the reader's order.
            QCOMPARE(lines.filter(footer), QStringList{u"第%1页共%2页"_s.arg(page).arg(pages)});
        }
    }

    // The contents list each section's heading with the page it stands on first after them.
    void contents_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<ProjectInfo>("info");

        QTest::newRow("five sections, every particular") << u"WBCFD"_s << kParticulars;
        QTest::newRow("two sections, a name only")
            << u"CF"_s << ProjectInfo{u"清水池"_s, {}, {}, {}};
    }

    void contents()
    {
        QFETCH(QString, sections);
        QFETCH(ProjectInfo, info);
        const ReportLayout layout = BuildReportLayout(StoreOf(sections), kNow, info);
        const QString path = writePdf(layout, QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(!path.isEmpty());
        const ReportPrinter printer(layout);
        const auto block = std::ranges::find_if(layout.blocks, [](const LayoutBlock &b) {
            return std::holds_alternative<ContentsBlock>(b);
        });
        QVERIFY(block != layout.blocks.end());
        const qsizetype contents = block - layout.blocks.begin();
        QCOMPARE(printer.pageOf(contents), 1); // after the cover
        const QList<qsizetype> entries = ContentsEntries(layout, contents);
        QCOMPARE(entries.size(), sections.size());

        // The entries as the reader sets them out: a heading, then its page number.
        QList<std::pair<QString, int>> listed;
        static const QRegularExpression entry(u"^\\s*(\\S.*\\S)\\s+(\\d+)\\s*$"_s);
        const QString page2 =
            Poppler(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, path, u"-"_s});
        for (const QString &line : page2.split(u'\n')) {
            if (const QRegularExpressionMatch match = entry.match(line); match.hasMatch())
                listed.append({WithoutBlanks(match.captured(1)), match.captured(2).toInt()});
        }
        QCOMPARE(listed.size(), entries.size());
        const int pages = printer.pageCount();
        for (qsizetype e = 0; e < entries.size(); ++e) {
            const QString heading =
                WithoutBlanks(TextOf(std::get<ParagraphBlock>(layout.blocks[entries[e]])));
            QCOMPARE(listed[e].first, heading);
            // The first page after the contents that holds the heading as a line of its own.
            int found = 0;
            for (int page = 3; page <= pages && found == 0; ++page) {
                if (PageLines(path, page).contains(heading))
                    found = page;
            }
            QCOMPARE(listed[e].second, found);
            QCOMPARE(printer.pageOf(entries[e]) + 1, found);
        }
    }

    // The example project's design table: units in its header, its columns as wide as their
    // content, spanning the text; every cell after the first of each row (numbers, the tension
    // face, the bars, the verdict) reads back whole, the row on one line.
    void designTableTokensWhole()
    {
        const Expected<ProjectData> project =
            ReadProjectFile(QFINDTESTDATA("../../examples/water-tank.marlowen"));
        if (!project)
            QFAIL(qPrintable(project.fault()));
        const ProjectReport report = RunCalculated(*project);
        QVERIFY(report.refused.isEmpty());
        const ReportLayout layout = BuildReportLayout(report.store, kNow, project->info);
        const auto block = std::ranges::find_if(layout.blocks, [](const LayoutBlock &b) {
            return std::holds_alternative<TableBlock>(b);
        });
        QVERIFY(block != layout.blocks.end());
        const TableBlock &table = std::get<TableBlock>(*block);

        const TableGrid grid = FitTable(table);
        // Twelve columns of numbers need a size smaller than 9 pt, not a landscape page.
        QVERIFY(std::ranges::find(kTableSizes, grid.points) != std::end(kTableSizes));
        QVERIFY(!grid.landscape);
        QCOMPARE(grid.columns.size(), 12);
        QVERIFY(qAbs(std::accumulate(grid.columns.begin(), grid.columns.end(), 0.0) -
                     kReportPage.textWidth()) < 1);
        // The bars need more room than the depth h0, the verdict more than αs.
        QVERIFY(grid.columns[8] > grid.columns[4]);
        QVERIFY(grid.columns[11] > grid.columns[5]);

        const QString path = writePdf(layout, u"example"_s);
        QVERIFY(!path.isEmpty());
        const QString text =
            Poppler(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
        QVERIFY(!text.isEmpty());
        for (const QString &unit : {u"(kN·m)"_s, u"(mm)"_s, u"(mm2)"_s})
            QVERIFY2(text.contains(unit), qPrintable(unit));
        const QStringList lines = text.split(u'\n');
        QCOMPARE(table.rows.size(), 18);
        for (const QList<ParagraphBlock> &row : table.rows) {
            QStringList cells;
            for (qsizetype c = 1; c < row.size(); ++c) {
                QCOMPARE_NE(table.columns.value(c), CellKind::Label);
                cells.append(QRegularExpression::escape(TextOf(row[c])));
            }
            const QRegularExpression whole(cells.join(u"\\s+"_s));
            QVERIFY2(std::ranges::any_of(lines,
                                         [&](const QString &line) { return line.contains(whole); }),
                     qPrintable(whole.pattern()));
        }
    }

    // Bold in a face without bold: more ink than the same text regular, the text copied once as
    // its characters.
    void boldStaysText()
    {
        const QString heading = u"☆壁板计算☆土压力Mx满足要求"_s;
        int ink[2] = {};
        for (const bool bold : {false, true}) {
            // The table's header and cells: the same size, bold and regular.
            const ParagraphBlock paragraph{
                {{heading, bold ? TextRole::TableHeader : TextRole::TableCell, RunStyle::Plain}},
                Alignment::Left,
                kSectionLevel};
            const ReportLayout layout{u"计算书"_s, kNow, {paragraph}, {}, false};
            const QString name = bold ? u"bold"_s : u"regular"_s;
            const QString path = writePdf(layout, name);
            QVERIFY(!path.isEmpty());
            const QStringList lines = PageLines(path, 1);
            QCOMPARE(lines.count(heading), 1);
            QCOMPARE(lines.join(QString()).count(u"壁板"_s), 1);
            const ReportPrinter printer(layout);
            QCOMPARE(printer.placements().size(), 1);
            ink[bold] = InkOf(path, printer.placements().first(), m_dir.filePath(name));
            QVERIFY(ink[bold] > 0);
        }
        QVERIFY2(ink[1] > ink[0] * 1.25, qPrintable(u"%1 %2"_s.arg(ink[0]).arg(ink[1])));
    }
};

QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
