// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tanktext.h"

#include "design/designtext.h"
#include "kernel/numberformat.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Writes the last sections of the tank's report (flotation, bearing capacity, reinforcement) and
// the text of the result box. RenderTank drives it: it appends the sections in reading order to
// one TextLines, then fills a second one for the box. TankSummary serves both, with the text kind
// choosing the notation. The verdicts are taken from the finished TankResult; what is worked out
// here is small terms for the printed formulas, such as a min, a max or a ratio.
constexpr char16_t kNoFlotation[] = u"地下水位低于底板底面，不需进行抗浮验算";
constexpr char16_t kBearingOk[] = u"地基承载力满足要求";
constexpr char16_t kBearingNotOk[] = u"地基承载力不满足要求";
constexpr char16_t kSatisfied[] = u"满足要求";
constexpr char16_t kNotSatisfied[] = u"不满足要求";
constexpr char16_t kNotNeeded[] = u"不需验算";

// The formulas below print their operands and results through this one format, so a line's figures
// agree with the same value printed elsewhere.
QString G(double value)
{
    return DerivedText(value);
}

// The place of a design row: the element, the load case and the moment's name.
QString RowPlace(const TankResult &r, qsizetype i, TextKind kind)
{
    // Index i addresses `rowElements` and `design.rows` together and must be valid in both.
    return TankElementWord(r.rowElements[i]) +
           MomentWords(r.design.rows[i].loadCase, r.design.rows[i].name, kind);
}

// The steel of a row's bars, for choosing the governing one: a row without bars needs more than
// any.
double SteelOf(const DesignRow &row)
{
    // Infinity makes a row for which no bars were found win over every row with bars, so the
    // summary shows the failure rather than hiding it behind a smaller moment that could be
    // reinforced.
    return row.bars ? row.bars->As : std::numeric_limits<double>::infinity();
}

// A row without bars gives a dash. The unit is written mmU2 in the report and mm2 in the box, so
// the text kind must match the place the line is put.
QString BarsLine(const DesignRow &row, TextKind kind)
{
    if (!row.bars)
        return QString::fromUtf16(u"—");
    const DesignBars &b = *row.bars;
    return BarsText(b) + u"，As="_s + FormatFixed(b.As, 1) +
           (kind == TextKind::Report ? u"mmU2"_s : u"mm2"_s) + u"，Wmax="_s +
           FormatFixed(b.wMax, 3) + u"mm"_s;
}

QString FlotationComparison(const FlotationCheck &f)
{
    // The sign follows the stored comparison, not the printed Kf, whose three decimals may round
    // onto the limit. `Above` leaves the switch for the return at the end.
    switch (f.comparison) {
    case FactorAgainstLimit::Below:
        return u"<1.05"_s;
    case FactorAgainstLimit::Equal:
        return u"=1.05"_s;
    case FactorAgainstLimit::Above:
        break;
    }
    return u">1.05"_s;
}

} // namespace

