// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/projectfile.h"
#include "project/registry.h"
#include "report/projectreport.h"
#include "report/reportmarkup.h"
#include "report/reportstore.h"
#include "resources/drawings.h"
#include "resources/printeddrawings.h"
#include "tests/document/docxpackage.h"
#include "tests/kernel/reportparagraphs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An exit code of -1 with empty texts stands for a program that did not start, crashed or ran out
// of time; RunReport then returns these defaults unchanged.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// marlowen-calc report under the locale the program is made for, with a runtime folder so that
// the GUI library does not complain about its absence, or without one (`runtimeDir` empty).
Run RunReport(const QStringList &args, const QString &runtimeDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG for every category and LC_NUMERIC does for numbers, so either one
    // inherited from the caller would override the locale set below.
    env.remove(u"LC_ALL"_s);
    env.remove(u"LC_NUMERIC"_s);
    env.insert(u"LANG"_s, u"zh_CN.UTF-8"_s);
    if (runtimeDir.isEmpty())
        env.remove(u"XDG_RUNTIME_DIR"_s);
    else
        env.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(MARLOWEN_CALC), QStringList{u"report"_s} + args);
    Run run;
    // Allows one minute. If the program is still running then, the destructor of QProcess kills it
    // on return.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // A document written to standard output is not valid UTF-8, so decoding damages it; just its
    // leading ASCII characters can be relied on in `out`.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Looks the name up in the registry. An unknown name ends the whole test program, so callers must
// first drop keys that are not calculations, such as boundaryType.
const Calculation &Command(const QString &name)
{
    for (const Calculation &command : Calculations()) {
        if (command.name == name)
            return command;
    }
    qFatal("no calculation %s", qPrintable(name));
}

// The report text that the calculations of a case give when run here.
QString ReportOf(const QJsonObject &calculations)
{
    ReportStore store;
    // QJsonObject goes through its keys in sorted order, so the order of the case file is already
    // lost here. Bottom, crack, flotation and wall run in that sequence, and arranging the
    // sections is left to the store.
    for (auto it = calculations.begin(); it != calculations.end(); ++it) {
        const Calculation &command = Command(it.key());
        FieldTexts texts;
        const QJsonObject fields = it.value().toObject();
        // Only the fields that the case names are passed on. A value that is not a string would
        // turn into an empty text.
        for (auto f = fields.begin(); f != fields.end(); ++f)
            texts.insert(f.key(), f.value().toString());
        store.store(command.name, RunCalculation(command, texts).report);
    }
    return store.joined();
}

// Gives an empty object if the example cannot be opened. The path is looked up from the test's
// source folder, so it does not depend on the working directory.
QJsonObject ExampleProject()
{
    QFile example(QFINDTESTDATA("../../examples/water-tank.marlowen"));
    if (!example.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(example.readAll()).object();
}

// The example without the calculations `left` in its report (each has a test of its own here).
QJsonObject ExampleProjectWithout(const QStringList &left)
{
    // Only the list of calculated names is shortened; the field texts of the calculations left out
    // stay in the project.
    QJsonObject example = ExampleProject();
    QJsonArray calculated;
    for (const QJsonValue name : example[u"calculated"_s].toArray()) {
        if (!left.contains(name.toString()))
            calculated.append(name);
    }
    // The array was read as a copy, so the shortened one has to be put back into the object.
    example[u"calculated"_s] = calculated;
    return example;
}

// Joins the runs of a paragraph and drops their styles, so comparisons made with it cover the
// wording but not superscripts, subscripts or headings.
QString ParagraphText(const StyledText &styled, qsizetype index)
{
    QString text;
    for (const StyledRun &run : styled.paragraph(index))
        text += run.text;
    return text;
}

} // namespace

