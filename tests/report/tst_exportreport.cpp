/*
 * Checks how a report store becomes a .docx file that is handed to the desktop. Most tests give
 * ExportReport a store of sample sections, a temporary folder, a fixed time and the seam of a
 * FakeOpener, then look at three results: the returned message, where nullopt means success, the
 * files now in the folder, and the URLs the opener was asked for. Since the time is passed in,
 * file names and document bytes are predictable and can be compared exactly. The remaining tests
 * call the file name, the print gate and the default folder directly.
 */
#include "report/exportreport.h"
#include "report/reportdocument.h"
#include "tests/report/docxpackage.h"
#include "tests/report/samplesections.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Appears as 20240307-140509 in file names and as 14:05:09/03-07-2024 in the document, so changing
// it means changing those literals too.
const QDateTime kNow(QDate(2024, 3, 7), QTime(14, 5, 9));

// Stands in for the desktop: records what it was asked to open and answers as told.
struct FakeOpener
{
    // False plays a desktop that could not open the document.
    bool answer = true;
    QList<QUrl> opened;

    // The returned function keeps a pointer to this object, so the opener must stay in place until
    // the export has returned.
    DocumentOpener seam()
    {
        return [this](const QUrl &url) {
            opened.append(url);
            return answer;
        };
    }
};

// Hidden files are listed so that a temporary file left behind by a failed write would show.
// Folders are not listed, which the tests that create one have to allow for.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A file that cannot be opened reads as empty, so comparing with real content fails for a missing
// file as well.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The box expected when the opener answers false. Its title is the same as that of a failed write,
// so only the text tells the two apart.
const Message kNoWordProcessor{MessageIcon::Error,
                               u"打印计算书失败"_s,
                               u"请确认您是否安装了Word！否则将无法打印计算书！"_s,
                               {}};

} // namespace

class TestExportReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, so every export here works under the same
    // default locale, whatever the machine's own is.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void writesANewDocumentAndOpensIt()
    {
        QTemporaryDir folder;
        FakeOpener opener;
        const ReportStore store = FullStore(BoundaryType::B);
        QCOMPARE(ExportReport(store, folder.path(), kNow, opener.seam()), std::nullopt);
        const QString name = u"计算书-20240307-140509.docx"_s;
        QCOMPARE(FilesIn(folder.path()), QStringList{name});
        const QString path = folder.filePath(name);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // Equal bytes show that the export adds nothing of its own to the built document, and that
        // building it twice from the same store and time gives the same result.
        QCOMPARE(Read(path), BuildReportDocument(store, kNow));
    }

    // Two exports: two documents that differ in nothing but the time of the export.
    void twoExportsDifferOnlyInTheTime()
    {
        QTemporaryDir folder;
        FakeOpener opener;
        const ReportStore store = FullStore(BoundaryType::A);
        // 14:05:09 plus 75 seconds is 14:06:24, so the second name differs by its time and needs
        // no number.
        const QDateTime later = kNow.addSecs(75);
        QCOMPARE(ExportReport(store, folder.path(), kNow, opener.seam()), std::nullopt);
        QCOMPARE(ExportReport(store, folder.path(), later, opener.seam()), std::nullopt);
        const QStringList files = {u"计算书-20240307-140509.docx"_s,
                                   u"计算书-20240307-140624.docx"_s};
        QCOMPARE(FilesIn(folder.path()), files);
        QCOMPARE(opener.opened.size(), 2);

        // Only the first package is changed: its times are replaced by the later ones, after which
        // the two must match entry by entry.
        QMap<QString, QByteArray> first = Unzip(Read(folder.filePath(files[0])));
        const QMap<QString, QByteArray> second = Unzip(Read(folder.filePath(files[1])));
        QVERIFY(first.size() == 10);
        // Counting before replacing pins how often the time occurs; the replacement alone would
        // also hide an additional occurrence.
        QCOMPARE(first[u"word/document.xml"_s].count("14:05:09/03-07-2024"), 1);
        first[u"word/document.xml"_s].replace("14:05:09/03-07-2024", "14:06:24/03-07-2024");
        // The stamp is in UTC and depends on the time zone of the machine, so it is computed
        // rather than written as a literal.
        const QByteArray stamp = kNow.toUTC().toString(Qt::ISODate).toUtf8();
        const QByteArray laterStamp = later.toUTC().toString(Qt::ISODate).toUtf8();
        QCOMPARE(first[u"docProps/core.xml"_s].count(stamp), 2);
        first[u"docProps/core.xml"_s].replace(stamp, laterStamp);
        QCOMPARE(first, second);
    }

    // Printing twice within one second keeps both documents.
    void twoExportsInOneSecond()
    {
        QTemporaryDir folder;
        FakeOpener opener;
        const ReportStore store = FullStore(BoundaryType::C);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ExportReport(store, folder.path(), kNow, opener.seam()), std::nullopt);
        // In the order of FilesIn the unnumbered name comes last, because '-' sorts before '.'.
        QCOMPARE(FilesIn(folder.path()),
                 (QStringList{u"计算书-20240307-140509-2.docx"_s, u"计算书-20240307-140509-3.docx"_s,
                              u"计算书-20240307-140509.docx"_s}));
        QCOMPARE(opener.opened.size(), 3);
        // The number is part of the file name only; the contents stay the same.
        QCOMPARE(Read(folder.filePath(u"计算书-20240307-140509-3.docx"_s)),
                 Read(folder.filePath(u"计算书-20240307-140509.docx"_s)));
    }

    // A trailing slash in `existing` marks an entry to be created as a folder instead of a file.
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
        // The lowest free number is taken, not the highest plus one: with the plain name and -3
        // present, the result is -2.
        QTest::newRow("a gap is filled")
            << QStringList{u"计算书-20240307-140509.docx"_s, u"计算书-20240307-140509-3.docx"_s}
            << u"计算书-20240307-140509-2.docx"_s;
        QTest::newRow("a folder of that name")
            << QStringList{u"计算书-20240307-140509.docx/"_s} << u"计算书-20240307-140509-2.docx"_s;
    }

    void sameSecondNeverOverwrites()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        for (const QString &name : existing) {
            // Each file holds its own name, so the later comparison notices an overwritten file as
            // well as two that were swapped.
            if (name.endsWith(u'/'))
                QVERIFY(QDir(folder.path()).mkdir(name.chopped(1)));
            else
                QVERIFY(Write(folder.filePath(name), "not to be touched: " + name.toUtf8()));
        }
        FakeOpener opener;
        QCOMPARE(ExportReport(FullStore(BoundaryType::C), folder.path(), kNow, opener.seam()),
                 std::nullopt);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(folder.filePath(expected))});
        QVERIFY(Unzip(Read(folder.filePath(expected))).size() == 10);
        for (const QString &name : existing) {
            if (!name.endsWith(u'/'))
                QCOMPARE(Read(folder.filePath(name)), "not to be touched: " + name.toUtf8());
        }
        // Brings the expectation into the form of FilesIn: folders dropped, the new document
        // added, sorted by name.
        QStringList all = existing;
        all.removeIf([](const QString &name) { return name.endsWith(u'/'); });
        all.append(expected);
        all.sort();
        QCOMPARE(FilesIn(folder.path()), all);
    }

    // Neither case relies on permissions, so both also fail as expected for a user who may write
    // anywhere.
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
            ExportReport(FullStore(BoundaryType::A), folder, kNow, opener.seam());
        QVERIFY(box);
        QCOMPARE(box->icon, MessageIcon::Error);
        QCOMPARE(box->title, u"打印计算书失败"_s);
        const QString path = QDir::toNativeSeparators(folder + u"/计算书-20240307-140509.docx"_s);
        QVERIFY2(box->text.startsWith(u"计算书文件无法写入："_s + path + u"\r\n"_s),
                 qPrintable(box->text));
        // With the fixed wording, the line break and the path accounted for, anything longer means
        // that a reason follows.
        QVERIFY2(box->text.size() > u"计算书文件无法写入：\r\n"_s.size() + path.size(),
                 "the reason is missing");
        QVERIFY(opener.opened.isEmpty());
        // The export leaves no file in the root; in the second case the blocking file is still the
        // only one.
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
        // By default this signal ends the process. Ignored, it lets the write fail with EFBIG,
        // which the export can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops, to 4096 bytes. The hard limit stays, because an unprivileged
        // process could not raise it again afterwards.
        const rlimit limited{4096, before.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        FakeOpener opener;
        const std::optional<Message> box =
            ExportReport(FullStore(BoundaryType::A), folder.path(), kNow, opener.seam());
        ::setrlimit(RLIMIT_FSIZE, &before);
        // Limit and handler are put back before the checks, since a failing check returns at once
        // and would leave them to the tests that follow.
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(box);
        QVERIFY2(box->text.endsWith(u"\r\n"_s + qt_error_string(EFBIG)), qPrintable(box->text));
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(FilesIn(folder.path()), QStringList());
    }

    void openerFailing()
    {
        QTemporaryDir folder;
        // The write succeeds and only the opening fails.
        FakeOpener opener{false, {}};
        QCOMPARE(ExportReport(FullStore(BoundaryType::A), folder.path(), kNow, opener.seam()),
                 std::optional<Message>(kNoWordProcessor));
        QCOMPARE(opener.opened.size(), 1);
        // The document stays where it was written, whole.
        QCOMPARE(FilesIn(folder.path()), QStringList{u"计算书-20240307-140509.docx"_s});
    }

    void printGate()
    {
        QTemporaryDir folder;
        FakeOpener opener;
        const ReportStore empty;
        const Message refusal{
            MessageIcon::Error, u"错误"_s, u"没有计算数据可写入！请先进行计算！"_s, {}};
        // The gate alone and the whole export must give the same refusal, and the export must stop
        // before it writes or opens anything.
        QCOMPARE(PrintGate(empty), std::optional<Message>(refusal));
        QCOMPARE(ExportReport(empty, folder.path(), kNow, opener.seam()),
                 std::optional<Message>(refusal));
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(FilesIn(folder.path()).isEmpty());

        ReportStore crackOnly;
        // A single section is enough to pass the gate.
        crackOnly.store(ReportSection::Crack, CrackSample());
        QCOMPARE(PrintGate(crackOnly), std::nullopt);
    }

    // Attempts count from 1, and the first one adds no number. The last row checks that single
    // digits are padded: 3:04:05 becomes 030405.
    void fileNames_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<QString>("name");

        QTest::newRow("first") << kNow << 1 << u"计算书-20240307-140509.docx"_s;
        QTest::newRow("second") << kNow << 2 << u"计算书-20240307-140509-2.docx"_s;
        QTest::newRow("tenth") << kNow << 10 << u"计算书-20240307-140509-10.docx"_s;
        QTest::newRow("small hours") << QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)) << 1
                                     << u"计算书-20250102-030405.docx"_s;
    }

    void fileNames()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, attempt);
        QFETCH(QString, name);
        QCOMPARE(ReportFileName(now, attempt), name);
    }

    // The expectation follows the machine: the documents folder if it exists, otherwise the
    // temporary folder, so the test also passes for an account without one.
    void defaultFolderExists()
    {
        const QString folder = ReportFolder();
        QVERIFY(QFileInfo(folder).isDir());
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(folder, QFileInfo(documents).isDir() ? documents : QDir::tempPath());
    }
};

QTEST_MAIN(TestExportReport)
#include "tst_exportreport.moc"