void AppendFlotation(TextLines &report, const TankResult &r)
{
    const TankNumbers &n = r.numbers;
    const TankDerived &d = r.derived;
    report.line(u"抗浮验算：");
    // Lengths in the formula are in metres, so the thicknesses come from `d`, not from the
    // millimetre inputs in `n`. For hs 0.5, tc 0.2, H 4.5 and tb 0.4, dbase is 5.6; an open tank
    // drops the first two terms.
    if (n.covered())
        report.line(u"dbase=hs+tc+H+tb=", G(n.hs), u"+", G(d.tc), u"+", G(n.H), u"+", G(d.tb), u"=",
                    G(d.dbase), u"m（底板底面距地面的深度）");
    else
        report.line(u"dbase=H+tb=", G(n.H), u"+", G(d.tb), u"=", G(d.dbase),
                    u"m（底板底面距地面的深度）");
    // The soil height over the toe is split at the groundwater level: with ht = 5.2 and dw = 1.0,
    // 1.0 m counts with γ and 4.2 m with γ'. The max keeps the second term at zero when the water
    // lies below ht.
    report.line(u"Hf=dbase－dw=", G(d.dbase), u"－", G(n.dw), u"=", G(d.Hf), u"m")
        .line(u"G1=25×tb×A=25×", G(d.tb), u"×", G(d.Abase), u"=", G(d.G1), u"KN；G2=Gc=",
              G(d.Gcover), u"KN；G3=Gw=", G(d.Gwall), u"KN；G4=", G(n.G4), u"KN")
        .line(u"ht=H+tc+hs=", G(n.H), u"+", G(d.tc), u"+", G(n.hs), u"=", G(d.ht),
              u"m；外挑上土重Gt=(A－Af)×(γ×min(ht,dw)+γ'×max(0,ht－dw))=(", G(d.Abase), u"－",
              G(d.Afoot), u")×(", G(n.gamma), u"×", G(std::min(d.ht, n.dw)), u"+", G(n.gammaSat),
              u"×", G(std::max(0.0, d.ht - n.dw)), u")=", G(d.GsoilToe), u"KN")
        .line(u"G5=Gs+Gt=", G(d.GsoilTop), u"+", G(d.GsoilToe), u"=", G(d.G5),
              u"KN（池内水重及活荷载不计）");
    // Without a flotation check the section still closes with a sentence saying why, and a blank
    // line; otherwise the flotation calculation's own report lines are appended.
    if (!r.flotation)
        report.line(kNoFlotation).line();
    else
        report.append(RenderFlotation(r.flotation->inputs, r.flotation->check).report);
}

void AppendBearing(TextLines &report, const TankResult &r)
{
    const TankNumbers &n = r.numbers;
    const TankDerived &d = r.derived;
    // Strictly less: groundwater exactly at the underside of the slab counts as not submerged, and
    // γb is then printed as the full γ instead of γ'－10.
    const bool submerged = n.dw < d.dbase;
    // Each formula is printed with its numbers and the result taken from `d`. For L 12, B 6, tw
    // 0.35 and c 0.5, b = 6 + 0.7 + 1.0 = 7.7; a further "取b=" follows only when the width used
    // differs from this raw one. With γ 18, γ' 19.1, dw 1.0 and dbase 5.6, γm = (18×1.0 +
    // 9.1×4.6)/5.6 ≈ 10.69. The max in fa stops a base shallower than 0.5 m from lowering the
    // capacity.
    report.line(u"☆地基承载力验算☆")
        .line(u"pk=(G1+G2+G3+G4+G5+10×Hw×L×B+Qt+q×(A－Af))/A")
        .line(u"=(", G(d.G1), u"+", G(d.Gcover), u"+", G(d.Gwall), u"+", G(n.G4), u"+", G(d.G5),
              u"+10×", G(n.Hw), u"×", G(n.L), u"×", G(n.B), u"+", G(d.Qtop), u"+", G(n.Q), u"×(",
              G(d.Abase), u"－", G(d.Afoot), u"))/", G(d.Abase), u"=", G(d.pk), u"KPa")
        .line(u"b=min(L,B)+2tw+2c=", G(std::min(n.L, n.B)), u"+2×", G(d.tw), u"+2×", G(n.c), u"=",
              G(d.bRaw), u"m", d.b == d.bRaw ? QString() : u"，取b="_s + G(d.b) + u"m"_s)
        .line(u"γb=", submerged ? u"γ'－10="_s + G(n.gammaSat) + u"－10="_s : u"γ="_s, G(d.gammaB),
              u"KN/mU3")
        .line(u"γm=(γ×min(dw,dbase)+(γ'－10)×max(0,dbase－dw))/dbase=(", G(n.gamma), u"×",
              G(std::min(n.dw, d.dbase)), u"+", G(n.gammaSat - 10), u"×",
              G(std::max(0.0, d.dbase - n.dw)), u")/", G(d.dbase), u"=", G(d.gammaM), u"KN/mU3")
        .line(u"fa=fak+ηb×γb×(b－3)+ηd×γm×max(0,dbase－0.5)=", G(n.fak), u"+", G(n.etab), u"×",
              G(d.gammaB), u"×(", G(d.b), u"－3)+", G(n.etad), u"×", G(d.gammaM), u"×",
              G(std::max(0.0, d.dbase - 0.5)), u"=", G(d.fa), u"KPa")
        .line(u"pk=", G(d.pk), u"KPa", r.bearingSatisfied ? u"≤" : u">", u"fa=", G(d.fa), u"KPa，",
              r.bearingSatisfied ? kBearingOk : kBearingNotOk)
        .line();
}

