// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/projectfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how a project becomes JSON and comes back: SerializeProject and ParseProject on bytes,
// WriteProjectFile and ReadProjectFile on files in a temporary folder. Many rows are JSON texts
// set against a ProjectData built by changing a new project, or against the exact message of the
// fault. Two kinds of input run through them: project files, known by their "format" key, and case
// files without it, in which each calculation present is run. This name is handed to the parser
// for input that comes from no file, and it heads the messages.
const QString kName = u"工程.marlowen"_s;

// Every window text of every calculation set to the text followed by the field's name, so that
// no two fields hold the same text; each calculation ran on its window texts.
ProjectData EveryFieldHolding(const QString &text)
{
    ProjectData data = NewProjectData();
    // The texts are changed in place through the iterators. With the text "7" the field Lx then
    // holds "7Lx", so fields swapped on the way through the file would show.
    for (auto calculation = data.texts.begin(); calculation != data.texts.end(); ++calculation) {
        for (auto field = calculation->begin(); field != calculation->end(); ++field)
            *field = text + field.key();
    }
    data.boundaryType = BoundaryType::B;
    // The runs are taken after the texts and the boundary type are set, as each copies what it
    // finds; taken earlier they would differ from the windows.
    for (const Calculation &calculation : Calculations())
        data.calculated.append(CurrentRun(data, calculation.name));
    data.info = {text + u"名称"_s, text + u"设计"_s, text + u"校对"_s, text + u"审核"_s};
    return data;
}

// Gives the parsed project, or a default-built one after printing the fault as a warning. A row
// that should parse but does not then fails at its comparison, with the reason in the test's
// output.
ProjectData Parsed(const QByteArray &bytes)
{
    const Expected<ProjectData> read = ParseProject(bytes, kName);
    if (!read)
        qWarning("%s", qPrintable(read.fault()));
    // The result may be dereferenced only when it holds a project.
    return read ? *read : ProjectData{};
}

// Gives the fault's text, or an empty string when the bytes parse. The rows of faults() expect a
// message, so input accepted by mistake fails there too.
QString FaultOf(const QByteArray &bytes)
{
    const Expected<ProjectData> read = ParseProject(bytes, kName);
    return read ? QString() : read.fault();
}

// Puts raw JSON members behind a valid head; the comma is added only when there are members.
// Taking text instead of a QJsonObject makes it possible to give a key twice or to write it with
// an escape, which an object could not hold.
QByteArray ProjectWith(const QByteArray &members)
{
    return QByteArray(R"({"format": "marlowen-project", "version": 1)") +
           (members.isEmpty() ? ""_ba : ", "_ba + members) + "}"_ba;
}

// A new project with the changes in `edit` made to it.
ProjectData NewWith(const std::function<void(ProjectData &)> &edit)
{
    // The lambda changes a fresh copy, so the rows do not affect each other.
    ProjectData data = NewProjectData();
    edit(data);
    return data;
}

// Gives a run whose wall type may differ from the project's boundary type, which CurrentRun alone
// cannot make. The data are not changed.
CalculationRun RunWithType(const ProjectData &data, const QString &calculation, const QString &type)
{
    CalculationRun run = CurrentRun(data, calculation);
    run.texts.insert(u"type"_s, type);
    return run;
}

} // namespace

