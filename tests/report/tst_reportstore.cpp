// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportstore.h"
#include "tests/kernel/reportparagraphs.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Tests ReportStore, which keeps the lines of each calculation's section under the calculation's
// name and joins them into one report text. The cases go from the empty store through the fixed
// order of sections to storing a name again, which replaces that section and leaves its neighbours
// alone.
class TestReportStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmpty()
    {
        const ReportStore store;
        QVERIFY(store.isEmpty());
        QCOMPARE(store.joined(), QString());
        QVERIFY(store.section(u"wall").isEmpty());
    }

    // The sections stand in the report's order whatever the order they were stored in.
    void joinsInTheReportsOrder()
    {
        ReportStore store;
        store.store(u"design"_s, SectionLines(u"D\r\n"_s));
        store.store(u"flotation"_s, SectionLines(u"F\r\n\r\n"_s));
        store.store(u"bottom"_s, SectionLines(u"B\r\n\r\n\r\n"_s));
        // Stored last but joined first. In the joined text a drawing is just an empty line, so
        // this section reads "\r\nW\r\n".
        store.store(u"wall"_s, {ReportDrawing{102}, u"W"_s});
        QCOMPARE(store.joined(), u"\r\nW\r\nB\r\n\r\n\r\nF\r\n\r\nD\r\n"_s);
        QStringList order;
        for (const ReportSection &section : store.sections())
            order.append(section.calculation);
        QCOMPARE(order, (QStringList{u"wall"_s, u"bottom"_s, u"flotation"_s, u"design"_s}));
        QCOMPARE(store.section(u"wall"), (ReportLines{ReportDrawing{102}, u"W"_s}));
    }

    void laterCalculationReplacesItsSectionOnly()
    {
        ReportStore store;
        store.store(u"wall"_s, {u"type A"_s});
        store.store(u"bottom"_s, {u"first"_s});
        store.store(u"bottom"_s, {u"second"_s});
        store.store(u"wall"_s, {u"type C"_s});
        // Four calls under two names leave two sections, each with the lines stored last.
        QCOMPARE(store.sections().size(), 2);
        QCOMPARE(store.section(u"bottom"), ReportLines{u"second"_s});
        QCOMPARE(store.joined(), u"type C\r\nsecond\r\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestReportStore)
#include "tst_reportstore.moc"
