// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportstore.h"
#include "tests/kernel/reportparagraphs.h"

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
        store.store(ReportSection::Flotation, SectionLines(u"F\r\n\r\n"_s));
        store.store(ReportSection::Bottom, SectionLines(u"B\r\n\r\n\r\n"_s));
        store.store(ReportSection::Wall, SectionLines(u"W\r\n"_s));
        QCOMPARE(store.joined(), u"W\r\nB\r\n\r\n\r\nF\r\n\r\n"_s);
        QCOMPARE(store.lastCalc(), 1);
        QVERIFY(store.wallDone());
    }

    void onlySectionPresentIsTheJoinedText()
    {
        ReportStore store;
        store.store(ReportSection::Crack, SectionLines(u"C\r\n\r\n"_s));
        QCOMPARE(store.joined(), u"C\r\n\r\n"_s);
        QCOMPARE(store.lastCalc(), 2);
        QVERIFY(!store.wallDone());
    }

    void laterCalculationReplacesItsSectionOnly()
    {
        ReportStore store;
        store.store(ReportSection::Wall, SectionLines(u"type A\r\n"_s));
        store.store(ReportSection::Bottom, SectionLines(u"first\r\n"_s));
        store.store(ReportSection::Bottom, SectionLines(u"second\r\n"_s));
        store.store(ReportSection::Wall, SectionLines(u"type C\r\n"_s));
        QCOMPARE(store.section(ReportSection::Bottom), ReportLines{u"second"_s});
        QCOMPARE(store.joined(), u"type C\r\nsecond\r\n"_s);
        store.store(ReportSection::Flotation, SectionLines(u"F\r\n"_s));
        QCOMPARE(store.lastCalc(), 3);
        QVERIFY2(store.wallDone(), "WallDone is never cleared");
        store.store(ReportSection::Bottom, SectionLines(u"third\r\n"_s));
        QCOMPARE(store.lastCalc(), 4);
    }

    // A result gone out of date leaves the report, and only its section goes.
    void clearedSectionLeavesTheReport()
    {
        ReportStore store;
        store.store(ReportSection::Bottom, SectionLines(u"B\r\n"_s));
        store.store(ReportSection::Design, {ReportTable{{u"h"_s}, {{u"c"_s}}}});
        store.store(ReportSection::Wall, {ReportDrawing{102}, u"W"_s});
        store.clear(ReportSection::Design);
        QCOMPARE(store.joined(), u"\r\nW\r\nB\r\n"_s);
        QVERIFY(store.section(ReportSection::Design).isEmpty());
        QCOMPARE(store.section(ReportSection::Wall), (ReportLines{ReportDrawing{102}, u"W"_s}));
        QCOMPARE(store.lastCalc(), 1);
        QVERIFY(store.wallDone());
        store.store(ReportSection::Design, SectionLines(u"D\r\n"_s));
        QCOMPARE(store.joined(), u"\r\nW\r\nB\r\nD\r\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestReportStore)
#include "tst_reportstore.moc"