// The slots share one temporary folder, which is removed with the object. Files therefore outlive
// the row that made them, and slots must use different names or expect a file to be there.
class TestProjectFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // When this fails Qt Test runs none of the other slots, which would have nowhere to write.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << QString();
        QTest::newRow("decimal comma") << u"1,5"_s;
        QTest::newRow("full-width digits") << u"６.６"_s;
        QTest::newRow("Chinese") << u"六米六"_s;
        QTest::newRow("line break") << u"6.6\r\n "_s;
        // Holds a backslash followed by u0041 as plain characters; read back as an escape it would
        // turn into the letter A.
        QTest::newRow("quotes and backslashes") << u"\"6\\6\" \\\\u0041 \\"_s;
        QTest::newRow("control characters and a tab") << u"\t\u0001\u001f"_s;
        // One character but two UTF-16 units, which must stay together.
        QTest::newRow("a character outside the basic plane") << u"𠀋"_s;
        // Half of a pair has no valid UTF-8 form, and faults() has its raw bytes refused, so it
        // comes back only if it is written in another way.
        QTest::newRow("a lone surrogate") << QString(QChar(0xD800));
    }

    // Every text of every window, the boundary type, the runs and the particulars come back
    // exactly, through the bytes and through a file.
    void roundTrip()
    {
        QFETCH(QString, text);
        const ProjectData data = EveryFieldHolding(text);
        // First without a file, so that a failure here points to the format and not to the
        // writing.
        QCOMPARE(Parsed(SerializeProject(data)), data);

        const QString path = m_dir.filePath(u"round trip.marlowen"_s);
        QVERIFY(WriteProjectFile(path, data));
        const Expected<ProjectData> read = ReadProjectFile(path);
        // Checked before the result is dereferenced below.
        QVERIFY(read);
        QCOMPARE(*read, data);
    }

    // The file holds every field of every calculation, the wall's type among them, so that it
    // is a case file too.
    void holdsEveryField()
    {
        ProjectData data = NewProjectData();
        data.boundaryType = BoundaryType::C;
        // Read with Qt's own parser instead of ParseProject, to see the keys as they stand in the
        // file.
        const QJsonObject root = QJsonDocument::fromJson(SerializeProject(data)).object();
        QCOMPARE(root.value(u"format"_s).toString(), u"marlowen-project"_s);
        QCOMPARE(root.value(u"version"_s).toInt(), 1);
        // The types are numbered from 1 in the file: A is 1, B is 2 and C is 3.
        QCOMPARE(root.value(u"boundaryType"_s).toInt(), 3);
        for (const Calculation &calculation : Calculations()) {
            const QJsonObject fields = root.value(calculation.name).toObject();
            // The counts include the listed fields, type and method, which the project's own texts
            // leave out.
            QCOMPARE(fields.size(), calculation.fields.size());
            for (const FieldSpec &field : calculation.fields) {
                // The wall's type is the boundary type's; the method the default's.
                const QString expected = field.name == u"type" ? u"C"_s : field.defaultText;
                QCOMPARE(fields.value(field.name).toString(), expected);
            }
        }
        QCOMPARE(root.value(u"calculated"_s).toArray(), QJsonArray());
        // Both keys are written only when there is something to put in them.
        QVERIFY(!root.contains(u"reportInputs"_s));
        QVERIFY(!root.contains(u"outdated"_s));
        // QJsonObject gives its keys sorted, so the order here is that of the alphabet and not of
        // the particulars.
        QCOMPARE(root.value(u"info"_s).toObject().keys(),
                 (QStringList{u"checker"_s, u"designer"_s, u"projectName"_s, u"reviewer"_s}));
    }

    void reportInputs_data()
    {
        QTest::addColumn<ProjectData>("data");
        QTest::addColumn<QStringList>("kept"); // the runs written under "reportInputs"

        QTest::newRow("every run on its window texts")
            << EveryFieldHolding(u"7"_s) << QStringList();
        QTest::newRow("typed after calculating") << [] {
            ProjectData data = EveryFieldHolding(u"7"_s);
            // The runs were taken before this, so the wall's still holds "7Lx" while the window
            // has "8". The calculations left alone need no entry.
            data.texts[u"wall"_s][u"Lx"_s] = u"8"_s;
            data.texts[u"flotation"_s][u"H"_s] = QString();
            return data;
        }() << QStringList{u"flotation"_s, u"wall"_s};
        // The wall's type is that of its run, the boundary type stays the selector's.
        QTest::newRow("another type chosen after calculating") << NewWith([](ProjectData &data) {
            // Only the type differs, and it is no window text: it fits in the wall's own "type",
            // so nothing is kept apart.
            data.calculated.append(RunWithType(data, u"wall"_s, u"C"_s));
        }) << QStringList();
        QTest::newRow("another type chosen and a text typed") << NewWith([](ProjectData &data) {
            data.calculated.append(RunWithType(data, u"wall"_s, u"C"_s));
            // Typed after the run was taken, which is what makes the run differ from the window.
            data.texts[u"wall"_s][u"JD"_s] = u"abc"_s;
        }) << QStringList{u"wall"_s};
        // A run taken by plate theory from a range box is kept so: the window texts are the
        // tables'.
        QTest::newRow("runs by plate theory") << NewWith([](ProjectData &data) {
            // The texts are set before the runs are taken, so only the method tells the runs from
            // the window texts.
            data.texts[u"wall"_s][u"Lx"_s] = u"20"_s;
            data.texts[u"wall"_s][u"Ly"_s] = u"5"_s;
            data.texts[u"bottom"_s][u"Lb"_s] = u"20"_s;
            for (const QString &name : {u"wall"_s, u"bottom"_s, u"crack"_s}) {
                CalculationRun run = CurrentRun(data, name);
                // The crack width has no method; its run equals the window texts and is not kept.
                if (name != u"crack")
                    run.texts.insert(u"method"_s, u"plate"_s);
                data.calculated.append(run);
            }
        }) << QStringList{u"bottom"_s, u"wall"_s};
    }

    // A run whose texts are no longer the window texts keeps its own, so that the reopened
    // project holds the same runs.
    void reportInputs()
    {
        QFETCH(ProjectData, data);
        QFETCH(QStringList, kept);
        const QByteArray bytes = SerializeProject(data);
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        // The names come sorted, hence flotation before wall in the rows. A missing "reportInputs"
        // gives an empty list.
        QCOMPARE(root.value(u"reportInputs"_s).toObject().keys(), kept);
        // Whatever was kept apart must be put back into the right run.
        QCOMPARE(Parsed(bytes), data);
    }

    // A result out of date is not in the report, and the reopened project still says so.
    void writesOutdated()
    {
        ProjectData data = NewProjectData();
        // Only the bottom slab is in the report; the design is named as out of date without having
        // a run.
        data.calculated = {CurrentRun(data, u"bottom"_s)};
        data.outdated = {u"design"_s};
        const QByteArray bytes = SerializeProject(data);
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(root.value(u"calculated"_s).toArray(), QJsonArray{u"bottom"_s});
        QCOMPARE(root.value(u"outdated"_s).toArray(), QJsonArray{u"design"_s});
        QCOMPARE(Parsed(bytes), data);
    }

    // A text means the same number wherever the file is opened: written as the reader's locale
    // writes numbers, and saved there and opened where it was typed, the text typed.
    void numberLocale_data()
    {
        QTest::addColumn<QString>("writer"); // no "numberLocale" when empty
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");

        // In zh_CN this is nine with three decimals. Left as it is, a German reader would take it
        // for nine thousand.
        QTest::newRow("zh_CN to de_DE") << u"zh_CN"_s << u"de_DE"_s << u"9.000"_s << u"9,000"_s;
        QTest::newRow("de_DE to zh_CN") << u"de_DE"_s << u"zh_CN"_s << u"10,200"_s << u"10.200"_s;
        // Both signs change places, the grouping comma as well as the decimal point.
        QTest::newRow("grouped") << u"zh_CN"_s << u"de_DE"_s << u"1,234.5"_s << u"1.234,5"_s;
        QTest::newRow("negative") << u"zh_CN"_s << u"de_DE"_s << u"-0.25"_s << u"-0,25"_s;
        QTest::newRow("with an exponent") << u"de_DE"_s << u"zh_CN"_s << u"1,5e3"_s << u"1.5e3"_s;
        // A file that names no locale is read as written in zh_CN.
        QTest::newRow("without the key, as zh_CN")
            << QString() << u"de_DE"_s << u"9.000"_s << u"9,000"_s;
        // The two locales write numbers alike, so the text is not touched.
        QTest::newRow("the same format")
            << u"zh_CN"_s << u"en_US"_s << u"1,234.5"_s << u"1,234.5"_s;
        // Not a number in the writer's locale, so the point in it is no decimal sign and stays.
        QTest::newRow("a text that is no number")
            << u"zh_CN"_s << u"de_DE"_s << u"9.0米"_s << u"9.0米"_s;
        QTest::newRow("empty") << u"zh_CN"_s << u"de_DE"_s << QString() << QString();
    }

    void numberLocale()
    {
        QFETCH(QString, writer);
        QFETCH(QString, reader);
        QFETCH(QString, typed);
        QFETCH(QString, read);
        const QLocale before;
        // A failing QVERIFY or QCOMPARE returns at once; the guard puts the locale back on that
        // way out too.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });

        // Set before parsing, because the texts are turned into the reader's format while the file
        // is read.
        QLocale::setDefault(QLocale(reader));
        // Built by hand and not by SerializeProject, so that "numberLocale" can be left out and
        // the text is exactly the one typed.
        QJsonObject root{{u"format"_s, u"marlowen-project"_s},
                         {u"flotation"_s, QJsonObject{{u"H"_s, typed}}},
                         {u"calculated"_s, QJsonArray{u"flotation"_s}}};
        if (!writer.isEmpty())
            root.insert(u"numberLocale"_s, writer);
        const ProjectData opened = Parsed(QJsonDocument(root).toJson());
        QCOMPARE(opened.texts.value(u"flotation"_s).value(u"H"_s), read);
        // The run in the report is turned along with the window text; otherwise it would look
        // stale as soon as the file is opened.
        QCOMPARE(opened.calculated.value(0).texts.value(u"H"_s), read);

        // Saved while the reader's locale is still the default, then opened under the writer's.
        // "9.000" from zh_CN becomes "9,000" in German and must be "9.000" again here.
        const QByteArray saved = SerializeProject(opened);
        QLocale::setDefault(QLocale(writer.isEmpty() ? u"zh_CN"_s : writer));
        const ProjectData back = Parsed(saved);
        QCOMPARE(back.texts.value(u"flotation"_s).value(u"H"_s), typed);
        QCOMPARE(back.calculated.value(0).texts.value(u"H"_s), typed);
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<ProjectData>("expected");

        // Not even the version is required; what is missing is as in a new project.
        QTest::newRow("missing keys take the defaults")
            << QByteArray(R"({"format": "marlowen-project"})") << NewProjectData();
        // The three bytes before the brace are the UTF-8 byte order mark and must be skipped.
        QTest::newRow("a byte order mark")
            << "\xEF\xBB\xBF"_ba + ProjectWith({}) << NewProjectData();
        // Unknown keys pass at each level, even with values of the wrong kind such as the number
        // for Lz. A case file with an unknown key is refused instead, see faults_data().
        QTest::newRow("unknown keys are ignored")
            << ProjectWith(R"("roof": {"h": 1}, "wall": {"Lz": 2, "Lx": "7"},
                 "calculated": ["wall"], "info": {"phone": 1, "checker": "李"},
                 "reportInputs": {"roof": 5})")
            << NewWith([](ProjectData &data) {
                   data.texts[u"wall"_s][u"Lx"_s] = u"7"_s;
                   data.calculated.append(CurrentRun(data, u"wall"_s));
                   data.info.checker = u"李"_s;
               });
        // The file's order does not count: flotation, wall, crack are read as wall, crack,
        // flotation.
        QTest::newRow("runs in the report's order")
            << ProjectWith(R"("calculated": ["flotation", "wall", "crack"])")
            << NewWith([](ProjectData &data) {
                   for (const QString &name : {u"wall"_s, u"crack"_s, u"flotation"_s})
                       data.calculated.append(CurrentRun(data, name));
               });
        // The selector gets B from the number 2, while the run in the report keeps C.
        QTest::newRow("the wall runs with its own type")
            << ProjectWith(R"("boundaryType": 2, "wall": {"type": "C"}, "calculated": ["wall"])")
            << NewWith([](ProjectData &data) {
                   data.boundaryType = BoundaryType::B;
                   data.calculated.append(RunWithType(data, u"wall"_s, u"C"_s));
               });
        QTest::newRow("the wall without a type runs with the boundary type")
            << ProjectWith(R"("boundaryType": 3, "calculated": ["wall"])")
            << NewWith([](ProjectData &data) {
                   data.boundaryType = BoundaryType::C;
                   data.calculated.append(CurrentRun(data, u"wall"_s));
               });
        // A kept run is laid over the defaults, not over the window texts: it has Lb 8 but the
        // default La, although the window's La is 5. The entry for crack has no effect, as crack
        // is not in the report.
        QTest::newRow("kept texts over the defaults")
            << ProjectWith(R"("bottom": {"La": "5"}, "calculated": ["bottom"],
                 "reportInputs": {"bottom": {"Lb": "8"}, "crack": {"M": "1"}})")
            << NewWith([](ProjectData &data) {
                   // Taken before La is set to 5 below, since the run must hold the default La.
                   CalculationRun run = CurrentRun(data, u"bottom"_s);
                   run.texts[u"Lb"_s] = u"8"_s;
                   data.calculated.append(run);
                   data.texts[u"bottom"_s][u"La"_s] = u"5"_s;
               });
        // Without "format" and "calculated", the calculations present are the ones run, in the
        // report's order. The wall's type also sets the boundary type.
        QTest::newRow("a case file runs every calculation in it")
            << QByteArray(R"({"flotation": {"H": "4.5"}, "wall": {"type": "B", "Lx": "7.2"}})")
            << NewWith([](ProjectData &data) {
                   data.boundaryType = BoundaryType::B;
                   data.texts[u"wall"_s][u"Lx"_s] = u"7.2"_s;
                   data.texts[u"flotation"_s][u"H"_s] = u"4.5"_s;
                   data.calculated = {CurrentRun(data, u"wall"_s),
                                      CurrentRun(data, u"flotation"_s)};
               });
        // The method goes into the run and not into the window texts.
        QTest::newRow("a case file by plate theory")
            << QByteArray(R"({"wall": {"type": "A", "Lx": "20", "method": "plate"},
                 "bottom": {"method": "table"}})")
            << NewWith([](ProjectData &data) {
                   data.texts[u"wall"_s][u"Lx"_s] = u"20"_s;
                   CalculationRun wall = CurrentRun(data, u"wall"_s);
                   wall.texts.insert(u"method"_s, u"plate"_s);
                   data.calculated = {wall, CurrentRun(data, u"bottom"_s)};
               });
        // With no entry under "reportInputs", the run takes its method from the calculation's own
        // object.
        QTest::newRow("a project's method where no text was kept")
            << ProjectWith(R"("bottom": {"Lb": "20", "method": "plate"}, "calculated": ["bottom"])")
            << NewWith([](ProjectData &data) {
                   data.texts[u"bottom"_s][u"Lb"_s] = u"20"_s;
                   CalculationRun run = CurrentRun(data, u"bottom"_s);
                   run.texts.insert(u"method"_s, u"plate"_s);
                   data.calculated.append(run);
               });
        // A boundary type given in the file wins over the wall's type for the selector, but the
        // wall still runs as A.
        QTest::newRow("a case file with a boundary type of its own")
            << QByteArray(R"({"boundaryType": 3, "wall": {"type": "A"}})")
            << NewWith([](ProjectData &data) {
                   data.boundaryType = BoundaryType::C;
                   data.calculated.append(RunWithType(data, u"wall"_s, u"A"_s));
               });
        // An empty object is enough to have the calculation run on its defaults.
        QTest::newRow("a case file without a wall")
            << QByteArray(R"({"crack": {}})") << NewWith([](ProjectData &data) {
                   data.calculated.append(CurrentRun(data, u"crack"_s));
               });
        // A key counts as given twice only within one object; here each Lx is used in its own
        // place.
        QTest::newRow("the same key in two objects")
            << ProjectWith(R"("wall": {"Lx": "1"}, "reportInputs": {"wall": {"Lx": "2"}},
                 "calculated": ["wall"])")
            << NewWith([](ProjectData &data) {
                   CalculationRun run = CurrentRun(data, u"wall"_s);
                   run.texts[u"Lx"_s] = u"2"_s;
                   data.calculated.append(run);
                   data.texts[u"wall"_s][u"Lx"_s] = u"1"_s;
               });
        QTest::newRow("a result out of date")
            << ProjectWith(R"("calculated": ["wall"], "outdated": ["design"])")
            << NewWith([](ProjectData &data) {
                   data.calculated.append(CurrentRun(data, u"wall"_s));
                   data.outdated = {u"design"_s};
               });
        // Being in the report wins, so the entry under "outdated" is dropped and the list stays
        // empty.
        QTest::newRow("a result in the report is not out of date")
            << ProjectWith(R"("calculated": ["wall", "design"], "outdated": ["design"])")
            << NewWith([](ProjectData &data) {
                   for (const QString &name : {u"wall"_s, u"design"_s})
                       data.calculated.append(CurrentRun(data, name));
               });
        QTest::newRow("the design's texts")
            << ProjectWith(R"("design": {"Com_Con": "C35", "tw": "450"}, "calculated": ["design"],
                 "reportInputs": {"design": {"wlim": "0.3"}})")
            << NewWith([](ProjectData &data) {
                   // The run comes from the defaults with only wlim replaced. The grade and
                   // thickness below belong to the window and must not be in it, hence the order.
                   CalculationRun run = CurrentRun(data, u"design"_s);
                   run.texts[u"wlim"_s] = u"0.3"_s;
                   data.calculated.append(run);
                   data.texts[u"design"_s][u"Com_Con"_s] = u"C35"_s;
                   data.texts[u"design"_s][u"tw"_s] = u"450"_s;
               });
        QTest::newRow("a case file with a design")
            << QByteArray(R"({"design": {"gamma": "1.35"}, "bottom": {}})")
            << NewWith([](ProjectData &data) {
                   data.texts[u"design"_s][u"gamma"_s] = u"1.35"_s;
                   data.calculated = {CurrentRun(data, u"bottom"_s), CurrentRun(data, u"design"_s)};
               });
        // 32767 characters are accepted; faults_data() has 32768 refused.
        QTest::newRow("the longest text a text box holds")
            << ProjectWith(QByteArray(R"("info": {"projectName": ")") + QByteArray(32767, 'x') +
                           "\"}")
            << NewWith([](ProjectData &data) { data.info.name = QString(32767, u'x'); });
        QTest::newRow("the largest file") << [] {
            QByteArray bytes = ProjectWith({});
            // Blanks after the opening brace bring the file to exactly the limit. They are white
            // space to JSON, so the content is still that of a new project.
            return bytes.insert(1, QByteArray(kMaxProjectFileBytes - bytes.size(), ' '));
        }() << NewProjectData();
    }

    void reads()
    {
        QFETCH(QByteArray, json);
        QFETCH(ProjectData, expected);
        QCOMPARE(Parsed(json), expected);
    }

    void faults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("fault");

        QTest::newRow("not JSON") << "{\"format\": \"marlowen-project\",\n  \"wall\" {}}"_ba
                                  << u"不是有效的JSON文件：第2行第11列，键后缺少“:”"_s;
        // The column counts characters: the two before the stray 1 take three bytes each, so
        // counted in bytes it would be 24 and not 20. Counting starts again after the line break.
        QTest::newRow("not JSON, the column in characters")
            << "{\"info\": {\"projectName\": \"调节池\",\n \"designer\": \"王明\" 1}}"_ba
            << u"不是有效的JSON文件：第2行第20列，对象缺少结尾的“}”"_s;
        // The text is 40 characters long, so the fault is placed one past its end.
        QTest::newRow("cut off") << QByteArray(R"({"format": "marlowen-project", "wall": {)")
                                 << u"不是有效的JSON文件：第1行第41列，对象缺少结尾的“}”"_s;
        QTest::newRow("empty") << QByteArray() << u"不是有效的JSON文件：第1行第1列，无效的值"_s;
        QTest::newRow("a list") << "[1, 2]"_ba << u"不是Marlowen工程文件：文件应为一个JSON对象"_s;
        QTest::newRow("another format")
            << QByteArray(R"({"format": "word"})") << u"不是Marlowen工程文件"_s;
        QTest::newRow("a format that is no text")
            << QByteArray(R"({"format": 1})") << u"不是Marlowen工程文件"_s;
        // A newer version is refused as a whole, with both version numbers in the message, instead
        // of being read in part.
        QTest::newRow("a newer version")
            << QByteArray(R"({"format": "marlowen-project", "version": 2})")
            << u"由较新版本的Marlowen保存（文件格式版本2），本程序只能打开版本1及以前的工程文件"_s;
        QTest::newRow("a version as text")
            << QByteArray(R"({"format": "marlowen-project", "version": "1"})")
            << u"“version”应为数字，而不是文本"_s;
        // A number is not enough, it must be whole; 1.5 is not rounded.
        QTest::newRow("a version not whole")
            << QByteArray(R"({"format": "marlowen-project", "version": 1.5})")
            << u"“version”应为正整数"_s;
        QTest::newRow("boundary type out of range")
            << ProjectWith(R"("boundaryType": 0)") << u"“boundaryType”应为数字1、2或3"_s;
        // The text "2" is not taken for the number 2.
        QTest::newRow("boundary type as text")
            << ProjectWith(R"("boundaryType": "2")") << u"“boundaryType”应为数字1、2或3"_s;
        QTest::newRow("a calculation as text")
            << ProjectWith(R"("wall": "6.6")") << u"“wall”应为对象，而不是文本"_s;
        // A fault names its place as a path, calculation and field joined by a point.
        QTest::newRow("a field as a number")
            << ProjectWith(R"("bottom": {"La": 6.6})") << u"“bottom.La”应为文本，而不是数字"_s;
        QTest::newRow("a field as null")
            << ProjectWith(R"("crack": {"M": null})") << u"“crack.M”应为文本，而不是null"_s;
        QTest::newRow("an unknown method") << QByteArray(R"({"bottom": {"method": "hand"}})")
                                           << u"“bottom.method”应为table、plate之一"_s;
        QTest::newRow("an unknown wall type")
            << ProjectWith(R"("wall": {"type": "D"})") << u"“wall.type”应为A、B、C之一"_s;
        QTest::newRow("calculated as text")
            << ProjectWith(R"("calculated": "wall")") << u"“calculated”应为列表，而不是文本"_s;
        QTest::newRow("outdated as an object") << ProjectWith(R"("outdated": {"design": true})")
                                               << u"“outdated”应为列表，而不是对象"_s;
        QTest::newRow("an outdated entry as a number")
            << ProjectWith(R"("outdated": [5])") << u"“outdated[0]”应为文本，而不是数字"_s;
        // Entries are counted from 0, so the second one is [1].
        QTest::newRow("a calculated entry as a list")
            << ProjectWith(R"("calculated": ["wall", []])")
            << u"“calculated[1]”应为文本，而不是列表"_s;
        // The names offered are in the report's order, the one that calculatedInTheReportsOrder()
        // in the project's tests checks.
        QTest::newRow("an unknown calculation calculated")
            << ProjectWith(R"("calculated": ["wall", "roof"])")
            << u"“calculated”中未知的计算“roof”（可用的计算：wall, bottom, crack, flotation, "
               "design, tank）"_s;
        QTest::newRow("a calculation calculated twice")
            << ProjectWith(R"("calculated": ["flotation", "wall", "flotation"])")
            << u"“calculated”中的计算“flotation”出现了两次"_s;
        // Names must match in case: "Design" is not "design".
        QTest::newRow("an unknown calculation out of date")
            << ProjectWith(R"("outdated": ["Design"])")
            << u"“outdated”中未知的计算“Design”（可用的计算：wall, bottom, crack, flotation, "
               "design, tank）"_s;
        QTest::newRow("a number format that names no locale")
            << ProjectWith(R"("numberLocale": "Chinese")")
            << u"“numberLocale”应为区域的名称，如zh_CN或de_DE"_s;
        // Has no "format" and is therefore read as a case file, where "numberLocale" is a known
        // key too.
        QTest::newRow("a number format as a number")
            << QByteArray(R"({"numberLocale": 86})") << u"“numberLocale”应为文本，而不是数字"_s;
        QTest::newRow("info as a list")
            << ProjectWith(R"("info": [])") << u"“info”应为对象，而不是列表"_s;
        QTest::newRow("a particular as true or false")
            << ProjectWith(R"("info": {"designer": true})")
            << u"“info.designer”应为文本，而不是true或false"_s;
        QTest::newRow("kept texts as a number")
            << ProjectWith(R"("reportInputs": {"flotation": {"H": 4}})")
            << u"“reportInputs.flotation.H”应为文本，而不是数字"_s;
        QTest::newRow("larger than 1 MiB") << [] {
            QByteArray bytes = ProjectWith({});
            // One byte more than the largest file accepted in reads_data().
            return bytes.insert(1, QByteArray(kMaxProjectFileBytes + 1 - bytes.size(), ' '));
        }() << u"文件过大，工程文件不能大于1 MiB"_s;
        // The byte CD starts a two-byte sequence, and F5 cannot be its second byte.
        QTest::newRow("not UTF-8")
            << ProjectWith(QByteArray(R"("info": {"designer": ")") + "\xCD\xF5\"}")
            << u"不是UTF-8编码的文本文件"_s;
        // The JSON is complete before the two stray bytes, yet the encoding is the fault reported.
        // E6 starts a sequence of three bytes and the third is missing.
        QTest::newRow("a UTF-8 sequence cut off at the end")
            << ProjectWith({}) + "\xE6\xB0"_ba << u"不是UTF-8编码的文本文件"_s;
        // The bytes ED A0 80 would stand for D800, half of a surrogate pair, which UTF-8 does not
        // allow.
        QTest::newRow("a surrogate encoded in UTF-8")
            << ProjectWith(QByteArray(R"("info": {"designer": ")") + "\xED\xA0\x80\"}")
            << u"不是UTF-8编码的文本文件"_s;
        QTest::newRow("a field longer than a text box holds")
            << ProjectWith(QByteArray(R"("wall": {"Lx": ")") + QByteArray(32768, '6') + "\"}")
            << u"“wall.Lx”的文本有32768个字符，超过了文本框最多可容纳的32767个字符"_s;
        QTest::newRow("a particular longer than a text box holds")
            << ProjectWith(QByteArray(R"("info": {"reviewer": ")") + QByteArray(40000, 'x') + "\"}")
            << u"“info.reviewer”的文本有40000个字符，超过了文本框最多可容纳的32767个字符"_s;
        // A plain JSON object has room for only one of the two values, so one would be lost
        // without a word; the file is refused instead.
        QTest::newRow("a key given twice")
            << QByteArray(R"({"format": "marlowen-project", "boundaryType": 1, "boundaryType": 2})")
            << u"键“boundaryType”出现了两次"_s;
        QTest::newRow("a field given twice")
            << ProjectWith(R"("wall": {"Lx": "6", "Ly": "5", "Lx": "7"})")
            << u"键“wall.Lx”出现了两次"_s;
        QTest::newRow("a field given twice, once escaped")
            << ProjectWith(R"("reportInputs": {"wall": {"L\u0078": "6", "Lx": "7"}})")
            << u"键“reportInputs.wall.Lx”出现了两次"_s;
        // Having "a" in both objects of the list is allowed; only "b" is given twice in one. The
        // path leaves out the place in the list.
        QTest::newRow("a key given twice in a list's object")
            << QByteArray(R"({"x": [{"a": 1}, {"a": 1, "b": {}, "b": 2}]})")
            << u"键“x.b”出现了两次"_s;
        QTest::newRow("a case file with a field given twice")
            << QByteArray(R"({"wall": {"type": "A", "type": "C"}})")
            << u"键“wall.type”出现了两次"_s;
        QTest::newRow("a case file with a field too long")
            << QByteArray(R"({"crack": {"M": ")") + QByteArray(32768, '1') + "\"}}"
            << u"“crack.M”的文本有32768个字符，超过了文本框最多可容纳的32767个字符"_s;
        // A case file refuses unknown keys, so a mistyped calculation is not skipped unnoticed.
        // The message lists the keys it may have.
        QTest::newRow("a case file with an unknown key")
            << QByteArray(R"({"roof": {}})")
            << u"未知的键“roof”（可用的键：wall, bottom, crack, flotation, design, tank, "
               "boundaryType, numberLocale）"_s;
        QTest::newRow("a case file with an unknown field")
            << QByteArray(R"({"bottom": {"Lz": "1"}})")
            << u"“bottom”中未知的字段“Lz”（其字段：La, Lb, Q, method）"_s;
        // A project file falls back on its boundary type here, but a case file must say which type
        // the wall has.
        QTest::newRow("a case file's wall without its type")
            << QByteArray(R"({"wall": {"Lx": "6"}})") << u"缺少“wall.type”（A、B、C之一）"_s;
    }

    // A bad file gets one fault, after the file's name.
    void faults()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, fault);
        // The whole string is compared, so a second fault added to the first would show.
        QCOMPARE(FaultOf(json), kName + u"："_s + fault);
    }

    void fileFaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size"); // of a file of blanks; -1: no file
        QTest::addColumn<QString>("fault");

        QTest::newRow("missing") << u"missing.marlowen"_s << qint64(-1)
                                 << u"无法读取文件：No such file or directory"_s;
        // Far over the limit, where the row in faults_data() is over it by a single byte.
        QTest::newRow("larger than 1 MiB") << u"large.marlowen"_s << 64 * kMaxProjectFileBytes
                                           << u"文件过大，工程文件不能大于1 MiB"_s;
    }

    void fileFaults()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, fault);
        const QString path = m_dir.filePath(name);
        if (size >= 0) {
            QFile file(path);
            // resize() sets the length without the content being written. The file is closed at
            // the end of this block, before it is read.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        }
        const Expected<ProjectData> read = ReadProjectFile(path);
        // Must hold before fault() is asked for.
        QVERIFY(!read);
        QCOMPARE(read.fault(), path + u"："_s + fault);
    }

    // Only a regular file is read, or a link to one; anything else is refused before a byte is
    // read, a FIFO without waiting for a writer.
    void kindsOfFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("regular");
        QTest::newRow("a FIFO") << u"fifo"_s << false;
        QTest::newRow("a folder") << u"folder"_s << false;
        // An absolute path, which kindsOfFile() uses as it stands; the other kinds name files in
        // the temporary folder.
        QTest::newRow("a device") << u"/dev/null"_s << false;
        QTest::newRow("a socket") << u"socket"_s << false;
        QTest::newRow("a link to a FIFO") << u"link to fifo"_s << false;
        QTest::newRow("a link to a project") << u"link to project"_s << true;
    }

    void kindsOfFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, regular);
        const QString fifo = m_dir.filePath(u"fifo.marlowen"_s);
        // The FIFO stays there for the later rows, and mkfifo fails when the name is taken.
        if (!QFile::exists(fifo))
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString project = m_dir.filePath(u"project.marlowen"_s);
        QVERIFY(WriteProjectFile(project, NewProjectData()));

        // For the kind "fifo" this is the path of the FIFO just made, so that row needs no branch
        // below.
        QString path = kind.startsWith(u'/') ? kind : m_dir.filePath(kind + u".marlowen"_s);
        if (kind == u"folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == u"socket") {
            // Binding a local socket to a path makes the socket file; nobody needs to listen on
            // it.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Filled with zeros, so the path copied in below is ended by a zero byte.
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            // Strictly smaller, to leave room for that last zero. The field is short, so a long
            // temporary folder stops the row here instead of writing past the array.
            QVERIFY(name.size() < qsizetype(sizeof address.sun_path));
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            // bind() fails when the name exists.
            QFile::remove(path);
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(fd);
        } else if (kind.startsWith(u"link")) {
            // Making a link fails as well when its name is taken.
            QFile::remove(path);
            // The end of the kind chooses the target: "link to fifo" points to the FIFO, "link to
            // project" to the project written above.
            QVERIFY(QFile::link(kind.endsWith(u"fifo") ? fifo : project, path));
        }
        const Expected<ProjectData> read = ReadProjectFile(path);
        if (regular)
            QCOMPARE(*read, NewProjectData());
        else
            QCOMPARE(read.fault(), path + u"：不是普通文件"_s);
    }

    // A file that cannot be written gives the system's reason and leaves the old file whole,
    // with nothing beside it.
    void writeFailures()
    {
        const QString missingFolder = m_dir.filePath(u"no folder/a.marlowen"_s);
        const Expected<> missing = WriteProjectFile(missingFolder, NewProjectData());
        QVERIFY(!missing);
        // Only the system's reason, without the path that heads the faults of reading.
        QCOMPARE(missing.fault(), u"No such file or directory"_s);

        QDir folder(m_dir.filePath(u"limited"_s));
        // Makes the folder itself. It is separate from the other slots' files because its listing
        // is compared at the end.
        QVERIFY(folder.mkpath(u"."_s));
        const QString path = folder.filePath(u"old.marlowen"_s);
        QVERIFY(WriteProjectFile(path, NewProjectData()));
        // What the old file must still hold after the failed write.
        const QByteArray old = SerializeProject(NewProjectData());

        // The file-size limit of the process: writing past it fails with EFBIG, not a signal.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit saved = limit;
        // Only the soft limit is lowered, to 1000 bytes; the hard limit stays, so the process may
        // raise it again afterwards.
        limit.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        // Each field alone holds 2000 digits, so the new file cannot fit under the limit.
        const Expected<> written = WriteProjectFile(path, EveryFieldHolding(QString(2000, u'9')));
        // Limit and signal are put back before anything is checked, as a failing check returns at
        // once and would leave the rest of the process limited.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousSignal);

        // The system's reason, in this test's locale.
        QVERIFY(!written);
        QCOMPARE(written.fault(), qt_error_string(EFBIG));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Byte for byte the old project, so the failed write neither cut it short nor replaced it.
        QCOMPARE(file.readAll(), old);
        // Hidden files are listed too, so a temporary file left behind would be seen whatever its
        // name.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{u"old.marlowen"_s});
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
