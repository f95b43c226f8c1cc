// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"
#include "tests/report/reportof.h"

#include "app/projectsession.h"
#include "project/projectfile.h"
#include "project/registry.h"

#include <QAction>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The whole tank's window, opened from the main window by its 计算 menu entry (its key F10 is
// tst_mainmenu's).
struct TankDesk
{
    RecordingBoxes boxes;
    RecordingFileDialogs files;
    MainWindow main{boxes, files};
    QPointer<QWidget> window;

    TankDesk()
    {
        main.show();
        main.findChild<QAction *>(u"actionTank"_s)->trigger();
        window = main.findChild<QWidget *>(u"Form7"_s, Qt::FindDirectChildrenOnly);
    }

    // The text box of a field; a list's own box for a list.
    QLineEdit *field(const QString &name) const
    {
        if (auto *combo = window->findChild<QComboBox *>(name))
            return combo->lineEdit();
        return window->findChild<QLineEdit *>(name);
    }

    void type(const QStringList &changes)
    {
        for (const QString &change : changes) {
            const qsizetype eq = change.indexOf(u'=');
            TypeInto(field(change.first(eq)), change.mid(eq + 1));
        }
    }

    void calculate() { Click(window->findChild<GoldButton *>(u"GoldButton1"_s)); }
};

// marlowen-calc under the locale the program is made for.
QProcess *RunCalc(const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"LC_ALL"_s);
    env.remove(u"LC_NUMERIC"_s);
    env.insert(u"LANG"_s, u"zh_CN.UTF-8"_s);
    auto *process = new QProcess;
    process->setProcessEnvironment(env);
    process->start(QString::fromUtf8(MARLOWEN_CALC), args);
    process->waitForFinished(60000);
    return process;
}

// The tank's texts that are not the defaults, as a case file.
QByteArray CaseOf(const QStringList &changes)
{
    QJsonObject texts;
    for (const QString &change : changes) {
        const qsizetype eq = change.indexOf(u'=');
        texts.insert(change.first(eq), change.mid(eq + 1));
    }
    return QJsonDocument(QJsonObject{{u"tank"_s, texts}}).toJson();
}

const QStringList kTableTank{u"L=6"_s, u"B=5"_s};

} // namespace

class TestTankWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    // The window opens with every field of the tank showing the project's texts; the top is
    // a list of its three choices.
    void opensWithTheProjectsTexts()
    {
        TankDesk desk;
        QVERIFY(desk.window);
        const Calculation &tank = *FindCalculation(u"tank");
        QCOMPARE(desk.window->windowTitle(), u"水池整体计算"_s);
        for (const FieldSpec &field : tank.fields) {
            QWidget *control = desk.window->findChild<QWidget *>(field.name);
            QVERIFY2(control, qPrintable(field.name));
            const auto *combo = qobject_cast<QComboBox *>(control);
            const QString shown =
                combo ? combo->currentText() : qobject_cast<QLineEdit *>(control)->text();
            QCOMPARE(shown, desk.main.state().project.text(u"tank", field.name));
        }
        const auto *top = desk.window->findChild<QComboBox *>(u"top"_s);
        QCOMPARE(top->count(), 3);
        QCOMPARE(top->currentText(), u"1"_s);
    }

    // The window and marlowen-calc tank give the same summary, and the report holds the part
    // the core writes.
    void sameAsTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("the defaults: the L wall by the plate solution") << QStringList();
        QTest::newRow("tables") << kTableTank;
        QTest::newRow("open") << kTableTank + QStringList{u"hs=0"_s, u"top=0"_s};
    }

    void sameAsTheCommandLine()
    {
        QFETCH(QStringList, changes);
        TankDesk desk;
        desk.type(changes);
        desk.calculate();
        QCOMPARE(desk.boxes.shown.size(), 1);
        const Message &box = desk.boxes.shown.front();
        QCOMPARE(box.title, u"计算结果"_s);
        QVERIFY(box.text.startsWith(u"☆水池整体计算结果☆"_s));
        QVERIFY(desk.main.state().project.calculated(u"tank"));
        QVERIFY(desk.main.findChild<QAction *>(u"actionTank"_s)->isChecked());

        const FieldTexts texts = desk.main.state().project.texts(u"tank");
        const CalcOutcome expected = RunCalculation(*FindCalculation(u"tank"), texts);
        QCOMPARE(box, expected.result);
        QCOMPARE(ReportOf(desk.main.state().project).section(u"tank"_s), expected.report);

        QTemporaryDir folder;
        QFile file(folder.filePath(u"tank.json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(CaseOf(changes));
        file.close();
        std::unique_ptr<QProcess> display(
            RunCalc({u"tank"_s, u"--input"_s, file.fileName(), u"--show"_s, u"display"_s}));
        QCOMPARE(display->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(display->readAllStandardOutput()), box.text);
        std::unique_ptr<QProcess> report(RunCalc({u"tank"_s, u"--input"_s, file.fileName()}));
        QCOMPARE(QString::fromUtf8(report->readAllStandardOutput()), ReportText(expected.report));
    }

    // A refused text: the box, the focus on its field with the text selected, nothing recorded.
    void refusal()
    {
        TankDesk desk;
        desk.type({u"Hw=4.6"_s});
        desk.calculate();
        QCOMPARE(desk.boxes.shown,
                 (QList<Message>{
                     InputError(u"Hw"_s, u"设计水深不能大于池内净高,请检查输入是否有误！"_s)}));
        QCOMPARE(desk.window->focusWidget(), desk.field(u"Hw"_s));
        QCOMPARE(desk.field(u"Hw"_s)->selectedText(), u"4.6"_s);
        QVERIFY(!desk.main.state().project.calculated(u"tank"));
    }
};

QTEST_MAIN(TestTankWindow)
#include "tst_tankwindow.moc"
