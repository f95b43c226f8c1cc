// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/exportreport.h"
#include "document/reportdocument.h"
#include "tests/document/docxpackage.h"
#include "tests/report/samplesections.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Exports reports into temporary folders and checks what is left there: the file names, the bytes,
// the messages for the user and what the opener was asked to open. The tests pass a fixed local
// time, so names and contents can be worked out beforehand, and a recording opener stands where
// the desktop would be. One test instead runs the real OpenWithDesktop against a script placed
// first in PATH. Environment variables, the file size limit and the signal handler belong to the
// whole process, so the tests that change them put them back before checking results, because a
// failed check returns from the test at once.
const QDateTime kNow(QDate(2024, 3, 7), QTime(14, 5, 9));

// Stands in for the desktop: records what it was asked to open and answers as told.
struct FakeOpener
{
    bool answer = true;
    QList<QUrl> opened;

    // The returned callable holds a pointer to this object, so the FakeOpener has to outlive it.
    // The answer is read when the callable runs, not when it is made.
    DocumentOpener seam()
    {
        return [this](const QUrl &url) {
            opened.append(url);
            return answer;
        };
    }
};

// Hidden and system entries are included so that a leftover temporary file with a leading dot
// would show up too. Folders are left out, and the order is by name, so callers can compare with a
// sorted list.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A file that cannot be opened reads as empty, so a comparison with non-empty bytes also proves
// that the file is there.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the file or replaces its content. It does not make folders, so it returns false when the
// parent folder is missing.
bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QtTest runs each private slot as a test; a slot whose name ends in _data fills the rows for the
// test of the same name, which then runs once per row and picks up its values with QFETCH.
class TestExportReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once, before the first test. The default locale is process-wide, so it
    // holds for all the tests below.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void writesANewDocumentAndOpensIt()
    {
        QTemporaryDir folder;
        FakeOpener opener;
        const ReportStore store = FullStore(BoundaryType::B);
        const ProjectInfo info{u"清水池"_s, u"王明"_s, {}, u"陈刚"_s};
        QCOMPARE(ExportReport(store, info, folder.path(), kNow, opener.seam()).failure,
                 std::nullopt);
        const QString name = u"计算书-20240307-140509.docx"_s;
        QCOMPARE(FilesIn(folder.path()), QStringList{name});
        const QString path = folder.filePath(name);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // Building the document again from the same store, time and project has to give the same
        // bytes, so nothing in it may depend on the clock or on chance.
        QCOMPARE(Read(path), BuildReportDocument(store, kNow, info));
    }

    // Two exports: two documents that differ in nothing but the time of the export.
    void twoExportsDifferOnlyInTheTime()
    {
        QTemporaryDir folder;
        FakeOpener opener;
        const ReportStore store = FullStore(BoundaryType::A);
        // 75 seconds on from 14:05:09 is 14:06:24, which gives the second file its own name
        // without a suffix.
        const QDateTime later = kNow.addSecs(75);
        QCOMPARE(ExportReport(store, {}, folder.path(), kNow, opener.seam()).failure, std::nullopt);
        QCOMPARE(ExportReport(store, {}, folder.path(), later, opener.seam()).failure,
                 std::nullopt);
        const QStringList files = {u"计算书-20240307-140509.docx"_s,
                                   u"计算书-20240307-140624.docx"_s};
        QCOMPARE(FilesIn(folder.path()), files);
        QCOMPARE(opener.opened.size(), 2);

        QMap<QString, QByteArray> first = Unzip(Read(folder.filePath(files[0])));
        const QMap<QString, QByteArray> second = Unzip(Read(folder.filePath(files[1])));
        QVERIFY(first.size() == 13); // nine parts, header, footer, two pictures
        // The replacement below changes every occurrence, so the count is checked first: the body
        // must show the time exactly once, as time, then month-day-year.
        QCOMPARE(first[u"word/document.xml"_s].count("14:05:09/03-07-2024"), 1);
        first[u"word/document.xml"_s].replace("14:05:09/03-07-2024", "14:06:24/03-07-2024");
        // The document properties hold the time in UTC while kNow is local. At UTC+8, for
        // instance, 14:05:09 becomes 2024-03-07T06:05:09Z.
        const QByteArray stamp = kNow.toUTC().toString(Qt::ISODate).toUtf8();
        const QByteArray laterStamp = later.toUTC().toString(Qt::ISODate).toUtf8();
        // The stamp is expected twice, and both are moved to the later time before the packages
        // are compared.
        QCOMPARE(first[u"docProps/core.xml"_s].count(stamp), 2);
        first[u"docProps/core.xml"_s].replace(stamp, laterStamp);
        // The maps compare entry names as well as contents, so a part that is added, missing or
        // different in only one document fails here.
        QCOMPARE(first, second);
    }

    // Printing twice within one second keeps both documents.
    void twoExportsInOneSecond()
    {
        QTemporaryDir folder;
        FakeOpener opener;
        const ReportStore store = FullStore(BoundaryType::C);
        // The time is the same on each pass, so only the suffix can keep the names apart: none,
        // then -2, then -3.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ExportReport(store, {}, folder.path(), kNow, opener.seam()).failure,
                     std::nullopt);
        // The suffixed names come first because '-' sorts before '.' where the names first differ.
        QCOMPARE(FilesIn(folder.path()), (QStringList{u"计算书-20240307-140509-2.docx"_s,
                                                      u"计算书-20240307-140509-3.docx"_s,
                                                      u"计算书-20240307-140509.docx"_s}));
        QCOMPARE(opener.opened.size(), 3);
        QCOMPARE(Read(folder.filePath(u"计算书-20240307-140509-3.docx"_s)),
                 Read(folder.filePath(u"计算书-20240307-140509.docx"_s)));
    }

    // Each row lists what is already in the folder and the name the export must then choose. A
    // trailing slash in a name marks a folder to be made instead of a file.
    void sameSecondNeverOverwrites_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");

        QTest::newRow("name free") << QStringList() << u"计算书-20240307-140509.docx"_s;
        QTest::newRow("first name taken")
            << QStringList{u"计算书-20240307-140509.docx"_s} << u"计算书-20240307-140509-2.docx"_s;
        QTest::newRow("first two taken")
            << QStringList{u"计算书-20240307-140509.docx"_s, u"计算书-20240307-140509-2.docx"_s}
            << u"计算书-20240307-140509-3.docx"_s;
        // The search takes the first free number, not one past the highest: with the plain name
        // and -3 taken, the result is -2.
        QTest::newRow("a gap is filled")
            << QStringList{u"计算书-20240307-140509.docx"_s, u"计算书-20240307-140509-3.docx"_s}
            << u"计算书-20240307-140509-2.docx"_s;
        // A folder occupies the name just as a file does, so the export has to move on to -2.
        QTest::newRow("a folder of that name")
            << QStringList{u"计算书-20240307-140509.docx/"_s} << u"计算书-20240307-140509-2.docx"_s;
    }

    void sameSecondNeverOverwrites()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        for (const QString &name : existing) {
            if (name.endsWith(u'/'))
                QVERIFY(QDir(folder.path()).mkdir(name.chopped(1)));
            else
                QVERIFY(Write(folder.filePath(name), "not to be touched: " + name.toUtf8()));
        }
        FakeOpener opener;
        QCOMPARE(ExportReport(FullStore(BoundaryType::C), {}, folder.path(), kNow, opener.seam())
                     .failure,
                 std::nullopt);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(folder.filePath(expected))});
        QVERIFY(Unzip(Read(folder.filePath(expected))).size() == 13);
        for (const QString &name : existing) {
            if (!name.endsWith(u'/'))
                QCOMPARE(Read(folder.filePath(name)), "not to be touched: " + name.toUtf8());
        }
        QStringList all = existing;
        // FilesIn lists no folders, so the names with a trailing slash are taken out before the
        // comparison.
        all.removeIf([](const QString &name) { return name.endsWith(u'/'); });
        all.append(expected);
        all.sort();
        QCOMPARE(FilesIn(folder.path()), all);
    }

    // Two ways for the target folder to be unusable: its parents do not exist, or its path is
    // taken by an ordinary file.
    void unwritableFolder_data()
    {
        QTest::addColumn<QString>("relativeFolder");
        QTest::addColumn<bool>("blockWithFile");

        QTest::newRow("folder missing") << u"gone/deeper"_s << false;
        QTest::newRow("a file where the folder should be") << u"occupied"_s << true;
    }

    void unwritableFolder()
    {
        QFETCH(QString, relativeFolder);
        QFETCH(bool, blockWithFile);
        QTemporaryDir root;
        const QString folder = root.filePath(relativeFolder);
        if (blockWithFile)
            QVERIFY(Write(folder, "a file"));
        FakeOpener opener;
        const std::optional<Message> box =
            ExportReport(FullStore(BoundaryType::A), {}, folder, kNow, opener.seam()).failure;
        QVERIFY(box);
        QCOMPARE(box->icon, MessageIcon::Error);
        QCOMPARE(box->title, u"打印计算书失败"_s);
        const QString path = QDir::toNativeSeparators(folder + u"/计算书-20240307-140509.docx"_s);
        QVERIFY2(box->text.startsWith(u"计算书文件无法写入："_s + path + u"\r\n"_s),
                 qPrintable(box->text));
        // The reason's wording comes from the system, so only its presence is checked: the text
        // must be longer than the fixed prefix, the path and the line break together.
        QVERIFY2(box->text.size() > u"计算书文件无法写入：\r\n"_s.size() + path.size(),
                 "the reason is missing");
        QVERIFY(opener.opened.isEmpty());
        // The root may hold only the blocking file, if there was one; nothing half-written may
        // remain beside it.
        const QStringList left = FilesIn(root.path());
        QCOMPARE(left, blockWithFile ? QStringList{relativeFolder} : QStringList());
    }

    // A limit on the size of files (ulimit -f) stops the write: the box tells the system's
    // reason, and no part of the document is left behind.
    void fileSizeLimitTellsItsReason()
    {
        QTemporaryDir folder;
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // EFBIG, which the export can then report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, to 4096 bytes. The hard limit stays as it was, since an
        // unprivileged process could not raise it again afterwards.
        const rlimit limited{4096, before.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        FakeOpener opener;
        const std::optional<Message> box =
            ExportReport(FullStore(BoundaryType::A), {}, folder.path(), kNow, opener.seam())
                .failure;
        ::setrlimit(RLIMIT_FSIZE, &before);
        // The handler comes back after the limit has been lifted, so no write in between can meet
        // the limit with the signal's default action in force.
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(box);
        QVERIFY2(box->text.endsWith(u"\r\n"_s + qt_error_string(EFBIG)), qPrintable(box->text));
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(FilesIn(folder.path()), QStringList());
    }

    // Written whole, the user is told where; also when no program could open it, which the box
    // then says instead of asking about a word processor. The file stays either way.
    void tellsWhereTheReportWent_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("tail"); // after the path

        QTest::newRow("opened") << true << int(MessageIcon::Information) << QString();
        QTest::newRow("no program opens it")
            << false << int(MessageIcon::Error) << u"\r\n文件已写入，但没有程序能打开它。"_s;
    }

    void tellsWhereTheReportWent()
    {
        QFETCH(bool, opens);
        QFETCH(int, icon);
        QFETCH(QString, tail);
        QTemporaryDir folder;
        FakeOpener opener{opens, {}};
        const ReportExported written =
            ExportReport(FullStore(BoundaryType::A), {}, folder.path(), kNow, opener.seam());
        const QString path = folder.filePath(u"计算书-20240307-140509.docx"_s);
        // Even when nothing opens the document, the export itself counts as done: failure stays
        // empty and only the opened flag tells the difference.
        QCOMPARE(written.failure, std::nullopt);
        QCOMPARE(written.path, path);
        QCOMPARE(written.opened, opens);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(FilesIn(folder.path()), QStringList{u"计算书-20240307-140509.docx"_s});
        QCOMPARE(ReportWrittenBox(written),
                 (Message{MessageIcon(icon),
                          u"计算书"_s,
                          u"计算书已写入：\r\n"_s + QDir::toNativeSeparators(path) + tail,
                          {}}));
        QCOMPARE(ReportWrittenAnswers(), (QStringList{u"打开所在文件夹"_s, u"确定"_s}));
        // The answer constants are used as positions in the list of button texts, so the order of
        // the list and the constants have to change together.
        QCOMPARE(ReportWrittenAnswers().at(OpenFolderAnswer), u"打开所在文件夹"_s);
        QCOMPARE(ReportWrittenAnswers().at(DoneAnswer), u"确定"_s);
        QCOMPARE(FolderNotOpened(folder.path()),
                 (Message{MessageIcon::Error,
                          u"打开文件夹失败"_s,
                          u"无法打开文件夹："_s + QDir::toNativeSeparators(folder.path()),
                          {}}));
    }

    // Saved where the user chose, in the format chosen, replacing the file there whole (the
    // dialog asked first); an unwritable place is told with the path and the reason.
    void savesWhereChosen_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic"); // empty: nothing written

        QTest::newRow("pdf") << int(ReportFormat::Pdf) << u"报告.pdf"_s << "%PDF-"_ba;
        QTest::newRow("docx") << int(ReportFormat::Docx) << u"报告.docx"_s << "PK"_ba;
        QTest::newRow("folder missing")
            << int(ReportFormat::Pdf) << u"gone/报告.pdf"_s << QByteArray();
    }

    void savesWhereChosen()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // An older file is put at the path first, so the test also proves the replacement. In the
        // failing row the folder is missing and this write could not succeed either.
        if (!magic.isEmpty())
            QVERIFY(Write(path, "an older report"));
        const ReportExported saved = SaveReport(BuildReportLayout(FullStore(BoundaryType::B), kNow),
                                                ReportFormat(format), path);
        if (magic.isEmpty()) {
            QVERIFY(saved.failure);
            // Nothing was printed: an export's failure.
            QCOMPARE(saved.failure->title, u"导出计算书失败"_s);
            QVERIFY2(saved.failure->text.startsWith(u"计算书文件无法写入："_s +
                                                    QDir::toNativeSeparators(path) + u"\r\n"_s),
                     qPrintable(saved.failure->text));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QCOMPARE(saved.failure, std::nullopt);
        QCOMPARE(saved.path, path);
        // The older text starts with neither magic, so a file left as it was would fail here.
        QVERIFY(Read(path).startsWith(magic));
        QCOMPARE(FilesIn(folder.path()), QStringList{name});
    }

    // The desktop's opener (xdg-open) tells by its status whether a program took the document;
    // one that keeps running is running the program it started.
    void desktopOpenerTellsWhetherAProgramTookIt_data()
    {
        QTest::addColumn<QString>("script"); // what the stand-in xdg-open does after noting $1
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("waits");
        QTest::newRow("a program took it") << u"exit 0"_s << true << false;
        QTest::newRow("no program for it") << u"exit 3"_s << false << false;
        QTest::newRow("the program failed") << u"exit 4"_s << false << false;
        // The shell kills itself, so the process ends by a signal and has no exit status to go by.
        QTest::newRow("killed") << u"kill -9 $$"_s << false << false;
        // With exec, sleep takes the place of the shell and the process that was started keeps
        // running for 30 seconds, well past the time allowed below.
        QTest::newRow("running the program itself") << u"exec sleep 30"_s << true << true;
    }

    void desktopOpenerTellsWhetherAProgramTookIt()
    {
        QFETCH(QString, script);
        QFETCH(bool, opened);
        QFETCH(bool, waits);
        QTemporaryDir bin;
        const QString opener = bin.filePath(u"xdg-open"_s);
        // The script writes its first argument to a file named asked in its own folder. printf
        // adds no newline, so the content can be compared exactly.
        QVERIFY(Write(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\n" +
                                  script.toUtf8() + "\n"));
        // Running a script needs both rights: execute to start it, and read for the shell to load
        // it.
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        const QString document = bin.filePath(u"计算书-20240307-140509.docx"_s);
        QElapsedTimer clock;
        clock.start();
        const bool result = OpenWithDesktop(QUrl::fromLocalFile(document));
        const qint64 took = clock.elapsed();
        qputenv("PATH", path);
        QCOMPARE(result, opened);
        QCOMPARE(Read(bin.filePath(u"asked"_s)), document.toUtf8());
        // It waits a moment for the answer, never for the program.
        QVERIFY2(waits ? took >= 2000 && took < 10000 : took < 2000,
                 qPrintable(QString::number(took)));
    }

    void printGate()
    {
        QTemporaryDir folder;
        FakeOpener opener;
        const ReportStore empty;
        const Message refusal{
            MessageIcon::Error, u"错误"_s, u"没有计算数据可写入！请先进行计算！"_s, {}};
        QCOMPARE(PrintGate(empty), std::optional<Message>(refusal));
        // The export applies the same gate by itself, so calling it without asking PrintGate first
        // still writes and opens nothing.
        QCOMPARE(ExportReport(empty, {}, folder.path(), kNow, opener.seam()).failure,
                 std::optional<Message>(refusal));
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(FilesIn(folder.path()).isEmpty());

        // A single stored section is enough to pass the gate; the report need not be complete.
        ReportStore crackOnly;
        crackOnly.store(u"crack"_s, CrackSample());
        QCOMPARE(PrintGate(crackOnly), std::nullopt);
    }

    // Attempts count from 1, and the first has no suffix. Later ones append their number without
    // padding, as in -10, while the date and time fields are padded: 3:04:05 becomes 030405.
    void fileNames_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");

        const int docx = int(ReportFormat::Docx);
        QTest::newRow("first") << kNow << 1 << docx << u"计算书-20240307-140509.docx"_s;
        QTest::newRow("second") << kNow << 2 << docx << u"计算书-20240307-140509-2.docx"_s;
        QTest::newRow("tenth") << kNow << 10 << docx << u"计算书-20240307-140509-10.docx"_s;
        QTest::newRow("small hours") << QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)) << 1 << docx
                                     << u"计算书-20250102-030405.docx"_s;
        QTest::newRow("pdf") << kNow << 1 << int(ReportFormat::Pdf)
                             << u"计算书-20240307-140509.pdf"_s;
    }

    void fileNames()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, attempt);
        QFETCH(int, format);
        QFETCH(QString, name);
        QCOMPARE(ReportFileName(now, attempt, ReportFormat(format)), name);
    }

    // The documents folder, made when missing: never the temporary folder, which the system
    // cleans.
    void documentsFolderMadeWhenMissing()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // Qt looks in this folder for the user's own choice of documents folder. Pointing it into
        // the empty home leaves the default, Documents under HOME.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
        const QString folder = ReportFolder();
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(folder, home.filePath(u"Documents"_s));
        // The temporary home starts out empty, so the folder can only be there because
        // ReportFolder made it.
        QVERIFY(QFileInfo(folder).isDir());
    }
};

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// here, after the class.
QTEST_MAIN(TestExportReport)
#include "tst_exportreport.moc"
