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
    // offers it back once, restored or not.
    void offeredAfterCrash_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("restore") << 0;
        QTest::newRow("decline") << 1;
    }

    void offeredAfterCrash()
    {
        QFETCH(int, answer);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"tank.marlowen"_s);
        {
            RecordingBoxes boxes;
            RecordingFileDialogs files;
            auto crashing = std::make_unique<MainWindow>(boxes, files);
            crashing->show();
            files.savePaths = {file};
            QVERIFY(crashing->session().save());
            TypeInto(WallField(*crashing, u"Hw"_s), u"4.25"_s);
            ChooseType(*crashing, BoundaryType::B);
            KeepRecoveryNow(*crashing);
            // Gone without closing, as in a crash.
        }
        const QStringList left = RecoveryFiles();
        QCOMPARE(left.size(), 1);

        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow next(boxes, files);
        next.show();
        boxes.answers = {answer};
        next.session().offerRecovery();
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked.first().title, u"恢复工程"_s);
        QVERIFY2(boxes.asked.first().text.contains(u"tank.marlowen"_s),
                 qPrintable(boxes.asked.first().text));
        QCOMPARE(boxes.offers.first(), (QStringList{u"恢复"_s, u"不恢复"_s}));
        QCOMPARE(boxes.shown, QList<Message>());

        const bool restored = answer == 0;
        QCOMPARE(WallField(next, u"Hw"_s)->text(), restored ? u"4.25"_s : u"5"_s);
        QCOMPARE(next.state().project.boundaryType(), restored ? BoundaryType::B : BoundaryType::A);
        QCOMPARE(PanelDrawing(next)->drawing(), restored ? 108 : 107);
        // Still unsaved, in its file's name, and kept by this program now.
        QCOMPARE(next.state().project.isModified(), restored);
        QCOMPARE(next.session().filePath(), restored ? file : QString());
        const QStringList kept = RecoveryFiles();
        QCOMPARE(kept.size(), restored ? 1 : 0);
        QVERIFY(!kept.contains(left.first()));

        next.session().offerRecovery();
        QCOMPARE(boxes.asked.size(), 1);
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
