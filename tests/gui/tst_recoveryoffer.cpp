// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/projectsession.h"

#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QStringList RecoveryFiles()
{
    return QDir(RecoveryFolder()).entryList({u"*.marlowen"_s}, QDir::Files);
}

// A few seconds after a change the unsaved project is kept; here at once, once the timer has
// shown that it waits.
void KeepRecoveryNow(MainWindow &main)
{
    auto *timer = main.session().findChild<QTimer *>(u"RecoveryTimer"_s);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), ProjectSession::kRecoveryDelayMs);
    QVERIFY(timer->interval() >= 1000 && timer->interval() <= 10000);
    timer->start(0);
    QTRY_COMPARE(RecoveryFiles().size(), 1);
}

// A program with the project saved to `file`, then changed (Hw, the edge condition) and kept
// in its recovery file, gone without closing, as in a crash.
void Crash(const QString &file, const QString &hw)
{
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    auto crashing = std::make_unique<MainWindow>(boxes, files);
    crashing->show();
    files.savePaths = {file};
    QVERIFY(crashing->session().save());
    TypeInto(WallField(*crashing, u"Hw"_s), hw);
    ChooseType(*crashing, BoundaryType::B);
    const qsizetype before = RecoveryFiles().size();
    auto *timer = crashing->session().findChild<QTimer *>(u"RecoveryTimer"_s);
    QVERIFY(timer && timer->isActive());
    timer->start(0);
    QTRY_COMPARE(RecoveryFiles().size(), before + 1);
}

} // namespace

class TestRecoveryOffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    void init() { QDir(RecoveryFolder()).removeRecursively(); }

    // A program that ends without a clean exit leaves its unsaved project behind; the next start
    // offers it back: 恢复 restores it, 不恢复 deletes it, and 保留, or closing the box (Escape,
    // its close box), keeps it to be offered at the start after.
    void offeredAfterCrash_data()
    {
        QTest::addColumn<QList<int>>("answers"); // none: the box closed
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("恢复") << QList<int>{0} << true << false;
        QTest::newRow("不恢复") << QList<int>{1} << false << false;
        QTest::newRow("保留") << QList<int>{2} << false << true;
        QTest::newRow("Escape or ×") << QList<int>{} << false << true;
    }

    void offeredAfterCrash()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, restored);
        QFETCH(bool, kept);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"tank.marlowen"_s);
        Crash(file, u"4.25"_s);
        const QStringList left = RecoveryFiles();
        QCOMPARE(left.size(), 1);

        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow next(boxes, files);
        next.show();
        boxes.answers = answers;
        next.session().offerRecovery();
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked.first().title, u"恢复工程"_s);
        QCOMPARE(boxes.offers.first(), (QStringList{u"恢复"_s, u"不恢复"_s, u"保留"_s}));
        QCOMPARE(boxes.lists.first().size(), 1);
        QVERIFY2(boxes.lists.first().first().startsWith(QDir::toNativeSeparators(file) + u"（"_s),
                 qPrintable(boxes.lists.first().first()));
        QCOMPARE(boxes.shown, QList<Message>());

        QCOMPARE(WallField(next, u"Hw"_s)->text(), restored ? u"4.25"_s : u"5"_s);
        QCOMPARE(next.state().project.boundaryType(), restored ? BoundaryType::B : BoundaryType::A);
        QCOMPARE(PanelDrawing(next)->drawing(), restored ? 108 : 107);
        // Still unsaved, in its file's name, and kept by this program now.
        QCOMPARE(next.state().project.isModified(), restored);
        QCOMPARE(next.session().filePath(), restored ? file : QString());
        const QStringList files2 = RecoveryFiles();
        QCOMPARE(files2.size(), restored || kept ? 1 : 0);
        QCOMPARE(files2.contains(left.first()), kept);

        // The next start offers it again only when it was kept.
        RecordingBoxes nextBoxes;
        RecordingFileDialogs nextFiles;
        MainWindow after(nextBoxes, nextFiles);
        after.session().offerRecovery();
        QCOMPARE(nextBoxes.asked.size(), kept ? 1 : 0);
    }

    // Two copies that crashed: both are offered in one list, the newest first; the one picked is
    // restored, the other kept for the next start.
    void everyCrashedCopyOffered()
    {
        QTemporaryDir folder;
        const QString older = folder.filePath(u"older.marlowen"_s);
        const QString newer = folder.filePath(u"newer.marlowen"_s);
        Crash(older, u"3.5"_s);
        QTest::qWait(1100); // the times of the files tell them apart
        Crash(newer, u"4.5"_s);
        QCOMPARE(RecoveryFiles().size(), 2);

        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow next(boxes, files);
        next.show();
        boxes.answers = {0};
        boxes.choices = {1};
        next.session().offerRecovery();
        QCOMPARE(boxes.asked.size(), 1);
        const QStringList items = boxes.lists.first();
        QCOMPARE(items.size(), 2);
        QVERIFY2(items[0].startsWith(QDir::toNativeSeparators(newer)), qPrintable(items[0]));
        QVERIFY2(items[1].startsWith(QDir::toNativeSeparators(older)), qPrintable(items[1]));
        QCOMPARE(next.session().filePath(), older);
        QCOMPARE(WallField(next, u"Hw"_s)->text(), u"3.5"_s);

        RecordingBoxes nextBoxes;
        RecordingFileDialogs nextFiles;
        MainWindow after(nextBoxes, nextFiles);
        after.session().offerRecovery();
        QCOMPARE(nextBoxes.lists.value(0).size(), 1);
        QVERIFY(nextBoxes.lists.value(0).value(0).startsWith(QDir::toNativeSeparators(newer)));
    }

    // A recovery file cut short is named in a box and kept; the others are offered as ever.
    void damagedRecoveryNamedAndKept()
    {
        QTemporaryDir folder;
        Crash(folder.filePath(u"tank.marlowen"_s), u"4.25"_s);
        const QString damaged = QDir(RecoveryFolder()).filePath(u"cut-short.marlowen"_s);
        QFile cut(damaged);
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write("{\"format\": \"marlowen-pro") > 0);
        cut.close();

        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow next(boxes, files);
        next.show();
        boxes.answers = {2};
        next.session().offerRecovery();
        QCOMPARE(boxes.lists.value(0).size(), 1);
        QCOMPARE(boxes.shown.size(), 1);
        const Message &box = boxes.shown.first();
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.title, u"恢复工程"_s);
        QVERIFY2(box.text.startsWith(u"下列自动保留的工程无法读取，文件已保留：\n"_s + damaged +
                                     u"：不是有效的JSON文件"_s),
                 qPrintable(box.text));
        QVERIFY(QFile::exists(damaged));
    }

    // A clean save or exit leaves nothing to recover.
    void cleanSaveOrExitRemovesRecovery_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("exit without saving") << false;
    }

    void cleanSaveOrExitRemovesRecovery()
    {
        QFETCH(bool, save);
        QTemporaryDir folder;
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        TypeInto(WallField(main, u"Hw"_s), u"4.25"_s);
        KeepRecoveryNow(main);
        if (save) {
            files.savePaths = {folder.filePath(u"tank.marlowen"_s)};
            QVERIFY(main.session().save());
        } else {
            boxes.answers = {1}; // 不保存
            QVERIFY(main.close());
        }
        QCOMPARE(RecoveryFiles(), QStringList());

        // Nothing is offered at the next start.
        RecordingBoxes nextBoxes;
        RecordingFileDialogs nextFiles;
        MainWindow next(nextBoxes, nextFiles);
        next.session().offerRecovery();
        QCOMPARE(nextBoxes.asked, QList<Message>());
    }
};

QTEST_MAIN(TestRecoveryOffer)
#include "tst_recoveryoffer.moc"
