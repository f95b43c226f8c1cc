// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tanktext.h"

#include "bottom/bottomcalc.h"
#include "design/designtext.h"
#include "kernel/drawingid.h"
#include "kernel/numberformat.h"
#include "wall/wallmoments.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the enums' values.
constexpr const char16_t *kTopWords[] = {u"敞口", u"顶板简支", u"顶板固接"};
// The boundary type's values start at 1, so AppendWallDerivation subtracts 1 before it indexes
// this table. The other three tables take the enum's value as it is.
constexpr const char16_t *kTypeWords[] = {u"三边固支一边自由", u"三边固支一边简支", u"四边固支"};
constexpr const char16_t *kPanelWords[] = {u"L向壁板", u"B向壁板"};
constexpr const char16_t *kMethodWords[] = {u"查表计算", u"按板理论计算"};

// Passed to RenderBottomSlab so that a fixed cover is headed as a cover and not as a bottom slab.
// AppendSupportedSlab writes its own heading lines instead.
constexpr SlabNames kCoverNames{u"顶板计算结果", u"顶板的计算类型为四边固支"};

QString G(double value)
{
    return DerivedText(value);
}

// A moment's text as its box shows it: three decimals.
QString Shown(double value)
{
    return FormatFixed(value, 3);
}

// The combination of a panel's moments, one row each.
ReportTable CombinationTable(const QList<CombinedMoment> &moments, const QStringList &partNames)
{
    // The part names set the width: a wall with Mg alone gets five columns, a slab with three
    // parts gets seven.
    ReportTable table{QStringList{u"弯矩"_s, u"MDk"_s} + partNames + QStringList{u"M"_s, u"Mq"_s},
                      {},
                      {CellKind::Label}};
    // Every column after the moment's name holds a number.
    table.columns.insert(1, table.header.size() - 1, CellKind::Number);
    for (const CombinedMoment &m : moments) {
        QStringList row{MomentWords(m.shown.load, m.shown.name, TextKind::Report),
                        m.shown.value.text};
        // The names decide how many parts are printed. A wall fills only the first of its three
        // parts and leaves the others at 0, and those zeros must not appear.
        for (qsizetype k = 0; k < partNames.size(); ++k)
            row.append(Shown(m.parts[size_t(k)]));
        row << G(m.M) << G(m.Mq);
        table.rows.append(row);
    }
    return table;
}

// γ·min(h, dw) + γ'·max(0, h − dw), numbers put in.
QString SoilText(const TankNumbers &n, double h)
{
    // Both terms are written in either case: h=1.5 and dw=1 give γ×1+γ'×0.5, while h=0.5 gives
    // γ×0.5+γ'×0. The sum has no brackets of its own, so a caller must put them around it.
    return G(n.gamma) + u"×"_s + G(std::min(h, n.dw)) + u"+"_s + G(n.gammaSat) + u"×"_s +
           G(std::max(0.0, h - n.dw));
}

// Shared by the bottom and the cover. The names must come in the order self-weight, soil, live
// load, because the formula line pairs M1, M2 and M3 with γG, γE and γQ.
void AppendSlabCombination(TextLines &report, const TankSlab &slab, const QStringList &parts)
{
    report.line(u"组合：M=γG×M1+γE×M2+γQ×M3；Mq=M1+M2+ψq×M3（弯矩单位KN-m）")
        .table(CombinationTable(slab.combined, parts))
        .line();
}

// The simply supported cover by the plate solution, in the bottom slab's manner.
void AppendSupportedSlab(TextLines &report, const SlabRun &run)
{
    const SupportedSlabMoments &m = run.supported;
    const QString shorter = G(m.shorterSpan);
    report.line(u"顶板计算结果")
        .line(u"顶板的计算类型为四边简支")
        .line(u"线荷载q=", run.inputs.Q, u"KN/m", u"；", u"LDx=", run.inputs.La, u"m", u"；",
              u"LDy=", run.inputs.Lb, u"m")
        .line(u"LDx/LDy=", FormatFixed(m.ratio, 3))
        .line(u"Min(LDx,LDy)=", shorter, u"m")
        .line(u"按板理论计算（四边简支，ν=1/6，", QString::number(m.terms), u"项），得：");
    // Matched by index with the moments and their coefficients, so the order must stay x, then y.
    const char16_t *labels[] = {u"MDx=", u"MDy="};
    for (size_t i = 0; i < m.moments.size(); ++i)
        report.line(labels[i], m.coefficients[i].text, u"×", run.inputs.Q, u"×", shorter, u"×",
                    shorter, u"=", m.moments[i].text, u"KN-M");
    // Closes with two empty lines, as the fixed slab's report does, so the combination that
    // follows is spaced alike for both kinds of support.
    report.line().line();
}

} // namespace

