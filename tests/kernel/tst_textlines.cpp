// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/textlines.h"
#include "tests/kernel/reportparagraphs.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A piece that holds a line break ends no line of a report: there the break is a blank.
    void lineBreaksInPieces_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("inReport");
        QTest::newRow("LF") << u" 1\n"_s << u" 1 "_s;
        QTest::newRow("CR LF") << u"\r\n1"_s << u"  1"_s;
        QTest::newRow("CR") << u"1\r"_s << u"1 "_s;
        QTest::newRow("vertical tab and form feed") << u"\v1\f"_s << u" 1 "_s;
        QTest::newRow("next line") << u"1\u0085"_s << u"1 "_s;
        QTest::newRow("line and paragraph separators") << u"\u20281\u2029"_s << u" 1 "_s;
        QTest::newRow("tab and blanks stay") << u"\t1 \u3000"_s << u"\t1 \u3000"_s;
        QTest::newRow("no break") << u"六点六"_s << u"六点六"_s;
    }

    void lineBreaksInPieces()
    {
        QFETCH(QString, piece);
        QFETCH(QString, inReport);
        TextLines report(TextKind::Report);
        TextLines box;
        for (TextLines *text : {&report, &box})
            text->line(u"HD1=", piece, u"m").drawing(102).line(piece);
        QCOMPARE(report.text(), u"HD1="_s + inReport + u"m\r\n\r\n"_s + inReport + u"\r\n"_s);
        QCOMPARE(box.text(), u"HD1="_s + piece + u"m\r\n\r\n"_s + piece + u"\r\n"_s);
        // Each line stays one line: the drawing keeps its place between them.
        QCOMPARE(report.lines().size(), 3);
        QCOMPARE(report.lines().at(1), ReportLine(ReportDrawing{102}));
        QCOMPARE(ReportParagraphs(report.text()).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_textlines.moc"
