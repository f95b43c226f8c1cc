// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportmarkup.h"
#include "tests/report/markupreference.h"
#include "tests/report/samplesections.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Tests ConvertMarkup, which turns report text into styled paragraphs, by writing its result out
// through Notation and comparing strings. Notation gives one string per paragraph, with
// superscripts as ^{…}, subscripts as _{…} and headings between ** marks. The small cases compare
// with results written by hand; whole reports and random texts compare with ReferenceConversion. A
// slot ending in _data fills the rows that Qt Test feeds one by one to the slot of the same name.
// Tokens collects the search strings of the reference passes, so that sections() can look for
// leftovers in real report text.
const QStringList &Tokens()
{
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const QStringList tokens = [] {
        QStringList list;
        for (const Replacement &pass : Passes()) {
            // Heading passes are left out because a converted heading can still contain its search
            // text: 底板计算结果 stands inside ☆底板计算结果☆. The check for leftover tokens in sections()
            // would then fail on correct output.
            if (!pass.heading)
                list.append(pass.find);
        }
        return list;
    }();
    return tokens;
}

} // namespace

class TestReportMarkup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Each row is a single line without a line end, so its result is exactly one paragraph.
    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("unit, superscript") << u"KN/mU3"_s << u"KN/m^{3}"_s;
        QTest::newRow("square") << u"tgU2(45°－φ/2)"_s << u"tg^{2}(45°－φ/2)"_s;
        // U0 and Dx stand side by side but differ in style, so they stay two runs.
        QTest::newRow("support moment, superscript then subscript") << u"MU0Dx"_s << u"M^{0}_{x}"_s;
        // The token Gxz is written out with a capital Z, and the 1 after it belongs to no token
        // and stays plain.
        QTest::newRow("free-edge end moment") << u"MU0Gxz1"_s << u"M^{0}_{xZ}1"_s;
        QTest::newRow("subscript digit") << u"HD1"_s << u"H_{1}"_s;
        QTest::newRow("inside a word") << u"dDeq"_s << u"d_{eq}"_s;
        QTest::newRow("subscript, then superscript") << u"LDxU2"_s << u"L_{x}^{2}"_s;
        QTest::newRow("Dtk before Dk") << u"fDtk"_s << u"f_{tk}"_s;
        QTest::newRow("Dk") << u"MDk=200"_s << u"M_{k}=200"_s;
        // The As between the two tokens has no D before it and must stay as it is.
        QTest::newRow("te twice") << u"ρDte＝As/ADte="_s << u"ρ_{te}＝As/A_{te}="_s;
        QTest::newRow("sk") << u"σDsk"_s << u"σ_{sk}"_s;
        QTest::newRow("w") << u"γDw"_s << u"γ_{w}"_s;
        QTest::newRow("free-edge middle") << u"MGox1="_s << u"M_{ox}1="_s;
        QTest::newRow("span maxima") << u"MGxmax MGymax"_s << u"M_{xmax} M_{ymax}"_s;
        // Runs of equal style that touch become one: _{x} and _{y} come out as _{xy}, not as two
        // groups.
        QTest::newRow("neighbouring subscripts merge") << u"DxDy"_s << u"_{xy}"_s;
        QTest::newRow("token alone") << u"U2"_s << u"^{2}"_s;
        QTest::newRow("no token") << u"KN-m"_s << u"KN-m"_s;
        QTest::newRow("letter case counts") << u"dx du2 gox"_s << u"dx du2 gox"_s;
        QTest::newRow("incomplete token") << u"Gxma D"_s << u"Gxma D"_s;
        // The first D starts no token, so it stays; the search goes on and finds Dx at the second
        // one.
        QTest::newRow("left to right, no overlap") << u"DDx"_s << u"D_{x}"_s;
        // Matching sees characters only: the superscript 2 made of "U2" is found again by "D2".
        QTest::newRow("later pass sees earlier output") << u"DU22"_s << u"_{2}2"_s;
        // One pass does not search its own output again.
        QTest::newRow("no second round") << u"UU22"_s << u"U^{2}2"_s;
        // The full-width colon is part of the search text and is replaced by the closing star.
        QTest::newRow("wall heading") << u"☆壁板计算："_s << u"**☆壁板计算☆**"_s;
        QTest::newRow("bottom heading") << u"底板计算结果"_s << u"**☆底板计算结果☆**"_s;
        // The stars are in the text already, so only the heading style is added.
        QTest::newRow("crack heading")
            << u"☆裂缝宽度验算计算结果☆"_s << u"**☆裂缝宽度验算计算结果☆**"_s;
        QTest::newRow("flotation heading")
            << u"☆抗浮验算计算结果☆"_s << u"**☆抗浮验算计算结果☆**"_s;
        // Both finds get their own stars, and the two heading runs then merge into one pair of **
        // marks.
        QTest::newRow("heading found inside a line")
            << u"底板计算结果底板计算结果"_s << u"**☆底板计算结果☆☆底板计算结果☆**"_s;
        // The heading style ends with the heading's text; the superscript behind it is an ordinary
        // run.
        QTest::newRow("heading next to a token") << u"☆壁板计算：U2"_s << u"**☆壁板计算☆**^{2}"_s;
        // Stars alone do not make a heading: only the search texts of the heading passes do.
        QTest::newRow("closing line is no heading")
            << u"☆计算结束时间：14:05:09/03-07-2024☆"_s << u"☆计算结束时间：14:05:09/03-07-2024☆"_s;
    }

    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Notation(ConvertMarkup(text)), QStringList{expected});
    }

    // CR LF, a lone CR and a lone LF each end one paragraph. Text after the last line end forms a
    // paragraph of its own, but a line end at the very end opens no further empty one.
    void paragraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty text") << QString() << QStringList();
        QTest::newRow("one line without ending") << u"A"_s << QStringList{u"A"_s};
        QTest::newRow("one line") << u"A\r\n"_s << QStringList{u"A"_s};
        QTest::newRow("empty line kept") << u"A\r\n\r\n"_s << QStringList{u"A"_s, QString()};
        QTest::newRow("leading empty line") << u"\r\nA"_s << QStringList{QString(), u"A"_s};
        // Four line ends close four paragraphs: A, B and two empty ones.
        QTest::newRow("three trailing empty lines")
            << u"A\r\nB\r\n\r\n\r\n"_s << QStringList{u"A"_s, u"B"_s, QString(), QString()};
        QTest::newRow("lone LF") << u"A\nB"_s << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("lone CR") << u"A\rB\r\n"_s << QStringList{u"A"_s, u"B"_s};
        // LF ends A, CR then ends an empty line, and B is left open. Only the order CR LF counts
        // as a single line end.
        QTest::newRow("LF CR is two line ends")
            << u"A\n\rB"_s << QStringList{u"A"_s, QString(), u"B"_s};
        // Without the line end these characters would form the token Dx.
        QTest::newRow("no token across a line end") << u"D\r\nx"_s << QStringList{u"D"_s, u"x"_s};
        QTest::newRow("styles per line")
            << u"KN/mU3\r\nHD1=1m\r\n"_s << QStringList{u"KN/m^{3}"_s, u"H_{1}=1m"_s};
    }

    void paragraphs()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(Notation(ConvertMarkup(text)), expected);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");

        QTest::newRow("empty text") << QString() << 0;
        QTest::newRow("no ending") << u"A"_s << 0;
        QTest::newRow("CR LF") << u"A\r\n"_s << 1;
        QTest::newRow("empty line") << u"A\r\n\r\n"_s << 2;
        QTest::newRow("lone CR and LF") << u"A\rB\nC"_s << 2;
        QTest::newRow("LF CR is two") << u"A\n\rB"_s << 2;
        // The first CR stands alone; the second one pairs with the LF.
        QTest::newRow("CR CR LF is two") << u"\r\r\n"_s << 2;
    }

    // As many line ends as the conversion makes paragraphs of them.
    void lineEnds()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(CountLineEnds(text), count);
        // A last line without an ending still makes a paragraph, so it is added to the count.
        // "A\rB\nC" has 2 line ends and 3 paragraphs; the empty text has 0 of both.
        const bool openLastLine = !text.isEmpty() && !text.endsWith(u'\r') && !text.endsWith(u'\n');
        QCOMPARE(ConvertMarkup(text).paragraphCount(), count + (openLastLine ? 1 : 0));
    }

    void sections_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heading");

        QTest::newRow("wall A") << ReportText(WallSample(BoundaryType::A)) << u"☆壁板计算☆"_s;
        QTest::newRow("wall B") << ReportText(WallSample(BoundaryType::B)) << u"☆壁板计算☆"_s;
        QTest::newRow("wall C") << ReportText(WallSample(BoundaryType::C)) << u"☆壁板计算☆"_s;
        QTest::newRow("bottom slab") << ReportText(BottomSample()) << u"☆底板计算结果☆"_s;
        QTest::newRow("crack width") << ReportText(CrackSample()) << u"☆裂缝宽度验算计算结果☆"_s;
        QTest::newRow("flotation") << ReportText(FlotationSample()) << u"☆抗浮验算计算结果☆"_s;
        QTest::newRow("reinforcement design")
            << ReportText(DesignOutcome().report) << u"☆配筋计算结果☆"_s;
    }

    // Every token of a real section is converted; its one heading is its first paragraph.
    void sections()
    {
        QFETCH(QString, text);
        QFETCH(QString, heading);
        // A sample that came out empty or very short would leave the loops below with little to
        // check.
        QVERIFY(text.size() > 100);
        const StyledText styled = ConvertMarkup(text);
        // Equal counts also show that the section ends with a line end and has no lone CR or LF,
        // since either would add a paragraph.
        QCOMPARE(styled.paragraphCount(), text.count(u"\r\n"_s));

        qsizetype scripts = 0;
        for (qsizetype p = 0; p < styled.paragraphCount(); ++p) {
            for (const StyledRun &run : styled.paragraph(p)) {
                for (const QString &token : Tokens())
                    QVERIFY2(
                        !run.text.contains(token),
                        qPrintable(u"paragraph %1 keeps %2: "_s.arg(p + 1).arg(token) + run.text));
                // Holds for each run: those of the first paragraph are headings and those of later
                // paragraphs are not.
                QCOMPARE(run.heading, p == 0);
                // The comparison adds 1 for a superscript or subscript run and 0 for a plain one.
                scripts += run.style != RunStyle::Plain;
            }
        }
        // One superscript or subscript run for each token: no two tokens of a real text touch.
        qsizetype tokens = 0;
        for (const QString &token : Tokens())
            tokens += text.count(token);
        // Keeps the comparison below from passing as 0 against 0.
        QVERIFY(tokens > 3);
        QCOMPARE(scripts, tokens);
        const std::span<const StyledRun> first = styled.paragraph(0);
        QCOMPARE(first.size(), size_t(1));
        QCOMPARE(first.front().text, heading);
    }

    void equalsThePassesOnTheWholeReport_data()
    {
        QTest::addColumn<QString>("text");
        for (BoundaryType type : {BoundaryType::A, BoundaryType::B, BoundaryType::C}) {
            QTest::addRow("all four sections, wall %d", int(type)) << FullStore(type).joined();
        }
        // The + binds tighter than <<, so the row gets one text with the design section appended
        // to the joined report.
        QTest::newRow("with the reinforcement design")
            << FullStore(BoundaryType::C).joined() + ReportText(DesignOutcome().report);
    }

    void equalsThePassesOnTheWholeReport()
    {
        QFETCH(QString, text);
        QCOMPARE(Notation(ConvertMarkup(text)), ReferenceConversion(text));
    }

    // Texts made of pieces of tokens and headings, where passes can meet in every way.
    void equalsThePassesOnMixedPieces()
    {
        // Single letters can join into tokens, and 底 followed by 板计算结果 into a heading. CR and LF
        // also come separately, so that they can meet in either order.
        const QStringList pieces = {u"U"_s,
                                    u"D"_s,
                                    u"G"_s,
                                    u"2"_s,
                                    u"3"_s,
                                    u"0"_s,
                                    u"1"_s,
                                    u"w"_s,
                                    u"x"_s,
                                    u"y"_s,
                                    u"z"_s,
                                    u"o"_s,
                                    u"m"_s,
                                    u"a"_s,
                                    u"k"_s,
                                    u"t"_s,
                                    u"e"_s,
                                    u"q"_s,
                                    u"s"_s,
                                    u"☆"_s,
                                    u"底"_s,
                                    u"："_s,
                                    u"\r\n"_s,
                                    u"\r"_s,
                                    u"\n"_s,
                                    u" "_s,
                                    u"U2"_s,
                                    u"Dx"_s,
                                    u"Dtk"_s,
                                    u"Gxmax"_s,
                                    u"Gxz"_s,
                                    u"底板计算结果"_s,
                                    u"☆壁板计算："_s,
                                    u"☆抗浮验算计算结果☆"_s,
                                    u"☆裂缝宽度验算计算结果☆"_s,
                                    u"板计算结果"_s};
        // The fixed seed gives the same texts on each run, so a failure can be repeated.
        QRandomGenerator random(20240307);
        for (int n = 0; n < 3000; ++n) {
            QString text;
            // Gives 0 to 29 pieces, so the empty text can occur too.
            const int count = random.bounded(30);
            for (int k = 0; k < count; ++k)
                text += pieces.at(random.bounded(int(pieces.size())));
            QCOMPARE(Notation(ConvertMarkup(text)), ReferenceConversion(text));
        }
    }

    // A paragraph is handed out as a span, which owns nothing, so a copy must keep the runs alive
    // itself. The first holder is destroyed at the inner closing brace, before the copy is read.
    void runsOutliveTheirFirstHolder()
    {
        StyledText copy;
        {
            const StyledText styled = ConvertMarkup(u"MU0Dx=1\r\n"_s);
            copy = styled;
        }
        QCOMPARE(Notation(copy), QStringList{u"M^{0}_{x}=1"_s});
    }
};

// No GUI application is created, so code tested here must not need one.
QTEST_GUILESS_MAIN(TestReportMarkup)
#include "tst_reportmarkup.moc"
