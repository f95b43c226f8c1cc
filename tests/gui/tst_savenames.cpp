// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/projectsession.h"
#include "ui/savepath.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Saves the project or exports the report under names with a fitting, a foreign or no extension,
// and checks which file results and what was asked first. Each row of extensions_data() gives the
// action, the name typed, the name expected and whether a file is already there. The recording
// boxes and dialogs take the user's place: path and answers are loaded before the action is
// triggered, and what was asked is read back afterwards. This helper returns the first bytes of a
// result, or none if it cannot be opened, so a missing file ends as a failed comparison.
QByteArray Head(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

} // namespace

// What is written is what its name says: a name typed with another extension gets the format's
// after it, as the dialog gives it to a name without one, and the file so named is asked about
// before it is replaced.
class TestSaveNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
        QVERIFY(m_home.isValid());
        // m_home is a member, so the folder HOME points to lasts through all the rows.
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written"); // empty: nothing
        QTest::addColumn<bool>("existed");    // a file of the written name was there
        // An index into the buttons offered: 0 is 替换, 1 is 取消. It is used only in rows where
        // existed is true.
        QTest::addColumn<int>("answer");      // to the question about replacing it

        const QString pdf = u"actionExportPdf"_s;
        const QString word = u"actionExportWord"_s;
        const QString project = u"actionSaveAs"_s;
        QTest::newRow("PDF named .docx") << pdf << u"x.docx"_s << u"x.docx.pdf"_s << false << 0;
        QTest::newRow("Word named .pdf") << word << u"x.pdf"_s << u"x.pdf.docx"_s << false << 0;
        QTest::newRow("project named .pdf")
            << project << u"p.pdf"_s << u"p.pdf.marlowen"_s << false << 0;
        // Only the last extension counts: .bak is foreign, so .marlowen is added although the name
        // has it already.
        QTest::newRow("project named .marlowen.bak")
            << project << u"p.marlowen.bak"_s << u"p.marlowen.bak.marlowen"_s << false << 0;
        QTest::newRow("PDF without an extension") << pdf << u"x"_s << u"x.pdf"_s << false << 0;
        // The extension is matched without regard to case, and the name keeps its capitals.
        QTest::newRow("PDF in capitals") << pdf << u"X.PDF"_s << u"X.PDF"_s << false << 0;
        QTest::newRow("Word, replacing x.pdf.docx")
            << word << u"x.pdf"_s << u"x.pdf.docx"_s << true << 0;
        QTest::newRow("Word, keeping x.pdf.docx") << word << u"x.pdf"_s << QString() << true << 1;
        QTest::newRow("project, keeping p.pdf.marlowen")
            << project << u"p.pdf"_s << QString() << true << 1;
    }

    void extensions()
    {
        QFETCH(QString, action);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, existed);
        QFETCH(int, answer);
        QTemporaryDir folder;
        // Worked out apart from written, which is empty in the rows that cancel: the file to be
        // kept must still be found there. Word with x.pdf gives x.pdf.docx.
        const QString madeName =
            action == u"actionSaveAs"
                ? WithSuffix(typed, u"marlowen"_s)
                : WithSuffix(typed, action == u"actionExportPdf" ? u"pdf"_s : u"docx"_s);
        const QByteArray before = "a file of another program";
        // The block closes the file, and so flushes it, before the window looks for it.
        if (existed) {
            QFile old(folder.filePath(madeName));
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) > 0);
        }
        // The recent files are compared as a whole below, so settings must be cleared before the
        // window is made.
        ClearSettings();
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        Click(MainButton(main, u"GoldButton1"_s));
        boxes.shown.clear();
        files.savePaths = {folder.filePath(typed)};
        // Then 确定 to the box that tells where the report went.
        boxes.answers = existed ? QList<int>{answer, 1} : QList<int>{1};
        main.findChild<QAction *>(action)->trigger();

        const bool asked = existed;
        // The box that reports where an export went is recorded too, so the question is known by
        // its two buttons. The size is tested first because first() needs a list that is not
        // empty.
        QCOMPARE(boxes.asked.size() > 0 &&
                     boxes.offers.first() == QStringList({u"替换"_s, u"取消"_s}),
                 asked);
        if (asked) {
            QCOMPARE(boxes.asked.first().text,
                     u"文件“%1”已存在，是否替换？"_s.arg(folder.filePath(madeName)));
            QCOMPARE(boxes.defaults.first(), 1);
        }
        if (written.isEmpty()) {
            QCOMPARE(Head(folder.filePath(madeName), 100), before);
        } else {
            // The opening bytes tell the formats apart, and none of them matches the text of the
            // old file, so a file left unreplaced fails here.
            const QByteArray magic = written.endsWith(u".pdf", Qt::CaseInsensitive) ? "%PDF-"
                                     : written.endsWith(u".docx")                   ? "PK"
                                                                                    : "{";
            QVERIFY(Head(folder.filePath(written), magic.size()) == magic);
        }
        // The name typed was not written, unless it is the name the format wants.
        QCOMPARE(QFile::exists(folder.filePath(typed)), typed == written);
        // A cancelled save leaves no path, no recent file and a project that still counts as
        // modified.
        if (action == u"actionSaveAs") {
            const QString saved = written.isEmpty() ? QString() : folder.filePath(written);
            QCOMPARE(main.session().filePath(), saved);
            QCOMPARE(main.session().recentFiles(),
                     saved.isEmpty() ? QStringList() : QStringList{saved});
            QCOMPARE(main.state().project.isModified(), written.isEmpty());
        }
        QCOMPARE(boxes.shown, QList<Message>());
    }
};

QTEST_MAIN(TestSaveNames)
#include "tst_savenames.moc"
