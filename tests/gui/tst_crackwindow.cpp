// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/appstate.h"
#include "app/calcwindow.h"
#include "crack/crackcalc.h"
#include "tests/report/reportof.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

// Checks the choices the crack window offers and how it words the reinforcement picked. One test
// compares a combo's entries, their order and its default with a data row; the other types values
// in, calculates and reads the wording back from the result box and from the report section. Both
// build their own AppState and window after the locale and test folders are set up. Entries reads
// the item texts in list order, so a moved entry fails as well as a missing one.
QStringList Entries(const QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

} // namespace

class TestCrackWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
    }

    void listsAndDefaults_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("concrete") << u"Com_Con"_s << u"C30"_s
                                  << QStringList{u"C20"_s, u"C25"_s, u"C30"_s, u"C35"_s, u"C40"_s,
                                                 u"C45"_s, u"C50"_s, u"C55"_s, u"C60"_s, u"C65"_s};
        QTest::newRow("reinforcement")
            << u"Com_rein"_s << u"HRB335"_s << QStringList{u"HPB235"_s, u"HRB335"_s, u"HRB400"_s};
        QTest::newRow("diameters") << u"D_steel"_s << u"20"_s
                                   << u"3 4 5 6 6/8 10 10/12 12 12/14 14 14/16 16 18 20 22 25 28 "
                                      "32 36 40 50"_s.split(u' ');
        QTest::newRow("spacings") << u"Distance"_s << u"100"_s
                                  << u"70 75 80 85 90 95 100 110 120 125 130 140 150 160 170 180 "
                                     "190 200 220 240 250 260 280 300"_s.split(u' ');
    }

    void listsAndDefaults()
    {
        QFETCH(QString, combo);
        QFETCH(QString, defaultText);
        QFETCH(QStringList, entries);
        RecordingBoxes boxes;
        AppState state;
        const CalcWindow window(CrackCalculation(), state, boxes, nullptr);
        const auto *box = window.findChild<QComboBox *>(combo);
        QCOMPARE(Entries(box), entries);
        QCOMPARE(box->currentText(), defaultText);
        // An editable combo can show text that is not the item at its index, so both are compared:
        // for the concrete row, C30 has to be shown and index 2 has to be current.
        QCOMPARE(box->itemText(box->currentIndex()), defaultText);
        QVERIFY(box->isEditable());
    }

    // Typed choices, also a pair that the list lacks, are described in the result box and the
    // report as the check read them.
    void reinforcementDescription()
    {
        RecordingBoxes boxes;
        AppState state;
        CalcWindow window(CrackCalculation(), state, boxes, nullptr);
        window.findChild<QComboBox *>(u"Com_rein"_s)->setCurrentIndex(0);
        // The list runs 6/8, 10, 10/12, so 8/10 can only come in through the line edit.
        TypeInto(window.findChild<QComboBox *>(u"D_steel"_s)->lineEdit(), u"8/10"_s);
        TypeInto(window.findChild<QComboBox *>(u"Distance"_s)->lineEdit(), u"150"_s);
        window.calculate();
        // A failed QCOMPARE leaves the test here, so first() below is not called on an empty list.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().title, u"计算结果"_s);
        const QString described = u"受拉区主筋为一级钢筋，直径8/10mm，间距150mm"_s;
        QCOMPARE(boxes.shown.first().text.split(u"\r\n"_s).at(2), described);
        QCOMPARE(ReportOf(state.project).section(u"crack").at(2), ReportLine(described));
    }
};

QTEST_MAIN(TestCrackWindow)
#include "tst_crackwindow.moc"
