// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/reportdocument.h"
#include "report/reportmarkup.h"
#include "resources/drawings.h"
#include "resources/printeddrawings.h"
#include "tests/report/samplesections.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNow(QDate(2024, 3, 7), QTime(14, 5, 9));

// Text properties as the word processor resolved them for one piece of text.
struct TextStyle
{
    QString font;
    QString asianFont;
    QString size;
    bool bold = false;
    QString position; // "super 58%", "sub 58%" or empty

    void overlay(const TextStyle &over)
    {
        if (!over.font.isEmpty())
            font = over.font;
        if (!over.asianFont.isEmpty())
            asianFont = over.asianFont;
        if (!over.size.isEmpty())
            size = over.size;
        bold = bold || over.bold;
        if (!over.position.isEmpty())
            position = over.position;
    }
};

struct Span
{
    QString text;
    TextStyle style;
};

struct Picture
{
    QByteArray data;
    bool beforeText = false;
};

struct Paragraph
{
    bool centred = false;
    int outlineLevel = 0; // a heading's level; 0 for body text
    QList<Span> spans;
    QList<Picture> pictures;

    QString text() const
    {
        QString all;
        for (const Span &s : spans)
            all += s.text;
        return all;
    }
};

// The paragraphs of a flat OpenDocument text (.fodt) with the automatic styles resolved.
QList<Paragraph> ReadFlatDocument(const QByteArray &fodt, QString &error)
{
    QMap<QString, TextStyle> textStyles;
    QMap<QString, bool> centredStyles;
    QList<Paragraph> paragraphs;
    QXmlStreamReader xml(fodt);
    QString styleName;
    QList<TextStyle> open; // the styles of the enclosing paragraph and spans
    bool inBody = false;
    int inFrame = 0; // the layout whitespace inside a picture frame is no text
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.isStartElement()) {
            if (name == u"style:style") {
                styleName = a.value(u"style:name"_s).toString();
            } else if (name == u"style:text-properties" && !styleName.isEmpty()) {
                TextStyle &s = textStyles[styleName];
                s.font = a.value(u"style:font-name"_s).toString();
                s.asianFont = a.value(u"style:font-name-asian"_s).toString();
                s.size = a.value(u"fo:font-size"_s).toString();
                s.bold = a.value(u"fo:font-weight"_s) == u"bold";
                s.position = a.value(u"style:text-position"_s).toString();
            } else if (name == u"style:paragraph-properties" && !styleName.isEmpty()) {
                centredStyles[styleName] = a.value(u"fo:text-align"_s) == u"center";
            } else if (name == u"office:text") {
                inBody = true;
            } else if (inBody && (name == u"text:p" || name == u"text:h") && open.isEmpty()) {
                // Headings of the outline are text:h.
                const QString style = a.value(u"text:style-name"_s).toString();
                paragraphs.append(Paragraph());
                paragraphs.last().centred = centredStyles.value(style);
                paragraphs.last().outlineLevel = a.value(u"text:outline-level"_s).toInt();
                open.append(textStyles.value(style));
            } else if (inBody && name == u"text:span" && !open.isEmpty()) {
                TextStyle s = open.last();
                s.overlay(textStyles.value(a.value(u"text:style-name"_s).toString()));
                open.append(s);
            } else if (inBody && name == u"text:s" && !open.isEmpty()) {
                const int count = a.hasAttribute(u"text:c"_s) ? a.value(u"text:c"_s).toInt() : 1;
                paragraphs.last().spans.append({QString(count, u' '), open.last()});
            } else if (inBody && name == u"text:tab" && !open.isEmpty()) {
                paragraphs.last().spans.append({u"\t"_s, open.last()});
            } else if (inBody && name == u"draw:frame") {
                ++inFrame;
            } else if (inBody && name == u"office:binary-data" && !open.isEmpty()) {
                Paragraph &p = paragraphs.last();
                p.pictures.append(
                    {QByteArray::fromBase64(xml.readElementText().toLatin1()), p.text().isEmpty()});
            }
        } else if (xml.isEndElement()) {
            if (name == u"style:style")
                styleName.clear();
            else if ((name == u"text:p" || name == u"text:h" || name == u"text:span") &&
                     !open.isEmpty())
                open.removeLast();
            else if (name == u"draw:frame")
                --inFrame;
            else if (name == u"office:text")
                inBody = false;
        } else if (xml.isCharacters() && !open.isEmpty() && inFrame == 0) {
            paragraphs.last().spans.append({xml.text().toString(), open.last()});
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return paragraphs;
}

