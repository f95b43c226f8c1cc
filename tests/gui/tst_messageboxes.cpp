// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/messageboxes.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const Message kQuestion{MessageIcon::Question, u"计算书"_s, u"计算书已写入：\r\n/tmp/a.docx"_s, {}};

// Does to the modal box what the user would, once it is up.
void WhenShown(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, qApp, [act = std::move(act)] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box) {
            WhenShown(act);
            return;
        }
        act(box);
    });
}

// The user's way of answering: a button by its index, Return, Escape or the close box.
void Answer(QWidget *box, const QString &how)
{
    // Keys go where the user's would: to the control with the focus.
    QWidget *focused = box->focusWidget() ? box->focusWidget() : box;
    if (how == u"Return")
        QTest::keyClick(focused, Qt::Key_Return);
    else if (how == u"Escape")
        QTest::keyClick(focused, Qt::Key_Escape);
    else if (how == u"close box")
        box->close();
    else
        box->findChild<QPushButton *>(u"Answer"_s + how)->click();
}

} // namespace

// The program's boxes as the user answers them: the default button takes Return, closing the box
// gives the last answer.
class TestMessageBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void ask_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        const QStringList written{u"打开所在文件夹"_s, u"确定"_s};
        QTest::newRow("written: Return is 确定") << written << 1 << u"Return"_s << 1;
        QTest::newRow("written: Escape is 确定") << written << 1 << u"Escape"_s << 1;
        QTest::newRow("written: open the folder") << written << 1 << u"0"_s << 0;
        // A panel beyond the tables: the range box with the plate beside its 确定.
        const QStringList range{u"按板理论计算"_s, u"确定"_s};
        QTest::newRow("range: Return is 确定") << range << 1 << u"Return"_s << 1;
        QTest::newRow("range: close box is 确定") << range << 1 << u"close box"_s << 1;
        QTest::newRow("range: by plate theory") << range << 1 << u"0"_s << 0;
        const QStringList changed{u"覆盖"_s, u"另存为…"_s, u"取消"_s};
        QTest::newRow("changed: Return is 另存为…") << changed << 1 << u"Return"_s << 1;
        QTest::newRow("changed: close box is 取消") << changed << 1 << u"close box"_s << 2;
        QTest::newRow("changed: 覆盖") << changed << 1 << u"0"_s << 0;
    }

    void ask()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, defaultAnswer);
        QFETCH(QString, how);
        QFETCH(int, answer);
        QString defaultText;
        WhenShown([&](QWidget *box) {
            if (auto *message = qobject_cast<QMessageBox *>(box))
                defaultText =
                    message->defaultButton() ? message->defaultButton()->text() : QString();
            Answer(box, how);
        });
        QCOMPARE(ModalMessageBoxes().ask(kQuestion, answers, defaultAnswer), answer);
        QCOMPARE(defaultText, answers[defaultAnswer]);
    }

    void askAbout_data()
    {
        QTest::addColumn<int>("picked"); // the row picked in the list, or -1: left as it was
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("chosen");
        QTest::newRow("恢复 the second") << 1 << u"0"_s << 0 << 1;
        QTest::newRow("Return restores the first") << -1 << u"Return"_s << 0 << 0;
        QTest::newRow("不恢复") << -1 << u"1"_s << 1 << 0;
        QTest::newRow("保留") << 1 << u"2"_s << 2 << 1;
        QTest::newRow("Escape keeps") << 1 << u"Escape"_s << 2 << 1;
        QTest::newRow("the close box keeps") << -1 << u"close box"_s << 2 << 0;
    }

    void askAbout()
    {
        QFETCH(int, picked);
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(int, chosen);
        const QStringList items{u"/home/a/新.marlowen（自动保留于2026-01-02 10:00:00）"_s,
                                u"无标题（自动保留于2026-01-01 09:00:00）"_s};
        QStringList listed;
        WhenShown([&](QWidget *box) {
            auto *list = box->findChild<QListWidget *>(u"QuestionItems"_s);
            for (int row = 0; list && row < list->count(); ++row)
                listed.append(list->item(row)->text());
            if (list && picked >= 0)
                list->setCurrentRow(picked);
            Answer(box, how);
        });
        int chosenItem = -1;
        QCOMPARE(ModalMessageBoxes().askAbout(kQuestion, items, {u"恢复"_s, u"不恢复"_s, u"保留"_s},
                                              chosenItem),
                 answer);
        QCOMPARE(chosenItem, chosen);
        QCOMPARE(listed, items);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