QString DerivedText(double value)
{
    // No rounding is done at this point; the caller hands over a value that is already rounded.
    return FormatGeneral(value);
}

QString LoadCaseWord(LoadCase load)
{
    // In the order of LoadCase. An empty word makes MomentWords return the name alone, without a
    // leading blank.
    constexpr const char16_t *kWords[] = {u"土压力", u"水压力", u"", u""};
    return QString::fromUtf16(kWords[int(load)]);
}

QString MomentWords(LoadCase load, const QString &name, TextKind kind)
{
    const QString shown = kind == TextKind::Report ? DesignNameMarkup(name) : name;
    const QString word = LoadCaseWord(load);
    return word.isEmpty() ? shown : word + u' ' + shown;
}

QString TankElementWord(TankElement element)
{
    constexpr const char16_t *kWords[] = {u"L向壁板", u"B向壁板", u"底板", u"顶板"};
    return QString::fromUtf16(kWords[int(element)]);
}

// Copies the inputs' own texts rather than formatted numbers. The word in brackets after the top
// comes from the result, which holds the top as an enum. The unit weights 25 and 10 in the last
// line are fixed text and return as literals in the derivations below, so a change to one must
// reach the others. The U in mU3 is a markup token of the report, like the D in LDx.
void AppendTankInputs(TextLines &report, const TankInputs &in, const TankResult &r)
{
    report.line(u"输入数据：")
        .line(u"池内净长L=", in.L, u"m；池内净宽B=", in.B, u"m；池内净高H=", in.H, u"m")
        .line(u"壁板厚度tw=", in.tw, u"mm；底板厚度tb=", in.tb, u"mm；顶板厚度tc=", in.tc,
              u"mm；底板外挑长度c=", in.c, u"m")
        .line(u"顶部：", in.top, u"（", kTopWords[int(r.numbers.top)], u"）；顶板覆土厚度hs=",
              in.hs, u"m")
        .line(u"地下水位埋深dw=", in.dw, u"m；设计水深Hw=", in.Hw, u"m")
        .line(u"摩擦角φ=", in.JD, u"°；土的重度γ＝", in.ZD, u"KN/mU3；土的饱和重度γ'＝", in.ZD1,
              u"KN/mU3")
        .line(u"地面活荷载q=", in.Q, u"KN/mU2；设备总重G4=", in.G4, u"KN")
        .line(u"地基承载力特征值fak=", in.fak, u"KPa；宽度修正系数ηb=", in.etab,
              u"；深度修正系数ηd=", in.etad)
        .line(u"混凝土", in.Com_Con, u"；钢筋", in.Com_rein, u"；壁板保护层cw=", in.cw,
              u"mm；底板及顶板保护层cb=", in.cb, u"mm；裂缝宽度限值wlim=", in.wlim, u"mm")
        .line(u"分项系数：自重γG=", in.gG, u"；土压力及水压力γE=", in.gE, u"；活荷载γQ=", in.gQ,
              u"；活荷载准永久值系数ψq=", in.psiQ)
        .line(u"混凝土重度25KN/mU3；水的重度γDw=10KN/mU3");
}