// The rows of the tables of a flat OpenDocument text, each cell as its text.
QList<QStringList> ReadTableRows(const QByteArray &fodt)
{
    QList<QStringList> rows;
    QXmlStreamReader xml(fodt);
    bool inCell = false;
    int inParagraph = 0; // the layout whitespace between elements is no text
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement() && name == u"table:table-row") {
            rows.append(QStringList());
        } else if (xml.isStartElement() && name == u"table:table-cell" && !rows.isEmpty()) {
            rows.last().append(QString());
            inCell = true;
        } else if (xml.isEndElement() && name == u"table:table-cell") {
            inCell = false;
        } else if (xml.isStartElement() && name == u"text:p") {
            ++inParagraph;
        } else if (xml.isEndElement() && name == u"text:p") {
            --inParagraph;
        } else if (xml.isStartElement() && name == u"text:s" && inCell) {
            const QXmlStreamAttributes a = xml.attributes();
            rows.last().last() +=
                QString(a.hasAttribute(u"text:c"_s) ? a.value(u"text:c"_s).toInt() : 1, u' ');
        } else if (xml.isCharacters() && inCell && inParagraph > 0) {
            rows.last().last() += xml.text();
        }
    }
    return rows;
}

// The document converted by LibreOffice into a flat OpenDocument text; empty, with the reason
// in `log`, when it could not be.
QByteArray ConvertToFlatText(const QString &soffice, const QByteArray &document, QString &log)
{
    QTemporaryDir work;
    QFile file(work.filePath(u"report.docx"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size())
        return {};
    file.close();
    // Its own profile: no other LibreOffice running on the machine can get in the way.
    QProcess convert;
    convert.setProcessChannelMode(QProcess::MergedChannels);
    convert.start(
        soffice,
        {u"--headless"_s, u"--norestore"_s,
         u"-env:UserInstallation="_s + QUrl::fromLocalFile(work.filePath(u"profile"_s)).toString(),
         u"--convert-to"_s, u"fodt"_s, u"--outdir"_s, work.path(), file.fileName()});
    const bool finished = convert.waitForFinished(240000);
    log = QString::fromLocal8Bit(convert.readAll());
    QFile converted(work.filePath(u"report.fodt"_s));
    if (!finished || convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0 ||
        !converted.open(QIODevice::ReadOnly))
        return {};
    return converted.readAll();
}

QString FindLibreOffice()
{
    return QStandardPaths::findExecutable(u"soffice"_s);
}

} // namespace