void AppendSteel(TextLines &report, const TankResult &r)
{
    const TankNumbers &n = r.numbers;
    report.line(u"配筋计算：");
    DesignMaterialLines(report, r.design);
    // Wall and slab thicknesses are printed here from `n`, in millimetres, unlike in the sections
    // above. The cover's thickness is left out for an open tank.
    report.line(u"裂缝宽度限值wlim=", G(n.wlim), u"mm")
        .line(u"计算公式（取1m宽板带，b=1000mm）：")
        .line(u"h0=h－c－d/2；As=1000/s×πdU2/4；M、Mq为各构件组合后的弯矩")
        .line(u"αs=M/(αD1fcbh0U2)≤αs,max；ξ=1－√(1－2αs)；As,req=αD1fcbξh0/fDy；As,min=ρminbh")
        .line(u"ρDte=As/(0.5bh)≥0.01；σDsk=Mq/(0.87h0As)；ψ=1.1－0.65fDtk/(ρDteσDsk)，0.2≤ψ≤1.0")
        .line(u"dDeq=d/ν；Wmax=2.1ψσDsk(1.9c+0.08dDeq/ρDte)/Es，式中c取20～65mm")
        .line(u"选筋：在As≥max(As,req，As,min)且Wmax≤wlim的配筋中取As最小者，As相同时取间距大者")
        .line(u"壁板h=", G(n.tw), u"mm，c=", G(n.cw), u"mm；底板h=", G(n.tb), u"mm",
              n.covered() ? u"；顶板h="_s + G(n.tc) + u"mm"_s : QString(), u"；板c=", G(n.cb),
              u"mm")
        .line(u"各弯矩的配筋（弯矩单位KN-m，h0单位mm，钢筋面积单位mmU2，Wmax单位mm）：");
    ReportTable rows = DesignTable();
    // Header, column kind and each row's cell are inserted at this same index; if one of them were
    // missed, the later columns would shift against their headings. Index 4 puts Mq after the
    // first four columns of the design table.
    constexpr qsizetype kAfterM = 4; // Mq stands beside M
    rows.header.insert(kAfterM, u"Mq (kN·m)"_s);
    rows.columns.insert(kAfterM, CellKind::Number);
    for (qsizetype i = 0; i < r.design.rows.size(); ++i) {
        const DesignRow &row = r.design.rows[i];
        QStringList cells = DesignTableRow(row, RowPlace(r, i, TextKind::Report));
        cells.insert(kAfterM, FormatFixed(row.Mq, 3));
        rows.rows.append(cells);
    }
    report.table(rows).line(u"汇总：各构件各受拉侧的控制弯矩（As最大者）及各项验算");
    ReportTable summary{{u"项目"_s, u"控制弯矩或验算"_s, u"配筋或结果"_s, u"结论"_s}, {}};
    for (const SummaryRow &row : TankSummary(r, TextKind::Report))
        summary.rows.append({row.item, row.content, row.outcome, row.verdict});
    report.table(summary).line();
}

