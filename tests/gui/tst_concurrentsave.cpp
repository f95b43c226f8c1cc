// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/projectsession.h"
#include "project/projectfile.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <variant>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// One copy of the program with the project file open.
struct Copy
{
    // Each copy records its own boxes, so a test can tell which of the two was asked.
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    MainWindow main{boxes, files};

    explicit Copy(const QString &file)
    {
        main.show();
        // On failure QVERIFY returns from this constructor only; the test is marked as failed, but
        // its body goes on.
        QVERIFY(main.session().openFile(file));
    }

    void save() { main.findChild<QAction *>(u"actionSave"_s)->trigger(); }
};

// Gives the fault's text when the file cannot be read, so a failed comparison shows the reason
// instead of an empty value.
QString WallText(const QString &file, const QString &field)
{
    const Expected<ProjectData> read = ReadProjectFile(file);
    return read ? read->texts.value(u"wall"_s).value(field) : read.fault();
}

} // namespace

// Two copies of the program editing one file: the one saving second is asked before it replaces
// what the other saved.
class TestConcurrentSave : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
        QVERIFY(m_dir.isValid());
    }

    // B always types 17 into ZD and leaves JD at 30, while A saves 33 into JD. So 30 and 17 mean
    // that B's version is in the file, 33 and 18 that A's is still there. An answer of -1 queues
    // none, and the recorder then gives the last one offered, 取消.
    void secondSaveAsks_data()
    {
        QTest::addColumn<QString>("meanwhile"); // what became of the file after B opened it
        QTest::addColumn<int>("answer");        // B's, when asked
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("phi");   // the file's φ after B's save
        QTest::addColumn<QString>("gamma"); // the file's γ after B's save
        QTest::addColumn<bool>("savedElsewhere");
        QTest::newRow("A saved, B 覆盖")
            << u"A saved"_s << 0 << true << u"30"_s << u"17"_s << false;
        QTest::newRow("A saved, B 另存为…")
            << u"A saved"_s << 1 << true << u"33"_s << u"18"_s << true;
        QTest::newRow("A saved, B 取消")
            << u"A saved"_s << 2 << true << u"33"_s << u"18"_s << false;
        QTest::newRow("A saved, B closes the box")
            << u"A saved"_s << -1 << true << u"33"_s << u"18"_s << false;
        QTest::newRow("nothing changed")
            << u"nothing"_s << -1 << false << u"30"_s << u"17"_s << false;
        // The file is rewritten with identical content, so being written to is not enough to cause
        // the question; the content has to differ.
        QTest::newRow("the same bytes written again")
            << u"touched"_s << -1 << false << u"30"_s << u"17"_s << false;
        // Nothing there to lose: written again.
        QTest::newRow("deleted") << u"deleted"_s << -1 << false << u"30"_s << u"17"_s << false;
        QTest::newRow("replaced by a FIFO")
            << u"FIFO"_s << 2 << true << u"FIFO"_s << u"FIFO"_s << false;
    }

    void secondSaveAsks()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, phi);
        QFETCH(QString, gamma);
        QFETCH(bool, savedElsewhere);
        const QString file = m_dir.filePath(u"tank.marlowen"_s);
        // All rows share one folder, so files left by the row before are removed first.
        QFile::remove(file);
        QVERIFY(WriteProjectFile(file, NewProjectData()));
        const QString elsewhere = m_dir.filePath(u"tank-B.marlowen"_s);
        QFile::remove(elsewhere);

        // Both copies open the file before anything happens to it, so B's idea of its content is
        // out of date once A saves. A is on the heap so that it can be closed before B saves.
        auto a = std::make_unique<Copy>(file);
        Copy b(file);
        if (meanwhile == u"A saved") {
            TypeInto(WallField(a->main, u"JD"_s), u"33"_s);
            a->save();
            QCOMPARE(a->boxes.asked, QList<Message>());
        } else if (meanwhile == u"touched") {
            const QByteArray bytes = [&] {
                QFile in(file);
                return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
            }();
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        } else if (meanwhile == u"deleted") {
            QVERIFY(QFile::remove(file));
        } else if (meanwhile == u"FIFO") {
            QVERIFY(QFile::remove(file));
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        }
        a.reset();

        TypeInto(WallField(b.main, u"ZD"_s), u"17"_s);
        if (answer >= 0)
            b.boxes.answers = {answer};
        // Queued in every row but used only if a path is asked for; the check on this file below
        // shows whether that happened.
        b.files.savePaths = {elsewhere};
        b.save();

        QCOMPARE(b.boxes.asked.size(), int(asked));
        if (asked) {
            const Message &question = b.boxes.asked.first();
            QCOMPARE(question.title, u"保存工程"_s);
            QCOMPARE(question.text, u"文件已被其他程序修改：\n"_s + file +
                                        u"\n覆盖它将丢失其他程序所作的修改。"_s);
            QCOMPARE(b.boxes.offers.first(), (QStringList{u"覆盖"_s, u"另存为…"_s, u"取消"_s}));
            // The default is 另存为…, so accepting the box without choosing does not overwrite the
            // other copy's work.
            QCOMPARE(b.boxes.defaults.first(), 1);
        }
        if (meanwhile == u"FIFO") {
            // The FIFO must still be there and not have been replaced by a regular file. Its
            // content is not read, since opening a FIFO without a writer can block.
            QVERIFY(!QFileInfo(file).isFile());
        } else {
            QCOMPARE(WallText(file, u"JD"_s), phi);
            QCOMPARE(WallText(file, u"ZD"_s), gamma);
        }
        QCOMPARE(QFile::exists(elsewhere), savedElsewhere);
        if (savedElsewhere)
            QCOMPARE(WallText(elsewhere, u"ZD"_s), u"17"_s);
        // Saved if no question was needed, if overwriting was chosen, or if the project went to
        // another file; otherwise it must stay modified.
        const bool saved = !asked || answer == 0 || savedElsewhere;
        QCOMPARE(b.main.state().project.isModified(), !saved);
        // After 另存为… the session works on the new file, so the second save below goes there.
        QCOMPARE(b.main.session().filePath(), savedElsewhere ? elsewhere : file);

        // Saved, the file is this copy's again: saving once more asks nothing.
        if (saved) {
            TypeInto(WallField(b.main, u"ZD"_s), u"16"_s);
            b.save();
            // The count has not grown, so the session has taken its own save as the new state to
            // compare with.
            QCOMPARE(b.boxes.asked.size(), int(asked));
            QCOMPARE(WallText(b.main.session().filePath(), u"ZD"_s), u"16"_s);
        }
    }
};

QTEST_MAIN(TestConcurrentSave)
#include "tst_concurrentsave.moc"