// A real word processor reads the report: LibreOffice converts it, and the conversion shows
// the title, the headings, the raised and lowered text, the pictures and the closing line.
class TestReportLibreOffice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void wordProcessorReadsTheReport()
    {
        const QString soffice = FindLibreOffice();
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed; scripts/setup-debian --tests installs "
                  "libreoffice-writer-nogui");
        const ReportStore store = FullStore(BoundaryType::B);
        QString log;
        const QByteArray fodt = ConvertToFlatText(soffice, BuildReportDocument(store, kNow), log);
        QVERIFY2(!fodt.isEmpty(), qPrintable(log));
        QString error;
        const QList<Paragraph> paragraphs = ReadFlatDocument(fodt, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Every line of the report is a paragraph of the same text.
        const StyledText expected = ConvertMarkup(store.joined() + ClosingBlock(kNow));
        QCOMPARE(paragraphs.size(), 1 + expected.paragraphCount());
        for (qsizetype p = 0; p < expected.paragraphCount(); ++p) {
            QString text;
            for (const StyledRun &run : expected.paragraph(p))
                text += run.text;
            QCOMPARE(paragraphs.at(p + 1).text(), text);
        }

        const Paragraph &title = paragraphs.at(0);
        QCOMPARE(title.text(), u"计算书"_s);
        QVERIFY(title.centred);
        QCOMPARE(title.spans.at(0).style.font, u"Tahoma"_s);
        // Its Chinese in SimSun, and the head of the outline.
        QCOMPARE(title.spans.at(0).style.asianFont, u"SimSun"_s);
        QCOMPARE(title.outlineLevel, 1);
        QCOMPARE(title.spans.at(0).style.size, u"24pt"_s);
        QVERIFY(title.spans.at(0).style.bold);

        // The headings, bold at 12 pt; the text around them is not bold.
        for (const QString &heading : {u"☆壁板计算☆"_s, u"☆底板计算结果☆"_s,
                                       u"☆裂缝宽度验算计算结果☆"_s, u"☆抗浮验算计算结果☆"_s}) {
            const auto found =
                std::find_if(paragraphs.begin(), paragraphs.end(),
                             [&](const Paragraph &p) { return p.text() == heading; });
            QVERIFY2(found != paragraphs.end(), qPrintable(heading));
            QCOMPARE(found->spans.size(), 1);
            QVERIFY(found->spans.at(0).style.bold);
            QCOMPARE(found->spans.at(0).style.size, u"12pt"_s);
            // Under the title in the outline, as the navigation pane lists them.
            QCOMPARE(found->outlineLevel, 2);
        }
        QCOMPARE(paragraphs.at(2).outlineLevel, 0);
        QVERIFY(!paragraphs.at(2).spans.at(0).style.bold);

        // "土的重度γ＝18KN/mU3" and "HD1=1m": a raised 3 and a lowered 1.
        const QList<Span> &weight = paragraphs.at(4).spans;
        QCOMPARE(weight.at(1).text, u"3"_s);
        QVERIFY2(weight.at(1).style.position.startsWith(u"super"),
                 qPrintable(weight.at(1).style.position));
        QVERIFY(weight.at(0).style.position.isEmpty());
        const QList<Span> &depths = paragraphs.at(7).spans;
        QCOMPARE(depths.at(0).text, u"H"_s);
        QCOMPARE(depths.at(1).text, u"1"_s);
        QVERIFY2(depths.at(1).style.position.startsWith(u"sub"),
                 qPrintable(depths.at(1).style.position));

        // The load diagram on paragraph 4, the type B edge condition on paragraph 16, nothing
        // else; compared by their pixels.
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            const int drawing = p + 1 == 4 ? 102 : p + 1 == 16 ? 111 : 0;
            QCOMPARE(paragraphs.at(p).pictures.size(), drawing ? 1 : 0);
            if (!drawing)
                continue;
            const Picture &picture = paragraphs.at(p).pictures.front();
            QVERIFY(picture.beforeText);
            const QImage shown = QImage::fromData(picture.data);
            QVERIFY(!shown.isNull());
            QCOMPARE(
                shown.convertToFormat(QImage::Format_RGB32),
                QImage::fromData(PrintedDrawingPng(drawing)).convertToFormat(QImage::Format_RGB32));
        }

        QCOMPARE(paragraphs.last().text(), u"☆计算结束时间：14:05:09/03-07-2024☆"_s);
        QVERIFY(!paragraphs.last().spans.at(0).style.bold);
    }

    // The reinforcement design's table comes through as a table: its header and one row per
    // moment, every cell's text as the report holds it.
    void wordProcessorReadsTheDesignTable()
    {
        const QString soffice = FindLibreOffice();
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        const CalcOutcome design = DesignOutcome();
        ReportStore store;
        store.store(u"design"_s, design.report);
        QString log;
        const QByteArray fodt = ConvertToFlatText(soffice, BuildReportDocument(store, kNow), log);
        QVERIFY2(!fodt.isEmpty(), qPrintable(log));
        const QList<QStringList> rows = ReadTableRows(fodt);
        const ReportTable &table = TableOf(design.report);
        QCOMPARE(rows.size(), 1 + table.rows.size());
        const auto plain = [](const QString &cell) {
            QString text;
            const StyledText converted = ConvertMarkup(cell);
            for (const StyledRun &run : converted.paragraph(0))
                text += run.text;
            return text;
        };
        for (qsizetype c = 0; c < table.header.size(); ++c)
            QCOMPARE(rows[0][c], plain(table.header[c]));
        for (qsizetype r = 0; r < table.rows.size(); ++r) {
            QCOMPARE(rows[r + 1].size(), table.header.size());
            for (qsizetype c = 0; c < table.header.size(); ++c)
                QCOMPARE(rows[r + 1][c], plain(table.rows[r][c]));
        }
    }
};

QTEST_MAIN(TestReportLibreOffice)
#include "tst_reportlibreoffice.moc"