// Goes through each pair of element and tension face and reports the row that needs the most
// steel, then adds one row for flotation and one for bearing. Pairs without design rows are
// skipped, so the number of rows varies.
QList<SummaryRow> TankSummary(const TankResult &r, TextKind kind)
{
    QList<SummaryRow> summary;
    const QList<DesignRow> &rows = r.design.rows;
    for (const TankElement element :
         {TankElement::WallL, TankElement::WallB, TankElement::Bottom, TankElement::Cover}) {
        for (const TensionFace face :
             {TensionFace::Inner, TensionFace::Outer, TensionFace::Top, TensionFace::Bottom}) {
            // -1 means no row has matched yet; the first match is taken without a comparison.
            qsizetype governing = -1;
            for (qsizetype i = 0; i < rows.size(); ++i) {
                // The strict comparison keeps the earlier row on a tie. Areas of 565, 754 and 754
                // pick the second row, and of two rows without bars the first one stays.
                if (r.rowElements[i] == element && rows[i].face == face &&
                    (governing < 0 || SteelOf(rows[i]) > SteelOf(rows[governing])))
                    governing = i;
            }
            if (governing < 0)
                continue;
            const DesignRow &row = rows[governing];
            // The characteristic moment is the row's ready text, while M is formatted here to
            // three decimals. The verdict follows the row's status, not the bars.
            summary.append({TankElementWord(element) + TensionFaceWord(face),
                            MomentWords(row.loadCase, row.name, kind) +
                                (kind == TextKind::Report ? u"，MDk="_s : u"，Mk="_s) + row.mkText +
                                u"KN-m，M="_s + FormatFixed(row.M, 3) + u"KN-m"_s,
                            BarsLine(row, kind), DesignVerdict(row.status)});
        }
    }
    const TankDerived &d = r.derived;
    // The flotation row is written in both cases, so the summary shows that the check was
    // considered even when it was not needed.
    if (r.flotation) {
        const FlotationCheck &f = r.flotation->check;
        summary.append({u"抗浮"_s, u"Kf=∑G/F="_s + FormatFixed(f.Kf, 3), FlotationComparison(f),
                        QString::fromUtf16(f.satisfied() ? kSatisfied : kNotSatisfied)});
    } else {
        summary.append({u"抗浮"_s, QString::fromUtf16(kNoFlotation), QString::fromUtf16(u"—"),
                        QString::fromUtf16(kNotNeeded)});
    }
    // The ratio is only for show: the verdict uses `bearingSatisfied`, so a ratio printed as 1.000
    // can stand beside either result.
    summary.append({u"地基承载力"_s, u"pk="_s + G(d.pk) + u"KPa，fa="_s + G(d.fa) + u"KPa"_s,
                    u"pk/fa="_s + FormatFixed(d.pk / d.fa, 3),
                    QString::fromUtf16(r.bearingSatisfied ? kSatisfied : kNotSatisfied)});
    return summary;
}

CalcOutcome RenderTank(const TankInputs &in, const TankResult &r)
{
    TextLines report(TextKind::Report);
    report.line(u"☆水池整体计算☆");
    AppendTankInputs(report, in, r);
    AppendWallDerivation(report, r);
    AppendWalls(report, r);
    AppendBottom(report, r);
    AppendCover(report, r);
    AppendFlotation(report, r);
    AppendBearing(report, r);
    AppendSteel(report, r);

    const TankDerived &d = r.derived;
    TextLines box;
    box.line(u"☆水池整体计算结果☆")
        .line(u"壁板：类型", BoundaryTypeLetter(d.type), u"；L向Lx=", G(d.LxL), u"m，B向Lx=",
              G(d.LxB), u"m，Ly=", G(d.Ly), u"m；H1=", G(d.H1), u"m，H2=", G(d.H2), u"m，q'=",
              G(d.Qeff), u"KN/m2")
        .line(u"底板：La=", G(d.La), u"m，Lb=", G(d.Lb), u"m，qb=", G(d.qb), u"KN/m2",
              d.qc ? u"；顶板：qc="_s + G(*d.qc) + u"KN/m2"_s : QString())
        .line(u"各构件各受拉侧的控制弯矩及验算：");
    // The summary is built a second time for the box, because its texts depend on the kind; the
    // choice of governing rows does not, so box and report name the same moments.
    for (const SummaryRow &row : TankSummary(r, TextKind::Box))
        box.line(row.item, u"：", row.content, u"；", row.outcome, u"；", row.verdict);
    return {{}, ResultBox(box.text()), report.lines()};
}
