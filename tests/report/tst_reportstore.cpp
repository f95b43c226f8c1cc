// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportstore.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestReportStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmpty()
    {
        const ReportStore store;
        QCOMPARE(store.joined(), QString());
        QCOMPARE(store.lastCalc(), 0);
        QVERIFY(!store.wallDone());
    }

    void joinsInFixedOrderWhateverTheOrderOfCalculation()
    {
        ReportStore store;
        store.store(ReportSection::Flotation, u"F\r\n\r\n"_s);
        store.store(ReportSection::Bottom, u"B\r\n\r\n\r\n"_s);
        store.store(ReportSection::Wall, u"W\r\n"_s);
        QCOMPARE(store.joined(), u"W\r\nB\r\n\r\n\r\nF\r\n\r\n"_s);
        QCOMPARE(store.lastCalc(), 1);
        QVERIFY(store.wallDone());
    }

    void onlySectionPresentIsTheJoinedText()
    {
        ReportStore store;
        store.store(ReportSection::Crack, u"C\r\n\r\n"_s);
        QCOMPARE(store.joined(), u"C\r\n\r\n"_s);
        QCOMPARE(store.lastCalc(), 2);
        QVERIFY(!store.wallDone());
    }

    void laterCalculationReplacesItsSectionOnly()
    {
        ReportStore store;
        store.store(ReportSection::Wall, u"type A"_s);
        store.store(ReportSection::Bottom, u"first"_s);
        store.store(ReportSection::Bottom, u"second"_s);
        store.store(ReportSection::Wall, u"type C"_s);
        QCOMPARE(store.section(ReportSection::Bottom), u"second"_s);
        QCOMPARE(store.joined(), u"type Csecond"_s);
        store.store(ReportSection::Flotation, u"F"_s);
        QCOMPARE(store.lastCalc(), 3);
        QVERIFY2(store.wallDone(), "WallDone is never cleared");
        store.store(ReportSection::Bottom, u"third"_s);
        QCOMPARE(store.lastCalc(), 4);
    }

    // A result gone out of date leaves the report, and only its section goes.
    void clearedSectionLeavesTheReport()
    {
        ReportStore store;
        store.store(ReportSection::Bottom, u"B"_s);
        store.store(ReportSection::Design, u"D\r\n"_s, {}, {{0, {{u"h"_s}, {{u"c"_s}}}}});
        store.store(ReportSection::Wall, u"W"_s, {{0, 102}});
        store.clear(ReportSection::Design);
        QCOMPARE(store.joined(), u"WB"_s);
        QVERIFY(store.tables(ReportSection::Design).isEmpty());
        QCOMPARE(store.drawings(ReportSection::Wall), (QList<DrawingAnchor>{{0, 102}}));
        QCOMPARE(store.lastCalc(), 1);
        QVERIFY(store.wallDone());
        store.store(ReportSection::Design, u"D"_s);
        QCOMPARE(store.joined(), u"WBD"_s);
    }
};

QTEST_GUILESS_MAIN(TestReportStore)
#include "tst_reportstore.moc"
