// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportpdf.h"
#include "document/reportprinter.h"
#include "tests/document/poppler.h"
#include "tests/report/samplesections.h"

#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(ProjectInfo)

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNow(QDate(2024, 3, 7), QTime(14, 5, 9));

// A text without its blanks: a reader finds the blanks from the gaps between the glyphs, and
// one between Chinese characters or a wide one it may leave out.
QString Bare(QString text)
{
    static const QRegularExpression blanks(u"\\s"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(blanks);
}

QString TextOf(const ParagraphBlock &paragraph)
{
    QString text;
    for (const LayoutRun &run : paragraph.runs)
        text += run.text;
    return Bare(text);
}

// A line of the report as a reader copies it, or a table (its block) in its place.
struct ReadLine
{
    QString text;
    qsizetype table = -1;
};

// The report's lines: each paragraph's text (blank ones left out, without blanks) and the
// tables.
QList<ReadLine> ReadLines(const ReportLayout &layout)
{
    QList<ReadLine> lines;
    for (qsizetype b = 0; b < layout.blocks.size(); ++b) {
        if (const auto *paragraph = std::get_if<ParagraphBlock>(&layout.blocks[b])) {
            if (const QString text = TextOf(*paragraph); !text.isEmpty())
                lines.append({text});
        } else if (std::holds_alternative<TableBlock>(layout.blocks[b])) {
            lines.append({{}, b});
        }
    }
    return lines;
}

// The characters of a text but its blanks, sorted: a reader reads a table's narrow columns in an
// order of its own, but every character of it once.
QString Letters(QString text)
{
    text.remove(QRegularExpression(u"\\s"_s));
    std::ranges::sort(text);
    return text;
}

// The letters of a table as the pages show it: its header row on each page it stands on.
QString TableLetters(const TableBlock &table, qsizetype block, const ReportPrinter &printer)
{
    QString text;
    for (const ReportPrinter::Placement &placed : printer.placements()) {
        if (placed.block != block)
            continue;
        const QList<ParagraphBlock> &cells =
            placed.part == 0 ? table.header : table.rows[placed.part - 1];
        for (const ParagraphBlock &cell : cells)
            text += TextOf(cell);
    }
    return Letters(text);
}

QStringList NonEmptyLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (QString bare = Bare(line); !bare.isEmpty())
            lines.append(bare);
    }
    return lines;
}

} // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        QVERIFY(m_dir.isValid());
    }

    void formatByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format"); // -1: refused

        QTest::newRow("pdf") << u"/tmp/计算书.pdf"_s << int(ReportFormat::Pdf);
        QTest::newRow("PDF") << u"REPORT.PDF"_s << int(ReportFormat::Pdf);
        QTest::newRow("docx") << u"a.b/report.docx"_s << int(ReportFormat::Docx);
        QTest::newRow("Docx") << u"report.Docx"_s << int(ReportFormat::Docx);
        QTest::newRow("doc") << u"report.doc"_s << -1;
        QTest::newRow("pdf before another") << u"report.pdf.txt"_s << -1;
        QTest::newRow("no extension") << u"pdf"_s << -1;
        QTest::newRow("folder named docx") << u"x.docx/report"_s << -1;
    }

    void formatByExtension()
    {
        QFETCH(QString, path);
        QFETCH(int, format);
        const std::optional<ReportFormat> found = ReportFormatOf(path);
        QCOMPARE(found ? int(*found) : -1, format);
    }

    // The PDF read back as a reader reads it: every line of the report in order with its
    // superscripts and subscripts in place, every font embedded, A4 pages, the drawings drawn
    // as lines (no picture in the file, yet ink where they stand).
    void readBack_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<ProjectInfo>("info");
        QTest::addColumn<int>("drawings");

        QTest::newRow("four sections, wall type C, particulars")
            << u"WBCF"_s << ProjectInfo{u"某污水处理厂调节池"_s, u"王明"_s, u"李华"_s, u"陈刚"_s}
            << 2;
        QTest::newRow("crack width alone") << u"C"_s << ProjectInfo{} << 0;
        QTest::newRow("the design with its table") << u"D"_s << ProjectInfo{} << 0;
        QTest::newRow("bottom slab alone, a name only")
            << u"B"_s << ProjectInfo{u"清水池"_s, {}, {}, {}} << 0;
    }

    void readBack()
    {
        QFETCH(QString, sections);
        QFETCH(ProjectInfo, info);
        QFETCH(int, drawings);
        const ReportLayout layout = BuildReportLayout(StoreOf(sections), kNow, info);
        const QByteArray pdf = WriteReportPdf(layout);
        QVERIFY(pdf.startsWith("%PDF-"));
        const QString path = m_dir.filePath(QString::fromUtf8(QTest::currentDataTag()) + u".pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(pdf), pdf.size());
        file.close();

        const QString text = Poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
        QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) gave nothing");
        // Page by page, line by line as they stand (a table's columns would otherwise come in an
        // order of the reader's own): the running header at the top and the footer of every page
        // but a cover (the contents' page is read elsewhere); a paragraph longer than the text is
        // wide reads as several lines.
        const ReportPrinter printer(layout);
        const QString header = layout.project + layout.title;
        const int contentsPage = layout.cover ? 1 : -1;
        QStringList read;
        for (int page = 1; page <= printer.pageCount(); ++page) {
            const QString number = QString::number(page);
            QStringList lines =
                NonEmptyLines(Poppler(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s,
                                                       number, u"-l"_s, number, path, u"-"_s}));
            if (!layout.cover || page > 1) {
                QCOMPARE(lines.value(0), header);
                lines.removeFirst();
                const QString footer = Bare(FooterText(page, printer.pageCount()));
                QCOMPARE(lines.removeAll(footer), 1);
            }
            if (page - 1 != contentsPage)
                read += lines;
        }
        const QList<ReadLine> written = ReadLines(layout);
        qsizetype r = 0;
        for (qsizetype w = 0; w < written.size(); ++w) {
            const ReadLine &line = written[w];
            if (line.table >= 0) {
                // The table's text: as many lines as hold its letters.
                const QString letters = TableLetters(
                    std::get<TableBlock>(layout.blocks[line.table]), line.table, printer);
                QString table;
                while (r < read.size() && Letters(table).size() < letters.size())
                    table += read[r++];
                QCOMPARE(Letters(table), letters);
                continue;
            }
            QString joined = read.value(r++);
            while (joined != line.text && line.text.startsWith(joined) && r < read.size())
                joined += read.value(r++);
            QVERIFY2(joined == line.text,
                     qPrintable(u"read \"%1\" for \"%2\""_s.arg(joined, line.text)));
        }
        QCOMPARE(r, read.size());
        // Characters the text layer must not map to their radical twins (土 to ⼟).
        static const QRegularExpression radicals(u"[\u2E80-\u2FDF]"_s);
        QVERIFY2(!text.contains(radicals), qPrintable(text.mid(text.indexOf(radicals), 20)));

        const QStringList fonts = Poppler(u"pdffonts"_s, {path}).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(fonts.size() > 2); // the header's two lines, then a line per font
        for (const QString &font : fonts.mid(2)) {
            const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
            // name type… encoding emb sub uni object generation
            QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == u"yes",
                     qPrintable(font));
        }

        const QString pdfInfo = Poppler(u"pdfinfo"_s, {path});
        QVERIFY2(pdfInfo.contains(u"(A4)"_s), qPrintable(pdfInfo));
        QVERIFY(
            pdfInfo.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(printer.pageCount()))));

        const QStringList images =
            Poppler(u"pdfimages"_s, {u"-list"_s, path}).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the header only

        // Ink where each drawing stands.
        int drawn = 0;
        for (const ReportPrinter::Placement &placed : printer.placements()) {
            if (!std::holds_alternative<DrawingBlock>(layout.blocks[placed.block]))
                continue;
            const int page = placed.page + 1;
            const QString prefix = m_dir.filePath(u"page"_s);
            Poppler(u"pdftoppm"_s,
                    {u"-r"_s, u"36"_s, u"-f"_s, QString::number(page), u"-l"_s,
                     QString::number(page), u"-singlefile"_s, u"-png"_s, path, prefix});
            const QImage image(prefix + u".png"_s);
            QVERIFY(!image.isNull());
            const double scale = image.width() / ReportPrinter::kPageSize.width();
            const QRect rect = QRectF(placed.rect.topLeft() * scale, placed.rect.size() * scale)
                                   .toAlignedRect()
                                   .intersected(image.rect());
            int ink = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x)
                    ink += qGray(image.pixel(x, y)) < 128;
            }
            QVERIFY2(ink > rect.width() * rect.height() / 100, qPrintable(QString::number(ink)));
            ++drawn;
        }
        QCOMPARE(drawn, drawings);
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
