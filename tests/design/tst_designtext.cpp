// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designtext.h"
#include "designmoments.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Two moments of each element: the largest of each is derived; Mk = 0 and a water row besides.
const QList<ShownMoment> kMoments{WallEarth(u"M0y2"_s, -138.293), WallWater(u"Mx水"_s, 36.329),
                                  Bottom(u"M0x"_s, -243.567), Bottom(u"Mx"_s, 0)};

// Checks the Chinese wording of a design: the short result box, the full report section, its
// table, and the lines that change with the status or with a bound. All of it comes from
// CalcDesign, whose outcome holds the box and a list of report lines. SectionLines turns that list
// into text and splits it at the line breaks, so later tests can look for single whole lines. The
// box writes plain mm2 and M0y2 where the report has mmU2 and MU0Dy2, so their expected texts
// cannot be swapped.
QStringList SectionLines(const QStringList &changes, const QList<ShownMoment> &moments)
{
    return ReportText(CalcDesign(Retyped(changes), moments).report).split(u"\r\n"_s);
}

} // namespace

class TestDesignText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // The box gives every moment one line in the order of kMoments, whether or not the report
    // derives it.
    void resultBox()
    {
        const CalcOutcome outcome = CalcDesign({}, kMoments);
        QVERIFY(outcome.accepted());
        QCOMPARE(outcome.result.icon, MessageIcon::Information);
        QCOMPARE(outcome.result.title, u"计算结果"_s);
        // Adjacent literals join into one, which takes the prefix and suffix of its parts, so the
        // pieces without them still form a single QString. Every line ends in \r\n and a blank
        // line closes the box.
        QCOMPARE(outcome.result.text,
                 u"☆配筋计算结果☆\r\n"
                 "壁板土压力 M0y2：Mk=138.293KN-m，外侧受拉，Φ18@110，As=2,313.4mm2，"
                 "Wmax=0.184mm，满足要求\r\n"
                 "壁板水压力 Mx水：Mk=36.329KN-m，外侧受拉，Φ12@130，As=870.0mm2，"
                 "Wmax=0.042mm，满足要求\r\n"
                 "底板 M0x：Mk=243.567KN-m，下侧受拉，Φ20@100，As=3,141.6mm2，"
                 "Wmax=0.185mm，满足要求\r\n"
                 "底板 Mx：Mk=0.000KN-m，上侧受拉，Φ16@170，As=1,182.7mm2，"
                 "Wmax=0.000mm，满足要求\r\n"
                 "\r\n"_s);
    }

    // Only two of the four moments are derived in full: 138.293 outweighs 36.329 for the wall, and
    // 243.567 outweighs 0 for the slab.
    void wholeSection()
    {
        const CalcOutcome outcome = CalcDesign({}, kMoments);
        // A report line is a variant, and a drawing would not show up as such in the text
        // comparison below, so its absence is checked on the list.
        QVERIFY(std::ranges::none_of(outcome.report, [](const ReportLine &line) {
            return std::holds_alternative<ReportDrawing>(line);
        }));
        // Printed factors are rounded but the results come from the full values. From the printed
        // digits 1×14.3×1000×0.0992×361/300 would be about 1,707.0, while the line gives 1,706.3.
        // The table's cells do not appear in this text: only a blank line follows its caption, and
        // table() checks the cells.
        QCOMPARE(ReportText(outcome.report),
                 u"☆配筋计算结果☆\r\n"
                 "混凝土C30：fc=14.3N/mmU2；ft=1.43N/mmU2；fDtk=2.01N/mmU2；αD1=1；βD1=0.8；"
                 "εcu=0.0033\r\n"
                 "钢筋HRB335：fDy=300N/mmU2；Es=200000N/mmU2；ν=1\r\n"
                 "ξb=βD1/(1+fDy/(Es×εcu))=0.8/(1+300/(200000×0.0033))=0.5500\r\n"
                 "αs,max=ξb(1－0.5ξb)=0.3988\r\n"
                 "ρmin=max(0.002，0.45ft/fDy)=max(0.002，0.45×1.43/300)=0.002145\r\n"
                 "荷载分项系数γ=1.27；裂缝宽度限值wlim=0.2mm\r\n"
                 "计算公式（取1m宽板带，b=1000mm）：\r\n"
                 "h0=h－c－d/2；As=1000/s×πdU2/4；M=γMDk\r\n"
                 "αs=M/(αD1fcbh0U2)≤αs,max；ξ=1－√(1－2αs)；As,req=αD1fcbξh0/fDy；"
                 "As,min=ρminbh\r\n"
                 "ρDte=As/(0.5bh)≥0.01；σDsk=MDk/(0.87h0As)；ψ=1.1－0.65fDtk/(ρDteσDsk)，"
                 "0.2≤ψ≤1.0\r\n"
                 "dDeq=d/ν；Wmax=2.1ψσDsk(1.9c+0.08dDeq/ρDte)/Es，式中c取20～65mm\r\n"
                 "选筋：在As≥max(As,req，As,min)且Wmax≤wlim的配筋中取As最小者，"
                 "As相同时取间距大者\r\n"
                 "各弯矩的配筋（弯矩单位KN-m，h0单位mm，钢筋面积单位mmU2，Wmax单位mm）：\r\n"
                 "\r\n"
                 "壁板土压力 MU0Dy2：MDk=138.293KN-m（壁板各弯矩中最大），外侧受拉，h=400mm，"
                 "c=30mm\r\n"
                 "M=γMDk=1.27×138.293=175.632KN-m\r\n"
                 "选用Φ18@110：As=1000/s×πdU2/4=1000/110×π×18U2/4=2,313.4mmU2\r\n"
                 "h0=h－c－d/2=400－30－18/2=361mm\r\n"
                 "αs=M/(αD1fcbh0U2)=175.632×1000000/(1×14.3×1000×361U2)=0.0942≤αs,max=0.3988\r\n"
                 "ξ=1－√(1－2αs)=1－√(1－2×0.0942)=0.0992\r\n"
                 "As,req=αD1fcbξh0/fDy=1×14.3×1000×0.0992×361/300=1,706.3mmU2\r\n"
                 "As,min=ρminbh=0.002145×1000×400=858.0mmU2\r\n"
                 "As=2,313.4mmU2≥max(As,req，As,min)=1,706.3mmU2\r\n"
                 "ρDte=As/(0.5bh)=2,313.4/(0.5×1000×400)=0.0116，取ρDte=0.0116\r\n"
                 "σDsk=MDk/(0.87h0As)=138.293×1000000/(0.87×361×2,313.4)=190.34N/mmU2\r\n"
                 "ψ=1.1－0.65fDtk/(ρDteσDsk)=1.1－0.65×2.01/(0.0116×190.34)=0.507，取ψ=0.507\r\n"
                 "dDeq=d/ν=18/1=18.000mm；c=30mm\r\n"
                 "Wmax=2.1ψσDsk(1.9c+0.08dDeq/ρDte)/Es=2.1×0.507×190.34×(1.9×30+0.08×18.000/"
                 "0.0116)/200000=0.184mm≤wlim=0.2mm\r\n"
                 "满足要求\r\n"
                 "\r\n"
                 "底板 MU0Dx：MDk=243.567KN-m（底板各弯矩中最大），下侧受拉，h=550mm，c=40mm\r\n"
                 "M=γMDk=1.27×243.567=309.330KN-m\r\n"
                 "选用Φ20@100：As=1000/s×πdU2/4=1000/100×π×20U2/4=3,141.6mmU2\r\n"
                 "h0=h－c－d/2=550－40－20/2=500mm\r\n"
                 "αs=M/(αD1fcbh0U2)=309.330×1000000/(1×14.3×1000×500U2)=0.0865≤αs,max=0.3988\r\n"
                 "ξ=1－√(1－2αs)=1－√(1－2×0.0865)=0.0906\r\n"
                 "As,req=αD1fcbξh0/fDy=1×14.3×1000×0.0906×500/300=2,160.1mmU2\r\n"
                 "As,min=ρminbh=0.002145×1000×550=1,179.8mmU2\r\n"
                 "As=3,141.6mmU2≥max(As,req，As,min)=2,160.1mmU2\r\n"
                 "ρDte=As/(0.5bh)=3,141.6/(0.5×1000×550)=0.0114，取ρDte=0.0114\r\n"
                 "σDsk=MDk/(0.87h0As)=243.567×1000000/(0.87×500×3,141.6)=178.23N/mmU2\r\n"
                 "ψ=1.1－0.65fDtk/(ρDteσDsk)=1.1－0.65×2.01/(0.0114×178.23)=0.458，取ψ=0.458\r\n"
                 "dDeq=d/ν=20/1=20.000mm；c=40mm\r\n"
                 "Wmax=2.1ψσDsk(1.9c+0.08dDeq/ρDte)/Es=2.1×0.458×178.23×(1.9×40+0.08×20.000/"
                 "0.0114)/200000=0.185mm≤wlim=0.2mm\r\n"
                 "满足要求\r\n"
                 "\r\n"_s);
    }

    // The table stands on the line after its caption, one row per moment.
    void table()
    {
        const CalcOutcome outcome = CalcDesign({}, kMoments);
        const auto at = std::ranges::find_if(outcome.report, [](const ReportLine &line) {
            return std::holds_alternative<ReportTable>(line);
        });
        // Has to come before the lines below, which step back from the iterator and dereference
        // it.
        QVERIFY(at != outcome.report.end());
        // std::get throws when the variant holds another type, so anything but a text line before
        // the table fails the test.
        QVERIFY(std::get<QString>(*(at - 1)).startsWith(u"各弯矩的配筋"_s));
        const ReportTable &table = std::get<ReportTable>(*at);
        // The search above stops at the first table; the count makes sure there is no second.
        QCOMPARE(std::ranges::count_if(outcome.report,
                                       [](const ReportLine &line) {
                                           return std::holds_alternative<ReportTable>(line);
                                       }),
                 1);
        // Header, column kinds and the cells of each row run in parallel, twelve of each. A column
        // added or moved has to change in all three.
        QCOMPARE(table.header,
                 (QStringList{u"位置"_s, u"弯矩 MDk (kN·m)"_s, u"受拉侧"_s, u"M (kN·m)"_s,
                              u"h0 (mm)"_s, u"αs"_s, u"As,req (mmU2)"_s, u"As,min (mmU2)"_s,
                              u"配筋"_s, u"As (mmU2)"_s, u"Wmax (mm)"_s, u"结论"_s}));
        // The place may wrap; the numbers stand right-aligned; the rest stand whole.
        using enum CellKind;
        QCOMPARE(table.columns, (QList<CellKind>{Label, Number, Word, Number, Number, Number,
                                                 Number, Number, Word, Number, Number, Word}));
        // Unlike the derivations, the table keeps all four moments in the order given. h0 follows
        // the chosen bar: 400 − 30 − 12/2 = 364 for the water row, 550 − 40 − 16/2 = 502 for the
        // zero slab moment. That last row still gets bars because As,min, 1,179.8, decides, and
        // 16@170 gives 1,182.7.
        QCOMPARE(
            table.rows,
            (QList<QStringList>{
                {u"壁板土压力 MU0Dy2"_s, u"138.293"_s, u"外侧"_s, u"175.632"_s, u"361"_s,
                 u"0.0942"_s, u"1,706.3"_s, u"858.0"_s, u"Φ18@110"_s, u"2,313.4"_s, u"0.184"_s,
                 u"满足要求"_s},
                {u"壁板水压力 MDx水"_s, u"36.329"_s, u"外侧"_s, u"46.138"_s, u"364"_s, u"0.0244"_s,
                 u"427.8"_s, u"858.0"_s, u"Φ12@130"_s, u"870.0"_s, u"0.042"_s, u"满足要求"_s},
                {u"底板 MU0Dx"_s, u"243.567"_s, u"下侧"_s, u"309.330"_s, u"500"_s, u"0.0865"_s,
                 u"2,160.1"_s, u"1,179.8"_s, u"Φ20@100"_s, u"3,141.6"_s, u"0.185"_s, u"满足要求"_s},
                {u"底板 MDx"_s, u"0.000"_s, u"上侧"_s, u"0.000"_s, u"502"_s, u"0.0000"_s, u"0.0"_s,
                 u"1,179.8"_s, u"Φ16@170"_s, u"1,182.7"_s, u"0.000"_s, u"满足要求"_s}}));
    }

    // The lines that differ by status and by the bounds, each found whole in the section.
    void derivationVariants_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<double>("moment");
        QTest::addColumn<QStringList>("lines");
        // Without bars there is no h0 to put into αs, so the line states the failure for the whole
        // range of diameters instead of a worked value.
        QTest::newRow("section: no bars")
            << QStringList{u"tw=200"_s} << 500.0
            << QStringList{u"壁板土压力 MDx：MDk=500.000KN-m（壁板各弯矩中最大），内侧受拉，"
                           "h=200mm，c=30mm"_s,
                           u"M=γMDk=1.27×500.000=635.000KN-m"_s,
                           u"αs=M/(αD1fcbh0U2)>αs,max=0.3988（d=10～28mm）"_s,
                           u"截面不足，请加大板厚或提高混凝土强度等级"_s};
        // 28@100 gives 10 × π × 28²/4 = 6,157.5 mm², short of the 9,216.4 that strength asks for.
        // The introducing words differ from those of a row that holds, where the bars are simply
        // named as chosen.
        QTest::newRow("steel: the heaviest bars, short of the steel needed")
            << QStringList{u"tw=600"_s} << 1000.0
            << QStringList{u"无满足全部要求的配筋，列出通过强度验算的最大配筋Φ28@100：As=1000/s×"
                           "πdU2/4=1000/100×π×28U2/4=6,157.5mmU2"_s,
                           u"As=6,157.5mmU2<max(As,req，As,min)=9,216.4mmU2"_s,
                           u"配筋不足，请加大板厚"_s};
        // A thicker slab only raises the least steel: the advice is the opposite.
        QTest::newRow("least steel beyond the heaviest bars")
            << QStringList{u"tw=3000"_s} << 100.0
            << QStringList{u"无满足全部要求的配筋，列出通过强度验算的最大配筋Φ28@100：As=1000/s×"
                           "πdU2/4=1000/100×π×28U2/4=6,157.5mmU2"_s,
                           u"As,min=ρminbh=0.002145×1000×3000=6,435.0mmU2"_s,
                           u"As=6,157.5mmU2<max(As,req，As,min)=6,435.0mmU2"_s,
                           u"最小配筋量超过Φ28@100，请减小板厚"_s};
        // Here h0 = 400 − 30 − 28/2 = 356 mm and ρte = 6,157.5/200000 = 0.0308, so the stress
        // falls to 72.51 N/mm². Wmax is 0.051 mm and still over 0.05.
        QTest::newRow("crack: the heaviest bars, over the limit")
            << QStringList{u"wlim=0.05"_s} << -138.293
            << QStringList{u"Wmax=2.1ψσDsk(1.9c+0.08dDeq/ρDte)/Es=2.1×0.515×72.51×(1.9×30+"
                           "0.08×28.000/0.0308)/200000=0.051mm>wlim=0.05mm"_s,
                           u"裂缝宽度不满足，请加大板厚"_s};
        // With zero stress the formula for ψ would divide by ρte × σsk = 0, so the report names
        // the reason and the lower bound, 0.2, instead of printing the formula.
        QTest::newRow("Mk = 0: ψ without its formula")
            << QStringList{} << 0.0
            << QStringList{u"σDsk=MDk/(0.87h0As)=0.000×1000000/(0.87×364×870.0)=0.00N/mmU2"_s,
                           u"MDk=0，取ψ=0.200"_s};
        // The typed cover is shown first and the bounded one after it. When the cover is within
        // bounds, as in wholeSection(), the second part is left out.
        QTest::newRow("cover below 20 mm in the crack width")
            << QStringList{u"cw=15"_s} << 63.94
            << QStringList{u"dDeq=d/ν=12/1=12.000mm；c=15mm，取c=20mm"_s};
        // ρte = 870.0/200000 = 0.0043 is raised to 0.0100, and this raised value goes into ψ: 1.1
        // − 1.3065/(0.0100 × 36.30) = −2.499, itself raised to 0.200. Using 0.0043 there would
        // print a different number.
        QTest::newRow("ρte and ψ at their bounds")
            << QStringList{} << 10.0
            << QStringList{u"ρDte=As/(0.5bh)=870.0/(0.5×1000×400)=0.0043，取ρDte=0.0100"_s,
                           u"ψ=1.1－0.65fDtk/(ρDteσDsk)=1.1－0.65×2.01/(0.0100×36.30)=-2.499，"
                           "取ψ=0.200"_s};
    }

    // The only moment given is also the largest of the wall, so it is the one derived.
    void derivationVariants()
    {
        QFETCH(QStringList, changes);
        QFETCH(double, moment);
        QFETCH(QStringList, lines);
        const QStringList report = SectionLines(changes, {WallEarth(u"Mx"_s, moment)});
        // The list is searched for an equal entry, not for a part of one, so extra words on a line
        // fail too. The message names the line that was not found.
        for (const QString &line : lines)
            QVERIFY2(report.contains(line), qPrintable(line));
    }

    // The derivation is that of the largest Mk of each element, the first listed on a tie.
    void derivedRows_data()
    {
        QTest::addColumn<QList<ShownMoment>>("moments");
        QTest::addColumn<QStringList>("headings");
        // Earth and water moments of the wall compete for one derivation, and they are compared
        // without sign: −60 beats 30.
        QTest::newRow("largest later in the list")
            << QList<ShownMoment>{WallEarth(u"Mx"_s, 30), WallWater(u"M0x水"_s, -60),
                                  Bottom(u"My"_s, 81.041)}
            << QStringList{u"壁板水压力 MU0Dx水"_s, u"底板 MDy"_s};
        // 50 and −50 tie once the sign is dropped, and the earlier entry stays.
        QTest::newRow("equal Mk: the first")
            << QList<ShownMoment>{WallEarth(u"Mxmax"_s, 50), WallEarth(u"M0x"_s, -50)}
            << QStringList{u"壁板土压力 MGxmax"_s};
        // With no wall moment there is no wall derivation at all. Of the two slab moments 20.105
        // is larger than 14.696.
        QTest::newRow("bottom slab only, type A names kept")
            << QList<ShownMoment>{Bottom(u"M0xz"_s, -14.696), Bottom(u"Mox"_s, 20.105)}
            << QStringList{u"底板 MGox"_s};
    }

    void derivedRows()
    {
        QFETCH(QList<ShownMoment>, moments);
        QFETCH(QStringList, headings);
        QStringList found;
        for (const QString &line : SectionLines({}, moments)) {
            // This phrase marks the headings of derivations; the table's caption speaks of the
            // moments in other words. Cutting at the first full-width colon leaves the place and
            // the name of the moment.
            if (line.contains(u"各弯矩中最大"_s))
                found.append(line.section(u'：', 0, 0));
        }
        // Comparing the whole list also catches a derivation too many and a slab placed before the
        // wall.
        QCOMPARE(found, headings);
    }
};

// The test needs no window, so this main function sets up a core application only. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestDesignText)
#include "tst_designtext.moc"
