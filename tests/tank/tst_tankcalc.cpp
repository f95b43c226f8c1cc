// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tankcases.h"

#include "bottom/bottomcalc.h"
#include "design/designcalc.h"
#include "kernel/reportlines.h"
#include "report/reportmarkup.h"
#include "wall/wallcalc.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A tank whose panels all lie within the tables.
const QStringList kTableTank{u"L=6"_s, u"B=5"_s};

// A refused calculation gives an empty TankResult instead of stopping the test, so the comparisons
// that follow fail on it; the warning prints the first refusal's text, which names the cause that
// the failing numbers would not show.
TankResult Computed_(const QStringList &changes)
{
    const Computed<TankResult> tank = ComputeTank(TankRetyped(changes));
    if (!tank)
        qWarning("%s", qPrintable(tank.refusal().front().text));
    return tank ? *tank : TankResult{};
}

// Works from the same retyped inputs as Computed_ but through CalcTank, so a test can set the
// numbers of one call against the text of the other, as long as both get the same changes.
QString ReportOf(const QStringList &changes)
{
    return ReportText(CalcTank(TankRetyped(changes)).report);
}

} // namespace

// Checks the whole-tank calculation from outside: which refusal comes first, then whether the
// walls, slabs, flotation and design rows agree with the separate calculations they are built on.
// Most tests change a few fields of kTableTank, take the numbers from Computed_ and the text from
// ReportOf, and look for each part's own report word for word inside the tank's. Qt Test runs the
// private slots in the order declared, and a slot ending in _data supplies the rows for the one it
// is named after.
class TestTankCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected texts, such as 20.8, are written with a decimal point, so the default locale
    // has to be fixed before the first inputs are built.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // The first failure only, in the order of the checks, title 输入错误, focus on the field.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        // Takes the texts as plain u"" literals to keep the rows short; fromUtf16 without a length
        // reads up to the terminating null.
        const auto row = [](const char *name, const QStringList &changes, const char16_t *text,
                            const char16_t *field) {
            QTest::newRow(name) << changes << QString::fromUtf16(text) << QString::fromUtf16(field);
        };
        // The changes are applied after those of kTableTank and in order, so this L=x replaces its
        // L=6.
        row("a length not a number", {u"L=x"_s}, u"池内净长应为数字,请检查输入是否有误！", u"L");
        // Two faults at once pin the order: B is reported although psiQ cannot be read either.
        row("numbers in the window's order", {u"B=x"_s, u"psiQ=y"_s},
            u"池内净宽应为数字,请检查输入是否有误！", u"B");
        // L=-1 reads as a number, so it passes the first round. All fields are read before the
        // sign of the first is looked at, which is why psiQ wins although L stands earlier in the
        // window.
        row("numbers before signs", {u"psiQ=y"_s, u"L=-1"_s},
            u"活荷载准永久值系数应为数字,请检查输入是否有误！", u"psiQ");
        row("a factor's label", {u"etab=?"_s}, u"宽度修正系数ηb应为数字,请检查输入是否有误！",
            u"etab");
        // A double ends near 1.8e308, so 1e400 is well formed but cannot be held; it gets its own
        // text, not the one for something that is no number.
        row("too large to be a number", {u"L=1e400"_s}, u"池内净长过大,请检查输入是否有误！", u"L");
        // An open tank has no cover to calculate, yet tc must still be readable. hs=0 leaves tc as
        // the only fault, since soil on an open top is refused too.
        row("tc is a number even when open", {u"top=0"_s, u"hs=0"_s, u"tc=x"_s},
            u"顶板厚度应为数字,请检查输入是否有误！", u"tc");
        row("a negative thickness", {u"tw=-350"_s}, u"壁板厚度不能为负,请检查输入是否有误！",
            u"tw");
        row("a negative weight", {u"G4=-1"_s}, u"设备总重不能为负,请检查输入是否有误！", u"G4");
        row("a negative top", {u"top=-1"_s}, u"顶部不能为负,请检查输入是否有误！", u"top");
        row("tc not negative even when open", {u"top=0"_s, u"hs=0"_s, u"tc=-1"_s},
            u"顶板厚度不能为负,请检查输入是否有误！", u"tc");
        // Both values are readable and both are wrong; the negative cover is reported before the
        // choice of top is judged.
        row("signs before the top", {u"top=3"_s, u"cb=-40"_s},
            u"底板及顶板保护层不能为负,请检查输入是否有误！", u"cb");
        row("top 3", {u"top=3"_s}, u"顶部应为0、1或2,请检查输入是否有误！", u"top");
        // Between two permitted choices: the value must not be cut down to 1 and accepted.
        row("top 1.5", {u"top=1.5"_s}, u"顶部应为0、1或2,请检查输入是否有误！", u"top");
        // With H at zero the default water depth of 4.0 is also greater than the height; the zero
        // has to be reported first.
        row("zero height", {u"H=0"_s}, u"池内净高应大于零,请检查输入是否有误！", u"H");
        row("zero cover under a cover", {u"tc=0"_s}, u"顶板厚度应大于零,请检查输入是否有误！",
            u"tc");
        row("zero factor", {u"gQ=0"_s}, u"活荷载分项系数应大于零,请检查输入是否有误！", u"gQ");
        row("zero limit", {u"wlim=0"_s}, u"裂缝宽度限值应大于零,请检查输入是否有误！", u"wlim");
        row("zeros in order", {u"wlim=0"_s, u"B=0"_s}, u"池内净宽应大于零,请检查输入是否有误！",
            u"B");
        row("zero before φ", {u"JD=95"_s, u"gE=0"_s},
            u"土压力及水压力分项系数应大于零,请检查输入是否有误！", u"gE");
        // A negative angle gets the range text, not the text for negative values that the
        // thicknesses and weights get.
        row("φ negative", {u"JD=-5"_s}, u"内摩擦角应在0°至90°之间,请检查输入是否有误！", u"JD");
        // The upper end of the range is itself excluded.
        row("φ 90", {u"JD=90"_s}, u"内摩擦角应在0°至90°之间,请检查输入是否有误！", u"JD");
        // The default hs of 0.5 stays on the open top, so this row holds two faults and shows that
        // the angle is checked first.
        row("φ before the open top", {u"JD=90"_s, u"top=0"_s},
            u"内摩擦角应在0°至90°之间,请检查输入是否有误！", u"JD");
        row("soil on an open top", {u"top=0"_s}, u"敞口水池顶部不能覆土,请检查输入是否有误！",
            u"hs");
        // Just past the limit: the default height is 4.5.
        row("water deeper than the tank", {u"Hw=4.51"_s},
            u"设计水深不能大于池内净高,请检查输入是否有误！", u"Hw");
        row("water before the grades", {u"Hw=5"_s, u"Com_Con=C90"_s},
            u"设计水深不能大于池内净高,请检查输入是否有误！", u"Hw");
        row("concrete grade", {u"Com_Con=C90"_s},
            u"混凝土等级应为C20至C65之一,请检查输入是否有误！", u"Com_Con");
        row("reinforcement grade", {u"Com_rein=HRB500"_s},
            u"钢筋强度等级应为HPB235、HRB335或HRB400,请检查输入是否有误！", u"Com_rein");
        // A wall of 44 is refused by itself in the next row, so this one shows that the grades
        // come before the thicknesses.
        row("grades before thicknesses", {u"Com_rein=x"_s, u"tw=44"_s},
            u"钢筋强度等级应为HPB235、HRB335或HRB400,请检查输入是否有误！", u"Com_rein");
        // h − c − 14 ≤ 0: 44 − 30 − 14, 54 − 40 − 14.
        row("thin wall", {u"tw=44"_s}, u"壁板厚度过小,请检查输入是否有误！", u"tw");
        row("thin bottom slab", {u"tb=54"_s}, u"底板厚度过小,请检查输入是否有误！", u"tb");
        row("thin cover", {u"tc=54"_s}, u"顶板厚度过小,请检查输入是否有误！", u"tc");
        // 1e300 still fits a double and passes the checks on the inputs, but its square does not
        // fit. The refusal therefore comes from the results, and the focus is expected on L.
        row("a result beyond any double", {u"L=1e300"_s},
            u"输入的数值过大，计算结果溢出,请检查输入是否有误！", u"L");
    }

    void refusals()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, text);
        QFETCH(QString, field);
        const CalcOutcome outcome = CalcTank(TankRetyped(kTableTank + changes));
        // Has to hold before front() is called, and shows that later faults are not collected
        // along with the first.
        QCOMPARE(outcome.refusal.size(), 1);
        const Message &box = outcome.refusal.front();
        QCOMPARE(box.title, u"输入错误"_s);
        QCOMPARE(box.text, text);
        QCOMPARE(box.field, field);
        QCOMPARE(box.icon, MessageIcon::Error);
    }

    // Each wall is the wall window's calculation on the derived texts, its section as that
    // window writes it; the slabs likewise.
    void sectionsAsTheirWindowsWriteThem_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<QString>("H1");
        QTest::addColumn<QString>("H2");
        QTest::addColumn<QString>("q");
        // dw 1.0 lies 0.4 below the walls' top at 0.5 + 0.1 = 0.6, which leaves 4.8 − 0.4 = 4.4
        // under water; the pressure is 10 + 18 × 0.6 = 20.8.
        QTest::newRow("covered, simply supported")
            << kTableTank << BoundaryType::B << u"0.4"_s << u"4.4"_s << u"20.8"_s;
        // Groundwater above the walls' top: q'·K is the pressure at the top.
        QTest::newRow("groundwater above the top")
            << kTableTank + QStringList{u"dw=0.3"_s} << BoundaryType::B << u"0"_s << u"4.8"_s
            << u"27.13"_s;
        QTest::newRow("cover fixed") << kTableTank + QStringList{u"top=2"_s} << BoundaryType::C
                                     << u"0.4"_s << u"4.4"_s << u"20.8"_s;
        // With neither cover nor soil the walls' top is at ground level: H1 is dw itself, H2 = 4.7
        // − 1, and only the live load of 10 is left as pressure, so the permanent part checked
        // below is 0.
        QTest::newRow("open") << kTableTank + QStringList{u"top=0"_s, u"hs=0"_s, u"L=4"_s}
                              << BoundaryType::A << u"1"_s << u"3.7"_s << u"10"_s;
    }

    void sectionsAsTheirWindowsWriteThem()
    {
        QFETCH(QStringList, changes);
        QFETCH(BoundaryType, type);
        QFETCH(QString, H1);
        QFETCH(QString, H2);
        QFETCH(QString, q);
        const TankResult r = Computed_(changes);
        const QString report = ReportOf(changes);
        // One set of expected texts serves both walls, as H1, H2 and q depend on the depth and not
        // on the panel's length.
        for (const TankWall &wall : r.walls) {
            QCOMPARE(wall.moments.type, type);
            QCOMPARE(wall.inputs.H1, H1);
            QCOMPARE(wall.inputs.H2, H2);
            QCOMPARE(wall.inputs.Q, q);
            // Calculates the wall again from the texts and the method the tank stored. If the tank
            // rounded or formatted a value differently from what it handed on, the section would
            // no longer be found in its report.
            const CalcOutcome own = CalcWall(type, wall.inputs, wall.method);
            QVERIFY(own.accepted());
            QVERIFY(report.contains(ReportText(own.report)));
            // The permanent part: q' − q.
            QCOMPARE(*ParseNumber(wall.permanentInputs.Q), RoundedDerived(*ParseNumber(q) - 10));
        }
        const CalcOutcome bottom = CalcBottomSlab(r.bottom.whole.inputs, r.bottom.whole.method);
        QVERIFY(report.contains(ReportText(bottom.report)));
        // The slab gets its load as text, so the stored text must be the derived number in the
        // same format.
        QCOMPARE(r.bottom.whole.inputs.Q, FormatGeneral(r.derived.qb));
    }

    // Beyond the tables the plate solution: a long wall, a long bottom slab, a long fixed cover;
    // the walls' and slabs' sections say which.
    void panelMethods_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QList<CoefficientMethod>>("methods"); // L wall, B wall, bottom, cover
        const CoefficientMethod table = CoefficientMethod::Tables;
        const CoefficientMethod plate = CoefficientMethod::Plate;
        // The L wall 12.35 × 4.8: Ly/Lx 0.389 below type B's 0.50; the bottom 6.35/12.35 within.
        QTest::newRow("the defaults")
            << QStringList() << QList<CoefficientMethod>{plate, table, table, plate};
        QTest::newRow("within the tables")
            << kTableTank << QList<CoefficientMethod>{table, table, table, plate};
        // The L wall is now 30.35 × 4.8, a ratio of about 0.16, and the bottom 6.35 / 30.35 is
        // about 0.21; the B wall does not depend on L and stays with the tables.
        QTest::newRow("a long tank")
            << QStringList{u"L=30"_s} << QList<CoefficientMethod>{plate, table, plate, plate};
        // Type C reads Lx/Ly up to 1.00: the B wall 6.35 × 4.8 too lies beyond.
        QTest::newRow("a long tank, cover fixed")
            << QStringList{u"L=30"_s, u"top=2"_s}
            << QList<CoefficientMethod>{plate, plate, plate, plate};
        // Three methods only: an open tank has no cover to list.
        QTest::newRow("a long open tank") << QStringList{u"L=30"_s, u"top=0"_s, u"hs=0"_s}
                                          << QList<CoefficientMethod>{plate, table, plate};
    }

    void panelMethods()
    {
        QFETCH(QStringList, changes);
        QFETCH(QList<CoefficientMethod>, methods);
        const TankResult r = Computed_(changes);
        QList<CoefficientMethod> found{r.walls[0].method, r.walls[1].method, r.bottom.whole.method};
        // The length of the list counts too: a cover on an open tank, or none on a covered one,
        // fails the comparison below.
        if (r.cover)
            found.append(r.cover->whole.method);
        QCOMPARE(found, methods);
        const QString report = ReportOf(changes);
        // A wall by the plate solution is expected to write this sentence twice, so the defaults
        // with one such wall give 2 and the long tank with a fixed cover gives 4.
        QCOMPARE(report.count(u"按板理论计算结果如下："_s),
                 2 * methods.mid(0, 2).count(CoefficientMethod::Plate));
        // A simply supported cover is also marked Plate but is not expected to write the sentence
        // counted below, so only a fixed one adds to it. The test for a cover comes first in each
        // condition, which keeps methods[3] unread when the list has three entries.
        const bool fixedCover = r.cover && r.cover->whole.support == SlabSupport::Fixed;
        QCOMPARE(report.count(u"在矩形荷载下，按板理论计算得："_s),
                 int(methods[2] == CoefficientMethod::Plate) +
                     int(fixedCover && methods[3] == CoefficientMethod::Plate));
        // The method must follow from the range check alone: Plate exactly when the check has
        // something to report.
        for (const TankWall &wall : r.walls)
            QCOMPARE(wall.method == CoefficientMethod::Plate,
                     bool(WallRangeCheck(wall.moments.type, wall.inputs)));
    }

    // The combinations of point 4 and 5, from the moments as their boxes show them.
    void combinations()
    {
        // The expected figures rest on the default factors: 1.27 for permanent loads and water,
        // 1.4 for the live load, 0.5 for its quasi-permanent share.
        const TankResult r = Computed_(kTableTank);
        const TankNumbers &n = r.numbers;
        for (const TankWall &wall : r.walls) {
            QCOMPARE(wall.combined.size(), wall.moments.moments.size());
            for (qsizetype i = 0; i < wall.combined.size(); ++i) {
                const CombinedMoment &m = wall.combined[i];
                const double e = wall.moments.moments[i].value.value;
                if (m.shown.load == LoadCase::EarthOutside) {
                    // The wall is calculated twice, with the whole pressure and with the permanent
                    // part, and the live share is the difference. With g = 10 and e = 12, M = 12.7
                    // + 2.8 = 15.5 and Mq = 10 + 1 = 11. Both lists must be in the same order,
                    // since i indexes both.
                    const double g = wall.permanent.moments[i].value.value;
                    QCOMPARE(m.parts[0], g);
                    QCOMPARE(m.M, RoundedDerived(1.27 * g + 1.4 * (e - g)));
                    QCOMPARE(m.Mq, RoundedDerived(g + 0.5 * (e - g)));
                } else {
                    // Water inside has no live share, so the whole moment is the permanent part
                    // and enters Mq unreduced.
                    QCOMPARE(m.parts[0], e);
                    QCOMPARE(m.M, RoundedDerived(1.27 * e));
                    QCOMPARE(m.Mq, e);
                }
            }
        }
        // kTableTank keeps the default top of 1, so there is a cover to dereference.
        for (const TankSlab *slab : {&r.bottom, &*r.cover}) {
            QCOMPARE(slab->combined.size(), slab->whole.moments.size());
            for (const CombinedMoment &m : slab->combined) {
                QCOMPARE(m.M,
                         RoundedDerived(n.gG * m.parts[0] + n.gE * m.parts[1] + n.gQ * m.parts[2]));
                QCOMPARE(m.Mq, RoundedDerived(m.parts[0] + m.parts[1] + 0.5 * m.parts[2]));
            }
        }
        // The slabs' parts add up to the whole load's moment within their three-decimal texts.
        const CombinedMoment &mx = r.bottom.combined.front();
        // Each of the four rounded values may be off by 0.0005, together 0.002 at most, which the
        // limit of 0.003 covers.
        QVERIFY(std::abs(mx.parts[0] + mx.parts[1] + mx.parts[2] - mx.shown.value.value) < 0.003);
    }

    // The rows of the design in order: the L wall's, the B wall's, the bottom slab's four, the
    // cover's; the face follows the sign of M; walls tw and cw, slabs their own thickness and cb.
    void designRows_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("wallRows");
        QTest::addColumn<int>("coverRows");
        // Rows in all: 2 × 12 + 4 + 2 = 30 here, 2 × 14 + 4 + 4 = 36 with the fixed cover, 2 × 12
        // + 4 = 28 when open.
        QTest::newRow("simply supported cover") << kTableTank << 12 << 2;
        QTest::newRow("fixed cover") << kTableTank + QStringList{u"top=2"_s} << 14 << 4;
        QTest::newRow("open") << kTableTank + QStringList{u"top=0"_s, u"hs=0"_s, u"L=4"_s} << 12
                              << 0;
    }

    void designRows()
    {
        QFETCH(QStringList, changes);
        QFETCH(int, wallRows);
        QFETCH(int, coverRows);
        const TankResult r = Computed_(changes);
        QList<TankElement> elements;
        for (const TankElement e : {TankElement::WallL, TankElement::WallB})
            elements += QList<TankElement>(wallRows, e);
        elements += QList<TankElement>(4, TankElement::Bottom);
        elements += QList<TankElement>(coverRows, TankElement::Cover);
        QCOMPARE(r.rowElements, elements);
        QCOMPARE(r.design.rows.size(), elements.size());
        // Pointers into r, gathered in the same order as elements: the loop below pairs row,
        // element and moment by index alone.
        QList<const CombinedMoment *> combined;
        for (const TankWall &wall : r.walls)
            for (const CombinedMoment &m : wall.combined)
                combined.append(&m);
        for (const CombinedMoment &m : r.bottom.combined)
            combined.append(&m);
        if (r.cover)
            for (const CombinedMoment &m : r.cover->combined)
                combined.append(&m);
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const DesignRow &row = r.design.rows[i];
            const CombinedMoment &m = *combined[i];
            QCOMPARE(row.name, m.shown.name);
            // Compared with ==, as QCOMPARE lets doubles differ slightly; the row must hold the
            // very value of the moment without its sign.
            QVERIFY(row.Mk == std::abs(m.shown.value.value));
            QVERIFY(row.M == std::abs(m.M) && row.Mq == std::abs(m.Mq));
            // Taken from the signed M of the combination, as the row's own M has already lost its
            // sign.
            QCOMPARE(row.face, FaceInTension(m.shown.load, m.M));
            // Relies on the enumerators' order: both walls must come before the slabs in
            // TankElement.
            const bool wall = elements[i] <= TankElement::WallB;
            const bool cover = elements[i] == TankElement::Cover;
            QVERIFY(row.h == (wall ? 350 : cover ? 200 : 400));
            QVERIFY(row.c == (wall ? 30 : 40));
        }
    }

    // No groundwater above the base: no flotation, said in the report and the summary; the
    // bearing takes γ above the water.
    void flotationOnlyWithGroundwater_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("flotation");
        QTest::newRow("groundwater above the base") << kTableTank << true;
        QTest::newRow("groundwater below the base")
            << kTableTank + QStringList{u"dw=10"_s} << false;
        // The base lies at 0.5 + 0.2 + 4.5 + 0.4 = 5.6, so the water height is exactly zero, which
        // counts as no groundwater.
        QTest::newRow("groundwater at the base") << kTableTank + QStringList{u"dw=5.6"_s} << false;
    }

    void flotationOnlyWithGroundwater()
    {
        QFETCH(QStringList, changes);
        QFETCH(bool, flotation);
        const TankResult r = Computed_(changes);
        QCOMPARE(r.flotation.has_value(), flotation);
        const QString report = ReportOf(changes);
        QCOMPARE(report.contains(u"☆抗浮验算计算结果☆"_s), flotation);
        QCOMPARE(report.contains(u"地下水位低于底板底面，不需进行抗浮验算"_s), !flotation);
        if (flotation) {
            const FlotationInputs &f = r.flotation->inputs;
            // The inputs hold the derived area and water height as texts, and the separate
            // calculation on those same texts must reproduce the section in the report.
            QCOMPARE(f.Areas, FormatGeneral(r.derived.Abase));
            QCOMPARE(f.H, FormatGeneral(r.derived.Hf));
            QCOMPARE(f.Gb4, u"0"_s);
            QVERIFY(report.contains(ReportText(CalcFlotation(f).report)));
        }
    }

    // The report part's headings are bold, with the sections' own.
    void headings()
    {
        const StyledText styled = ConvertMarkup(ReportOf(kTableTank));
        QStringList bold;
        for (qsizetype p = 0; p < styled.paragraphCount(); ++p) {
            for (const StyledRun &run : styled.paragraph(p)) {
                if (run.heading)
                    bold.append(run.text);
            }
        }
        // The wall heading appears twice, once for each wall; a section that is missing, added or
        // moved changes the list.
        QCOMPARE(bold, (QStringList{u"☆水池整体计算☆"_s, u"☆壁板计算☆"_s, u"☆壁板计算☆"_s,
                                    u"☆底板计算结果☆"_s, u"☆顶板计算结果☆"_s,
                                    u"☆抗浮验算计算结果☆"_s, u"☆地基承载力验算☆"_s}));
    }

    // The texts handed on read back as the locale reads them: the same numbers under a decimal
    // comma.
    void sameNumbersUnderADecimalComma()
    {
        const QJsonObject chinese = TankResultJson(Computed_(kTableTank));
        // The default inputs are put into the locale's form when TankRetyped runs, so the switch
        // must come before the second calculation. The 6 and 5 of kTableTank have no decimals and
        // read alike in both locales.
        QLocale::setDefault(QLocale(u"de_DE"_s));
        const TankResult german = Computed_(kTableTank);
        const QJsonObject germanJson = TankResultJson(german);
        QCOMPARE(german.walls[0].inputs.Lx, u"6,35"_s);
        QCOMPARE(german.bottom.whole.inputs.Q, FormatGeneral(german.derived.qb));
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        // Two empty objects would be equal as well, so the comparison below needs this to mean
        // anything.
        QVERIFY(!chinese.isEmpty());
        QCOMPARE(germanJson, chinese);
    }
};

// Runs under QCoreApplication, without any window. The moc file is included below because the
// class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestTankCalc)
#include "tst_tankcalc.moc"