void AppendWallDerivation(TextLines &report, const TankResult &r)
{
    const TankNumbers &n = r.numbers;
    const TankDerived &d = r.derived;
    // An open tank has no cover thickness to convert, so a plain 0 replaces the division. The LDy
    // line still prints d.tc, which therefore has to be 0 for an open tank.
    const QString tc = n.covered() ? G(n.tc) + u"/1000="_s + G(d.tc) : u"0（敞口）"_s;
    report.line(u"壁板的计算参数（水池剖面见下图）：")
        .drawing(DrawingId::TankSection)
        .line(u"tw=", G(n.tw), u"/1000=", G(d.tw), u"m；tb=", G(n.tb), u"/1000=", G(d.tb),
              u"m；tc=", tc, u"m")
        .line(u"L向壁板：LDx=L+tw=", G(n.L), u"+", G(d.tw), u"=", G(d.LxL),
              u"m；B向壁板：LDx=B+tw=", G(n.B), u"+", G(d.tw), u"=", G(d.LxB), u"m")
        .line(u"LDy=H+tb/2+tc/2=", G(n.H), u"+", G(d.tb), u"/2+", G(d.tc), u"/2=", G(d.Ly), u"m")
        .line(u"顶部", kTopWords[int(n.top)], u"：壁板按", kTypeWords[int(d.type) - 1], u"（类型",
              BoundaryTypeLetter(d.type), u"）计算");
    // With hs=0.5 and tc=0.2, d0=0.5+0.1=0.6: the wall's span ends at mid-thickness of the cover,
    // not at its upper face.
    if (n.covered())
        report.line(u"d0=hs+tc/2=", G(n.hs), u"+", G(d.tc), u"/2=", G(d.d0),
                    u"m（壁板顶面距地面的深度）");
    else
        report.line(u"d0=0（敞口，壁板顶面即地面）");
    // For φ=30° this is the squared tangent of 30°, about 0.333.
    report.line(u"K=tgU2(45°－φ/2)=", G(d.K));
    // HD1 is the height above the water table, HD2 the height below it. With dw=1, d0=0.6 and
    // LDy=3.25, HD1=0.4 and HD2=2.85. A water table below the wall's foot gives HD1=LDy and HD2=0.
    if (!d.waterAboveTop) {
        report.line(u"dw=", G(n.dw), u"m≥d0=", G(d.d0), u"m：")
            .line(u"HD1=min(dw－d0,LDy)=min(", G(n.dw), u"－", G(d.d0), u",", G(d.Ly), u")=",
                  G(d.H1), u"m；HD2=LDy－HD1=", G(d.Ly), u"－", G(d.H1), u"=", G(d.H2), u"m")
            .line(u"q'=q+γ×d0=", G(n.Q), u"+", G(n.gamma), u"×", G(d.d0), u"=", G(d.Qeff),
                  u"KN/mU2");
    } else {
        // The water standing above the wall's top acts sideways in full, so its pressure is
        // divided by K to cancel the K that a surcharge is multiplied by. With q=10, γ=18, dw=0.5,
        // γ'=20, d0=0.8 and K=0.5, q'=10+9+3+6=28.
        report
            .line(u"dw=", G(n.dw), u"m<d0=", G(d.d0), u"m（地下水位高于壁板顶面）：HD1=0；HD2=LDy=",
                  G(d.H2), u"m")
            .line(u"q'=q+γ×dw+(γ'－10)×(d0－dw)+10×(d0－dw)/K=", G(n.Q), u"+", G(n.gamma), u"×",
                  G(n.dw), u"+(", G(n.gammaSat), u"－10)×(", G(d.d0), u"－", G(n.dw), u")+10×(",
                  G(d.d0), u"－", G(n.dw), u")/", G(d.K), u"=", G(d.Qeff), u"KN/mU2");
    }
    // This is the surcharge of the second wall calculation, the one that yields Mg.
    report.line(u"不计地面活荷载时：q'－q=", G(d.Qeff), u"－", G(n.Q), u"=", G(d.QeffPermanent),
                u"KN/mU2");
}

void AppendWalls(TextLines &report, const TankResult &r)
{
    report.line(u"壁板计算：");
    // Only the first calculation is written out in full; the second shows as its surcharge and the
    // Mg column. With MDk=50, Mg=40, γE=1.3, γQ=1.5 and ψq=0.5, an earth moment gives M=52+15=67
    // and Mq=45, a water moment of 50 gives M=65 and Mq=50.
    for (const TankWall &wall : r.walls) {
        report
            .line(kPanelWords[int(wall.panel)], u"：LDx=", wall.inputs.Lx, u"m，LDy=",
                  wall.inputs.Ly, u"m，", kMethodWords[int(wall.method)])
            .append(RenderWall(wall.inputs, wall.moments).report)
            .line(kPanelWords[int(wall.panel)], u"不计地面活荷载（q=", wall.permanentInputs.Q,
                  u"KN/mU2）同法计算得Mg，组合：")
            .line(u"土压力：M=γE×Mg+γQ×(MDk－Mg)，Mq=Mg+ψq×(MDk－Mg)；水压力：M=γE×MDk，Mq=MDk"
                  u"（弯矩单位KN-m）")
            .table(CombinationTable(wall.combined, {u"Mg"_s}))
            .line();
    }
}

