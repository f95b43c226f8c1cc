// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>

#include <locale.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// How a run's standard output is connected, what the child does before it starts and the
// locale it runs under.
struct Setup
{
    QString outputFile;                 // standard output into this file; a pipe when empty
    std::function<void()> inChild = {}; // before the program starts
    QString lang = {};                  // LANG, the only locale variable; this test's when empty
};

// The system's message for an error as a program under that locale writes it; none when the
// locale is not generated here.
std::optional<QString> SystemMessageIn(const QString &lang, int error)
{
    const locale_t locale = ::newlocale(LC_ALL_MASK, lang.toLatin1().constData(), nullptr);
    if (locale == nullptr)
        return std::nullopt;
    const QString message = QString::fromUtf8(::strerror_l(error, locale));
    ::freelocale(locale);
    return message;
}

const char kCase[] = R"({"wall": {"type": "A"}, "flotation": {}})";

bool IsCharacterDevice(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

} // namespace

// Where marlowen-calc writes: standard output and the report's --out, and what it says when it
// cannot.
class TestCliOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_case;

    // marlowen-calc under this test's own locale: the system's messages it writes are compared
    // with those this test makes.
    Run run(const QStringList &args, const Setup &setup = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_RUNTIME_DIR"_s, m_dir.filePath(u"runtime"_s));
        if (!setup.lang.isEmpty()) {
            for (const QString &variable : env.keys()) {
                if (variable.startsWith(u"LC_"))
                    env.remove(variable);
            }
            env.insert(u"LANG"_s, setup.lang);
        }
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_dir.path());
        if (!setup.outputFile.isEmpty())
            process.setStandardOutputFile(setup.outputFile);
        if (setup.inChild)
            process.setChildProcessModifier(setup.inChild);
        process.start(QString::fromUtf8(MARLOWEN_CALC), args);
        Run result;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    QString write(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return file.fileName();
    }

    QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(u"runtime"_s));
        QVERIFY(QFile::setPermissions(m_dir.filePath(u"runtime"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_case = write(u"case.json"_s, kCase);
        QVERIFY(!m_case.isEmpty());
    }

    // A device, FIFO or folder named by --out is refused and left as it was; nothing is run.
    void outputThatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the null device") << u"/dev/null"_s;
        QTest::newRow("the full device") << u"/dev/full"_s;
        QTest::newRow("a FIFO") << u"fifo"_s;
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a link to a device") << u"link-to-null"_s;
    }

    void outputThatIsNoRegularFile()
    {
        QFETCH(QString, path);
        QDir dir(m_dir.path());
        if (!path.startsWith(u'/'))
            path = m_dir.filePath(path);
        if (path.endsWith(u"fifo"))
            QVERIFY(QFile::exists(path) ||
                    ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        if (path.endsWith(u"folder"))
            QVERIFY(dir.mkpath(path));
        if (path.endsWith(u"link-to-null"))
            QVERIFY(QFile::exists(path) || QFile::link(u"/dev/null"_s, path));
        const QFileInfo before(path);

        const Run result = run({u"report"_s, u"--input"_s, m_case, u"--out"_s, path});
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.err, u"marlowen-calc: report: --out "_s + path +
                                 u" is not a regular file; give a file name, or - for standard "
                                 "output\nTry 'marlowen-calc --help'.\n"_s);
        const QFileInfo after(path);
        QCOMPARE(after.isFile(), false);
        QCOMPARE(after.isDir(), before.isDir());
        if (path.startsWith(u"/dev/"))
            QVERIFY(IsCharacterDevice(path));
    }

    // The same file under another name is the same file: refused, and the case stays whole.
    void outputThatIsTheInput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("the same name") << m_case;
        QTest::newRow("another spelling") << m_dir.path() + u"/./runtime/../case.json"_s;
        QTest::newRow("a symbolic link") << u"symbolic.json"_s;
        QTest::newRow("a hard link") << u"hard.json"_s;
    }

    void outputThatIsTheInput()
    {
        QFETCH(QString, output);
        if (output == u"symbolic.json") {
            output = m_dir.filePath(output);
            QVERIFY(QFile::exists(output) || QFile::link(m_case, output));
        } else if (output == u"hard.json") {
            output = m_dir.filePath(output);
            QVERIFY(QFile::exists(output) || ::link(QFile::encodeName(m_case).constData(),
                                                    QFile::encodeName(output).constData()) == 0);
        }
        const Run result = run({u"report"_s, u"--input"_s, m_case, u"--out"_s, output});
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.startsWith(u"marlowen-calc: report: --out "_s + output +
                                       u" is the file of --input "_s + m_case),
                 qPrintable(result.err));
        QCOMPARE(read(m_case), QByteArray(kCase));
    }

    // "-" writes the document to standard output, and no file of that name.
    void outputToStandardOutput()
    {
        const Run result = run({u"report"_s, u"--input"_s, m_case, u"--out"_s, u"-"_s});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.startsWith("PK\x03\x04"));
        QVERIFY(result.out.contains("word/document.xml"));
        QVERIFY(!QFile::exists(m_dir.filePath(u"-"_s)));
    }

    // Nothing is lost silently: a command whose output cannot be written says so and fails.
    void standardOutputFull_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("wall") << QStringList{u"wall"_s, u"--type"_s, u"A"_s};
        QTest::newRow("bottom display") << QStringList{u"bottom"_s, u"--show=display"_s};
        QTest::newRow("help") << QStringList{u"--help"_s};
        QTest::newRow("version") << QStringList{u"--version"_s};
        QTest::newRow("report to standard output")
            << QStringList{u"report"_s, u"--input"_s, u"CASE"_s, u"--out"_s, u"-"_s};
    }

    void standardOutputFull()
    {
        QFETCH(QStringList, args);
        args.replaceInStrings(u"CASE"_s, m_case);
        const Run result = run(args, {u"/dev/full"_s});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.endsWith(u"marlowen-calc: cannot write to standard output: "_s +
                                     qt_error_string(ENOSPC) + u"\n"_s),
                 qPrintable(result.err));
    }

    // A limit on the size of files (ulimit -f) refuses the write: its reason is told, in the
    // user's language by every command alike.
    void fileSizeLimitTellsItsReason_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("toStandardOutput");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("lang"); // empty: this test's locale
        for (const QString &lang : {QString(), u"zh_CN.UTF-8"_s, u"de_DE.UTF-8"_s}) {
            const QByteArray in = lang.isEmpty() ? QByteArray() : ", " + lang.toLatin1();
            QTest::addRow("a calculation%s", in.constData())
                << QStringList{u"wall"_s, u"--type"_s, u"B"_s} << true
                << u"marlowen-calc: cannot write to standard output: "_s << lang;
            QTest::addRow("the report%s", in.constData())
                << QStringList{u"report"_s, u"--input"_s, u"CASE"_s, u"--out"_s, u"OUT"_s} << false
                << u"marlowen-calc: cannot write OUT: "_s << lang;
            QTest::addRow("the report to standard output%s", in.constData())
                << QStringList{u"report"_s, u"--input"_s, u"CASE"_s, u"--out"_s, u"-"_s} << true
                << u"marlowen-calc: cannot write to standard output: "_s << lang;
        }
    }

    void fileSizeLimitTellsItsReason()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, toStandardOutput);
        QFETCH(QString, err);
        QFETCH(QString, lang);
        const std::optional<QString> reason =
            lang.isEmpty() ? std::optional(qt_error_string(EFBIG)) : SystemMessageIn(lang, EFBIG);
        if (!reason)
            QSKIP("the locale is not generated here (scripts/setup-debian generates it)");
        const QString written = m_dir.filePath(u"limited.docx"_s);
        QFile::remove(written);
        args.replaceInStrings(u"CASE"_s, m_case);
        args.replaceInStrings(u"OUT"_s, written);
        err.replace(u"OUT"_s, written);
        const Setup setup{toStandardOutput ? written : QString(),
                          [] {
                              // The write fails with EFBIG instead of ending the process.
                              std::signal(SIGXFSZ, SIG_IGN);
                              const rlimit limit{1024, 1024};
                              ::setrlimit(RLIMIT_FSIZE, &limit);
                          },
                          lang};
        const Run result = run(args, setup);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.endsWith(err + *reason + u"\n"_s), qPrintable(result.err));
        if (!toStandardOutput)
            QVERIFY(!QFile::exists(written));
    }
};

QTEST_GUILESS_MAIN(TestCliOutput)
#include "tst_clioutput.moc"