// Each test runs the command-line program as a separate process and judges it by exit code, output
// streams and the files it leaves. Expected contents come from the same calculations run inside
// the test, not from stored documents. All tests share one temporary folder, where writing a name
// again replaces the earlier file.
class TestReportCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the full path, or an empty string if the file could not be written completely.
    // Comparing the result with an expected path therefore checks the writing too.
    QString write(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return file.fileName();
    }

    // Only forms the path; initTestCase creates the folder.
    QString runtimeDir() const { return m_dir.filePath(u"runtime"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        // Calculations run inside the test must format and read numbers as the started program
        // does under its LANG.
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(u"runtime"_s));
        // A runtime folder must be accessible to its owner alone. Qt warns about other
        // permissions, and that would disturb the tests that compare standard error exactly.
        QVERIFY(QFile::setPermissions(runtimeDir(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void writesTheReportOfEveryCalculation_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("edgeDrawing");
        // The calculations the report holds with the texts they run on; those of the case file
        // when empty.
        QTest::addColumn<QJsonObject>("runs");
        // The lines before the report's text (empty ones left out): the title alone, or, when the
        // project has its particulars, how its cover begins.
        QTest::addColumn<QStringList>("head");
        const QStringList title{u"计算书"_s};

        // The drawing of the edge condition is the wall's own, whatever the selector's choice.
        QTest::newRow("all four, another type chosen")
            << QByteArray(
                   R"({"flotation": {"H": "4.5"}, "crack": {"M": "180", "Com_rein": "HPB235"},
                 "bottom": {"La": "6", "Lb": "10"}, "wall": {"type": "B", "Lx": "7.2"},
                 "boundaryType": 3})")
            << 111 << QJsonObject() << title;
        // The selector says A but the wall was calculated as C, so the drawing for C, 112, is
        // expected.
        QTest::newRow("wall type C, type A chosen")
            << QByteArray(R"({"wall": {"type": "C"}, "boundaryType": 1})") << 112 << QJsonObject()
            << title;
        QTest::newRow("wall type B, nothing chosen")
            << QByteArray(R"({"wall": {"type": "B"}})") << 111 << QJsonObject() << title;
        // The 0 means that no paragraph may hold a picture, as both drawings belong to the wall.
        QTest::newRow("without a wall")
            << QByteArray(R"({"crack": {}, "bottom": {}})") << 0 << QJsonObject() << title;

        // The example's sections of text; its design's table is read in writesTheDesignTable.
        QVERIFY(ExampleProject()[u"calculated"_s].toArray().contains(u"design"_s));
        // Leaves the four calculations whose sections are text alone, which can be compared
        // paragraph by paragraph.
        const QJsonObject example = ExampleProjectWithout({u"design"_s, u"tank"_s});
        QJsonObject runs;
        for (const QJsonValue name : example[u"calculated"_s].toArray())
            runs.insert(name.toString(), example[name.toString()]);
        // Guards the row itself: if the example lost one of these calculations, the test would
        // otherwise pass while checking less.
        QCOMPARE(runs.keys(), (QStringList{u"bottom"_s, u"crack"_s, u"flotation"_s, u"wall"_s}));
        QTest::newRow("the example project")
            << QJsonDocument(example).toJson() << 112 << runs
            << QStringList{u"计算书"_s,
                           u"工程名称：某污水处理厂调节池"_s,
                           u"计算内容："_s,
                           u"壁板计算"_s,
                           u"底板计算"_s,
                           u"裂缝验算"_s,
                           u"抗浮验算"_s,
                           u"设计：王明\u3000\u3000签字：________________"_s,
                           u"校对：李华\u3000\u3000签字：________________"_s,
                           u"审核：陈刚\u3000\u3000签字：________________"_s};
        // The current texts differ from those in reportInputs, and the report must use the latter:
        // Lx is 7.2 and not 9.9. The La of "x" is no number, so a run on the current texts would
        // be refused instead of giving a document.
        QTest::newRow("a project with texts typed after calculating")
            << QByteArray(R"({"format": "marlowen-project", "version": 1, "boundaryType": 2,
                 "wall": {"type": "B", "Lx": "9.9"}, "bottom": {"La": "x"},
                 "calculated": ["bottom", "wall"],
                 "reportInputs": {"wall": {"type": "B", "Lx": "7.2"}, "bottom": {"La": "6"}}})")
            << 111
            << QJsonObject{{u"wall"_s, QJsonObject{{u"type"_s, u"B"_s}, {u"Lx"_s, u"7.2"_s}}},
                           {u"bottom"_s, QJsonObject{{u"La"_s, u"6"_s}}}}
            << title;
    }

    // The document holds the reports of the calculations as they run here, in the report's
    // order, with the drawings of the wall, whatever the order of the case file.
    void writesTheReportOfEveryCalculation()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, edgeDrawing);
        QFETCH(QJsonObject, runs);
        QFETCH(QStringList, head);
        const QString input = write(u"case.json"_s, json);
        const QString output = m_dir.filePath(u"out/report.docx"_s);
        QVERIFY(QDir(m_dir.path()).mkpath(u"out"_s));
        // Puts an older file in the way, so the run has to replace it and not merely create one.
        QVERIFY(write(u"out/report.docx"_s, "an older report"_ba) == output);

        const Run run = RunReport({u"--input"_s, input, u"--out"_s, output}, runtimeDir());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out, QString());
        // Hidden files are listed too, so a temporary file left beside the report would fail this.
        QCOMPARE(QDir(m_dir.filePath(u"out"_s)).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"report.docx"_s});

        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QMap<QString, QByteArray> entries = Unzip(file.readAll());
        const DocxBody body = ReadBody(entries[u"word/document.xml"_s]);
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));

        // Without `runs`, the case file itself names the calculations and their texts. The
        // boundary type has to go because ReportOf would look it up as a calculation and abort.
        QJsonObject calculations = runs.isEmpty() ? QJsonDocument::fromJson(json).object() : runs;
        calculations.remove(u"boundaryType"_s);
        const StyledText expected = ConvertMarkup(ReportOf(calculations));
        // The report's text and the closing block come last.
        const qsizetype first = body.paragraphs.size() - expected.paragraphCount() - 3;
        // Collects what stands ahead of the report's text. Blank paragraphs are skipped, so
        // spacing on the cover can change without breaking the test.
        QStringList before;
        for (qsizetype p = 0; p < first; ++p) {
            if (const QString text = body.paragraphs.at(p).text(); !text.isEmpty())
                before.append(text);
        }
        // A lone title must be all there is. A cover has more after the lines listed, so only its
        // beginning is compared.
        if (head.size() == 1)
            QCOMPARE(before, head);
        else
            QCOMPARE(before.mid(0, head.size()), head);
        // Counted from the end: with 40 paragraphs in the body and 30 expected, `first` is 7, so 7
        // to 36 are compared and 37 to 39 are left to the closing block.
        for (qsizetype p = 0; p < expected.paragraphCount(); ++p)
            QCOMPARE(body.paragraphs.at(first + p).text(), ParagraphText(expected, p));
        // The program uses its own clock, so only the form of the closing line can be checked, not
        // its time.
        static const QRegularExpression closing(
            u"^☆计算结束时间：\\d\\d:\\d\\d:\\d\\d/\\d\\d-\\d\\d-\\d{4}☆$"_s);
        QVERIFY2(closing.match(body.paragraphs.last().text()).hasMatch(),
                 qPrintable(body.paragraphs.last().text()));

        const bool wall = calculations.contains(u"wall"_s);
        const QMap<QString, QString> targets =
            ReadRelationships(entries[u"word/_rels/document.xml.rels"_s]);
        // Goes over the whole body, cover and closing block included, so a picture in any other
        // paragraph fails as well.
        for (qsizetype p = 0; p < body.paragraphs.size(); ++p) {
            const qsizetype line = p + 1 - (first - 1); // of the report's own paragraphs
            const int drawing = !wall ? 0 : line == 4 ? 102 : line == 16 ? edgeDrawing : 0;
            QCOMPARE(body.paragraphs.at(p).pictures.size(), drawing ? 1 : 0);
            if (!drawing)
                continue;
            // Compared by their pixels with the drawing rendered here.
            const QString target =
                targets.value(body.paragraphs.at(p).pictures.front().relationship);
            // Both images are brought to one pixel format first, so a different PNG encoding of
            // the same drawing does not count as a difference.
            QCOMPARE(
                QImage::fromData(entries[u"word/"_s + target])
                    .convertToFormat(QImage::Format_RGB32),
                QImage::fromData(PrintedDrawingPng(drawing)).convertToFormat(QImage::Format_RGB32));
        }
        // Styles, settings, fonts, the running header and footer; the pictures.
        QCOMPARE(targets.size(), 5 + (wall ? 2 : 0));
    }

    // By the extension, the same report as a PDF, replacing what was there.
    void writesPdf()
    {
        // The capital letters are deliberate input: the extension has to be recognised whatever
        // its case.
        const QString output = m_dir.filePath(u"Report.PDF"_s);
        QVERIFY(write(u"Report.PDF"_s, "an older report"_ba) == output);
        const Run run = RunReport(
            {u"--input"_s, QFINDTESTDATA("../../examples/water-tank.marlowen"), u"--out"_s, output},
            runtimeDir());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The signature at the start of a PDF file; the older text would not have it.
        QVERIFY(file.read(5) == "%PDF-");
        QProcess text;
        // Needs the pdftotext tool to be installed, otherwise the wait below fails. The options
        // stop it after page 1 and send the text to standard output.
        text.start(u"pdftotext"_s, {u"-l"_s, u"1"_s, output, u"-"_s});
        QVERIFY(text.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
        // The project has its particulars: the first page is the cover.
        QCOMPARE(lines.mid(0, 4), (QStringList{u"计算书"_s, u"工程名称：某污水处理厂调节池"_s,
                                               u"计算内容："_s, u"壁板计算"_s}));
    }

    // Without a runtime folder Qt warns; a report written says nothing on standard error, but
    // with --verbose, which lets Qt's own messages through.
    void quietUnlessVerbose_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("verbose");

        QTest::newRow("pdf") << u"quiet.pdf"_s << false;
        QTest::newRow("docx") << u"quiet.docx"_s << false;
        // A dash as output name sends the document to standard output, so there is no file to look
        // for.
        QTest::newRow("docx to standard output") << u"-"_s << false;
        QTest::newRow("pdf, verbose") << u"verbose.pdf"_s << true;
        QTest::newRow("docx, verbose") << u"verbose.docx"_s << true;
    }

    void quietUnlessVerbose()
    {
        QFETCH(QString, output);
        QFETCH(bool, verbose);
        QStringList args{u"--input"_s, QFINDTESTDATA("../../examples/water-tank.marlowen"),
                         u"--out"_s, output == u"-" ? output : m_dir.filePath(output)};
        // Goes in front so that the output name stays the last argument, which the check for the
        // file relies on. RunReport still puts the command's name before it.
        if (verbose)
            args.prepend(u"--verbose"_s);
        // The empty folder name makes RunReport remove the variable, which provokes the warning
        // this test is about.
        const Run run = RunReport(args, {});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // A .docx file is a ZIP archive and starts with PK; being ASCII, these two letters survive
        // the decoding of `out`.
        QVERIFY(output == u"-" ? run.out.startsWith(u"PK"_s) : QFile::exists(args.last()));
        if (verbose)
            QVERIFY2(run.err.contains(u"XDG_RUNTIME_DIR"_s), qPrintable(run.err));
        else
            QCOMPARE(run.err, QString());
    }

    void writesTheDesignTable_data()
    {
        QTest::addColumn<QByteArray>("json");
        // There is one row per moment designed for, so the count follows from the other
        // calculations: 18 with a type C wall and the bottom slab, 4 with the bottom slab alone.
        QTest::addColumn<int>("rows"); // of the design's table; 0: no table
        QTest::newRow("a case with a design")
            << QByteArray(R"({"design": {"tw": "450"}, "wall": {"type": "C"}, "bottom": {}})")
            << 18;
        QTest::newRow("a case without one")
            << QByteArray(R"({"wall": {"type": "C"}, "bottom": {}})") << 0;
        QTest::newRow("a project with the design calculated")
            << QByteArray(R"({"format": "marlowen-project", "boundaryType": 3,
                 "design": {"cb": "50"}, "calculated": ["bottom", "design"]})")
            << 4;
        // The design is listed as outdated and not as calculated, so the report must have neither
        // its table nor its heading.
        QTest::newRow("a project whose design is out of date")
            << QByteArray(R"({"format": "marlowen-project", "calculated": ["wall"],
                 "outdated": ["design"]})")
            << 0;
        // Here the example keeps its design, unlike in the test of the text sections; only the
        // tank is left out.
        QTest::newRow("the example project")
            << QJsonDocument(ExampleProjectWithout({u"tank"_s})).toJson() << 18;
    }

    // The design's section comes last, with its rows as a real table of the document: a
    // header row repeated on each page, then one row per moment, the cells as the report's
    // table holds them.
    void writesTheDesignTable()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, rows);
        const QString input = write(u"design.json"_s, json);
        const QString output = m_dir.filePath(u"design.docx"_s);
        const Run run = RunReport({u"--input"_s, input, u"--out"_s, output}, runtimeDir());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const DocxBody body = ReadBody(Unzip(file.readAll())[u"word/document.xml"_s]);
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        QCOMPARE(body.tables.size(), rows > 0 ? 1 : 0);
        // Table and heading must appear or be absent together; a heading without its table would
        // fail here.
        const bool heading = std::ranges::any_of(body.paragraphs, [](const DocxParagraph &p) {
            return p.text() == u"☆配筋计算结果☆"_s;
        });
        QCOMPARE(heading, rows > 0);
        if (rows == 0)
            return;

        // Reads the same input file through the library and runs it inside the test, so the
        // expected cells follow the calculation and are not written out here.
        const ReportStore store = RunCalculated(*ReadProjectFile(input)).store;
        const ReportTable &expected = TableOf(store.section(u"design"_s));
        const DocxTable &table = body.tables.first();
        QVERIFY(table.headerRow);
        QCOMPARE(table.rows.size(), 1 + rows);
        // The header goes in front of the rows so that index r means the same row in `cells` and
        // in the document's table, which holds 1 + rows in total.
        QList<QStringList> cells{expected.header};
        cells += expected.rows;
        for (qsizetype r = 0; r < cells.size(); ++r) {
            QCOMPARE(table.rows[r].size(), 12);
            // The cells hold markup, so they are converted before comparing; each one is expected
            // to be a single paragraph.
            for (qsizetype c = 0; c < cells[r].size(); ++c)
                QCOMPARE(table.rows[r][c], ParagraphText(ConvertMarkup(cells[r][c]), 0));
        }
        // After the sections before it.
        QVERIFY(table.afterParagraphs > 1 + store.section(u"bottom"_s).size());
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("err");

        QTest::newRow("a wall field that is no number")
            << QByteArray(R"({"wall": {"type": "A", "Lx": "abc"}})")
            << u"wall: 输入错误: Lx应为数字,请检查输入是否有误！\n"_s;
        QTest::newRow("a wall out of range")
            << QByteArray(R"({"wall": {"type": "C", "Lx": "9.8", "Ly": "6.6"}})")
            << u"wall: 超出范围: 您所选择的板的类型(Ly/Lx)应在0.50→1.00范围内，请重新输入！\n"_s;
        // The wall is accepted, but one refused calculation is enough to refuse the whole report.
        QTest::newRow("a later calculation refused")
            << QByteArray(R"({"wall": {"type": "A"}, "flotation": {"H": "x"}})")
            << u"flotation: 输入错误: 水位距底板底面高度应为数字,请检查输入是否有误！\n"_s;
        // The messages come with bottom before crack although the case file names crack first.
        QTest::newRow("two calculations refused, each named")
            << QByteArray(R"({"crack": {"M": "-1"}, "bottom": {"La": "-9"}})")
            << u"bottom: 输入错误: Lx的值不能为负,请检查输入是否有误！\n"
               "crack: 输入错误: 弯矩M值不能为负,请检查输入是否有误！\n"_s;
        // With nothing calculated there is no calculation to name, so the line starts with the
        // title of the box.
        QTest::newRow("no calculation")
            << QByteArray("{}") << u"错误: 没有计算数据可写入！请先进行计算！\n"_s;
        // The selector's choice is not a calculation and does not make a report by itself.
        QTest::newRow("a boundary type only") << QByteArray(R"({"boundaryType": 2})")
                                              << u"错误: 没有计算数据可写入！请先进行计算！\n"_s;
    }

    // A refusal prints its boxes after the name of their calculation and writes nothing, not
    // even over an older file.
    void refusals()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, err);
        const QString input = write(u"refused.json"_s, json);
        const QString output = write(u"kept.docx"_s, "an older report"_ba);
        const Run run = RunReport({u"--input"_s, input, u"--out"_s, output}, runtimeDir());
        QCOMPARE(run.exitCode, 2);
        // Compared as a whole, so a refused calculation must not add a usage hint or other
        // messages.
        QCOMPARE(run.err, err);
        QFile kept(output);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The older report must still be there byte for byte, which shows that the file is not
        // opened for writing before the calculations have passed.
        QCOMPARE(kept.readAll(), "an older report"_ba);
    }

    void badCaseFiles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");

        // The text has 9 characters, so the fault is reported at column 10, just past its end.
        QTest::newRow("not JSON") << QByteArray(R"({"wall": )")
                                  << u"：不是有效的JSON文件：第1行第10列，对象缺少结尾的“}”"_s;
        QTest::newRow("a list") << QByteArray("[1, 2]") << u"：不是Marlowen工程文件"_s;
        QTest::newRow("unknown key")
            << QByteArray(R"({"roof": {}})")
            << u"：未知的键“roof”（可用的键：wall, bottom, crack, flotation, design, tank, "
               "boundaryType, numberLocale）"_s;
        // Field values are the texts of input boxes, so even a valid number has to be given as a
        // string.
        QTest::newRow("a number for a text") << QByteArray(R"({"wall": {"type": "A", "Lx": 6.6}})")
                                             << u"：“wall.Lx”应为文本，而不是数字"_s;
        QTest::newRow("a calculation that is no object")
            << QByteArray(R"({"bottom": "9"})") << u"：“bottom”应为对象，而不是文本"_s;
        QTest::newRow("unknown field")
            << QByteArray(R"({"wall": {"type": "A", "Lz": "1"}})") << u"：“wall”中未知的字段“Lz”"_s;
        QTest::newRow("unknown edge condition")
            << QByteArray(R"({"wall": {"type": "D"}})") << u"：“wall.type”应为A、B、C之一"_s;
        QTest::newRow("edge condition missing")
            << QByteArray(R"({"wall": {"Lx": "6"}})") << u"：缺少“wall.type”（A、B、C之一）"_s;
        QTest::newRow("boundary type out of range")
            << QByteArray(R"({"wall": {"type": "A"}, "boundaryType": 4})")
            << u"：“boundaryType”应为数字1、2或3"_s;
        QTest::newRow("boundary type as text")
            << QByteArray(R"({"wall": {"type": "A"}, "boundaryType": "1"})")
            << u"：“boundaryType”应为数字1、2或3"_s;
        // A value between two allowed ones must be refused and not rounded or cut to a whole
        // number.
        QTest::newRow("boundary type not whole")
            << QByteArray(R"({"wall": {"type": "A"}, "boundaryType": 1.5})")
            << u"：“boundaryType”应为数字1、2或3"_s;
        // The cases are raw bytes because a QJsonObject holds a key only once and could not
        // express this one.
        QTest::newRow("a key given twice")
            << QByteArray(R"({"wall": {"type": "A"}, "wall": {"type": "B"}})")
            << u"：键“wall”出现了两次"_s;
        // One character more than the limit: 32768 against 32767. The text is assembled from parts
        // because of its length.
        QTest::newRow("a field longer than a text box holds")
            << QByteArray(R"({"flotation": {"H": ")") + QByteArray(32768, '4') + "\"}}"
            << u"：“flotation.H”的文本有32768个字符，超过了文本框最多可容纳的32767个字符"_s;
        QTest::newRow("a newer project")
            << QByteArray(R"({"format": "marlowen-project", "version": 2})")
            << u"：由较新版本的Marlowen保存"_s;
    }

    void badCaseFiles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, problem);
        const QString input = write(u"bad.json"_s, json);
        const QString output = m_dir.filePath(u"never.docx"_s);
        const Run run = RunReport({u"--input"_s, input, u"--out"_s, output}, runtimeDir());
        QCOMPARE(run.exitCode, 2);
        // Problems with the file itself are reported with the program's name and the path, unlike
        // refusals, which start with the name of a calculation.
        QVERIFY2(run.err.startsWith(u"marlowen-calc: "_s + input), qPrintable(run.err));
        QVERIFY2(run.err.contains(problem), qPrintable(run.err));
        QVERIFY(run.err.endsWith(u"Try 'marlowen-calc --help'.\n"_s));
        // This output name must not be used by another test, since all of them share the folder
        // and a leftover file would fail the check.
        QVERIFY(!QFile::exists(output));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");

        QTest::newRow("no output")
            << QStringList{u"--input"_s, u"case.json"_s} << 2
            << u"report needs --input PROJECT.marlowen (or CASE.json) and --out FILE.docx"_s;
        QTest::newRow("option without its file")
            << QStringList{u"--out"_s} << 2 << u"option --out needs a file name"_s;
        QTest::newRow("unknown option")
            << QStringList{u"--input"_s, u"a.json"_s, u"--show"_s, u"display"_s} << 2
            << u"unknown argument '--show'"_s;
        // Also covers options written with an equals sign, in which name and value are one
        // argument.
        QTest::newRow("input missing")
            << QStringList{u"--input=/nonexistent/case.json"_s, u"--out=x.docx"_s} << 2
            << u"/nonexistent/case.json：无法读取文件：No such file or directory"_s;
        QTest::newRow("output neither .docx nor .pdf")
            << QStringList{u"--input"_s, u"wall.json"_s, u"--out"_s, u"x.txt"_s} << 2
            << u"report: --out x.txt: the report is written as .docx or .pdf, chosen by the "
               "extension"_s;
        QTest::newRow("output without extension")
            << QStringList{u"--input"_s, u"wall.json"_s, u"--out=x"_s} << 2
            << u"report: --out x: the report is written as .docx or .pdf"_s;
        // Arguments and input are in order here and only the writing fails, which gives exit code
        // 1 where the other rows give 2.
        QTest::newRow("output folder missing")
            << QStringList{u"--input"_s, u"wall.json"_s, u"--out"_s, u"/nonexistent/r.docx"_s} << 1
            << u"marlowen-calc: cannot write /nonexistent/r.docx: "_s;
    }

    void usage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        // Gives the rows with a faulty output a valid input, so the message they get can only be
        // about the output.
        write(u"wall.json"_s, R"({"wall": {"type": "A"}})");
        // Bare .json names are moved into the temporary folder. Arguments containing a slash stay
        // as they are, which keeps the path that must not exist.
        for (QString &arg : args) {
            if (arg.endsWith(u".json") && !arg.contains(u'/'))
                arg = m_dir.filePath(arg);
        }
        const Run run = RunReport(args, runtimeDir());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
        // These names are relative, and RunReport sets no working directory, so the program would
        // have written them to the folder this test runs in.
        for (const QString &written : {u"x.docx"_s, u"x.txt"_s, u"x"_s})
            QVERIFY(!QFile::exists(written));
    }
};

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