void AppendBottom(TextLines &report, const TankResult &r)
{
    const TankNumbers &n = r.numbers;
    const TankDerived &d = r.derived;
    // La takes the shorter side, which keeps the span ratio at or below 1. The wall's weight uses
    // the centre-line length 2×(L+B+2tw), so each corner counts once. The shares g1, g2 and q3 add
    // up to qb: 600, 300 and 100 KN on 50 m² give 12+6+2=20. They are kept apart because each has
    // its own partial factor in the combination.
    report.line(u"底板计算：")
        .line(u"La=min(L,B)+tw=min(", G(n.L), u",", G(n.B), u")+", G(d.tw), u"=", G(d.La),
              u"m；Lb=max(L,B)+tw=max(", G(n.L), u",", G(n.B), u")+", G(d.tw), u"=", G(d.Lb), u"m")
        .line(u"底板面积A=(L+2tw+2c)×(B+2tw+2c)=(", G(n.L), u"+2×", G(d.tw), u"+2×", G(n.c), u")×(",
              G(n.B), u"+2×", G(d.tw), u"+2×", G(n.c), u")=", G(d.Abase), u"mU2")
        .line(u"壁板外包面积Af=(L+2tw)×(B+2tw)=(", G(n.L), u"+2×", G(d.tw), u")×(", G(n.B), u"+2×",
              G(d.tw), u")=", G(d.Afoot), u"mU2；顶板面积At=", n.covered() ? u"Af=" : u"0（敞口）",
              n.covered() ? G(d.Atop) + u"mU2"_s : QString())
        .line(u"壁板重Gw=25×tw×H×2×(L+B+2tw)=25×", G(d.tw), u"×", G(n.H), u"×2×(", G(n.L), u"+",
              G(n.B), u"+2×", G(d.tw), u")=", G(d.Gwall), u"KN")
        .line(u"顶板重Gc=25×tc×At=25×", G(d.tc), u"×", G(d.Atop), u"=", G(d.Gcover), u"KN")
        .line(u"顶板覆土重Gs=At×(γ×min(hs,dw)+γ'×max(0,hs－dw))=", G(d.Atop), u"×(",
              SoilText(n, n.hs), u")=", G(d.GsoilTop), u"KN")
        .line(u"顶板活荷载Qt=q×At=", G(n.Q), u"×", G(d.Atop), u"=", G(d.Qtop), u"KN")
        .line(u"底板净反力（底板自重及池内水重直接传给地基，不计入）：")
        .line(u"qb=(Gw+Gc+Gs+Qt)/A=(", G(d.Gwall), u"+", G(d.Gcover), u"+", G(d.GsoilTop), u"+",
              G(d.Qtop), u")/", G(d.Abase), u"=", G(d.qb), u"KN/mU2")
        .line(u"其中：g1=(Gw+Gc)/A=", G(d.g1), u"KN/mU2；g2=Gs/A=", G(d.g2), u"KN/mU2；q3=Qt/A=",
              G(d.q3), u"KN/mU2")
        .line(u"底板按", kMethodWords[int(r.bottom.whole.method)], u"，q=qb：")
        .append(RenderBottomSlab(r.bottom.whole.inputs, r.bottom.whole.fixed).report);
    AppendSlabCombination(report, r.bottom, {u"M1(g1)"_s, u"M2(g2)"_s, u"M3(q3)"_s});
}

void AppendCover(TextLines &report, const TankResult &r)
{
    // Without a cover nothing is written. When there is one, d.qc must be set too, since it is
    // dereferenced below.
    if (!r.cover)
        return;
    const TankNumbers &n = r.numbers;
    const TankDerived &d = r.derived;
    const SlabRun &run = r.cover->whole;
    report.line(u"顶板计算：")
        .line(u"qc=25×tc+(γ×min(hs,dw)+γ'×max(0,hs－dw))+q=25×", G(d.tc), u"+(", SoilText(n, n.hs),
              u")+", G(n.Q), u"=", G(*d.qc), u"KN/mU2")
        .line(u"其中：自重qc1=25×tc=", G(d.qcSelf), u"KN/mU2；覆土qc2=", G(d.qcSoil),
              u"KN/mU2；活荷载q=", G(n.Q), u"KN/mU2")
        .line(u"顶板", n.top == TankTop::Fixed ? u"四边固接" : u"四边简支", u"，",
              kMethodWords[int(run.method)], u"，q=qc：");
    // The wording above follows the tank's top, this choice the run's support; the two must agree
    // or the heading would contradict the moments.
    if (run.support == SlabSupport::Fixed)
        report.append(RenderBottomSlab(run.inputs, run.fixed, kCoverNames).report);
    else
        AppendSupportedSlab(report, run);
    AppendSlabCombination(report, *r.cover, {u"M1(qc1)"_s, u"M2(qc2)"_s, u"M3(q)"_s});
}
