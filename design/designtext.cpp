// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designtext.h"

#include "design/designbars.h"
#include "kernel/numberformat.h"
#include "kernel/textlines.h"

#include <QStringView>

#include <algorithm>
#include <iterator>
#include <ranges>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the enums' values.
constexpr const char16_t *kElementWords[] = {u"壁板", u"底板", u"顶板"};
// The slab cases have no words of their own: the element's word is enough, as in "底板 Mx" beside
// "壁板土压力 Mx".
constexpr const char16_t *kCaseWords[] = {u"土压力", u"水压力", u"", u""};
constexpr const char16_t *kFaceWords[] = {u"内侧", u"外侧", u"上侧", u"下侧"};
// In the order of DesignStatus, which DesignVerdict uses as the index.
constexpr const char16_t *kVerdicts[] = {
    u"满足要求",
    u"截面不足，请加大板厚或提高混凝土强度等级",
    u"配筋不足，请加大板厚",
    u"裂缝宽度不满足，请加大板厚",
    u"最小配筋量超过Φ28@100，请减小板厚",
};
// The last verdict spells out Φ28@100, so a change to either end of the bar tables stops the build
// until that text is changed too.
static_assert(kLargestDesignDiameter == 28 && kClosestDesignSpacing == 100,
              "the advice names the largest arrangement");

// The moment names of the result boxes as the report sections of the wall and the bottom slab
// write them with their tokens; the water case adds 水 to the same names.
struct NameMarkup
{
    const char16_t *name;
    const char16_t *markup;
};

// Names are matched whole, so M0y and M0y1 need separate entries and the order of the entries does
// not matter.
constexpr NameMarkup kNameMarkups[] = {
    {u"Mx", u"MDx"},      {u"My", u"MDy"},      {u"M0x", u"MU0Dx"},    {u"M0y", u"MU0Dy"},
    {u"M0y1", u"MU0Dy1"}, {u"M0y2", u"MU0Dy2"}, {u"Mxmax", u"MGxmax"}, {u"Mymax", u"MGymax"},
    {u"Mox", u"MGox"},    {u"M0xz", u"MU0Gxz"},
};

// One character long; DesignNameMarkup relies on that when it chops the mark off.
constexpr QStringView kWaterMark = u"水";
constexpr char16_t kNone[] = u"—";

// The element's words, the case's words and the moment's name.
QString Place(const DesignRow &row, const QString &name)
{
    return QString::fromUtf16(kElementWords[int(row.element)]) +
           QString::fromUtf16(kCaseWords[int(row.loadCase)]) + u' ' + name;
}

QString G(double value)
{
    return FormatGeneral(value);
}

// The decimals of the numbers as an engineer reads them.
QString Moment(double value) // kN·m
{
    return FormatFixed(value, 3);
}
QString Ratio(double value) // αs, ξ, ξb, αs,max, ρte
{
    return FormatFixed(value, 4);
}
QString Area(double value) // mm²
{
    return FormatFixed(value, 1);
}
QString Width(double value) // mm
{
    return FormatFixed(value, 3);
}
QString Stress(double value) // N/mm²
{
    return FormatFixed(value, 2);
}
QString Psi(double value)
{
    return FormatFixed(value, 3);
}
QString MinimumRatio(double value)
{
    // Six decimals because the ratio is so small: 0.002145 would read 0.0021 with the four of
    // Ratio.
    return FormatFixed(value, 6);
}

// Needs a row with bars, as it dereferences them unchecked; DerivationLines calls it only after
// its early return. The maximum is the one Evaluate tests As against, so the printed comparison
// agrees with the search.
double SteelNeeded(const DesignRow &row)
{
    return std::max(row.bars->AsReq, row.AsMin);
}

ReportTable RowsTable(const DesignResult &r)
{
    ReportTable table = DesignTable();
    // The place carries the markup name here, where DesignPlace gives the plain one.
    for (const DesignRow &row : r.rows)
        table.rows.append(DesignTableRow(row, Place(row, DesignNameMarkup(row.name))));
    return table;
}

void MaterialLines(TextLines &text, const DesignResult &r)
{
    DesignMaterialLines(text, r);
    text.line(u"荷载分项系数γ=", G(r.gamma), u"；裂缝宽度限值wlim=", G(r.wlim), u"mm")
        .line(u"计算公式（取1m宽板带，b=1000mm）：")
        .line(u"h0=h－c－d/2；As=1000/s×πdU2/4；M=γMDk")
        .line(u"αs=M/(αD1fcbh0U2)≤αs,max；ξ=1－√(1－2αs)；As,req=αD1fcbξh0/fDy；As,min=ρminbh")
        .line(u"ρDte=As/(0.5bh)≥0.01；σDsk=MDk/(0.87h0As)；ψ=1.1－0.65fDtk/(ρDteσDsk)，0.2≤ψ≤1.0")
        .line(u"dDeq=d/ν；Wmax=2.1ψσDsk(1.9c+0.08dDeq/ρDte)/Es，式中c取20～65mm")
        .line(u"选筋：在As≥max(As,req，As,min)且Wmax≤wlim的配筋中取As最小者，As相同时取间距大者");
}

// The crack-width part of a derivation, for bars that pass strength.
void CrackLines(TextLines &text, const DesignResult &r, const DesignRow &row, const DesignBars &b)
{
    const DesignMaterials &m = r.materials;
    // The ratio is shown before and after its lower bound. Φ10@200 in h = 400 has As = 392.7, so
    // 392.7/200000 prints as 0.0020 and ρte is then taken as 0.0100.
    text.line(u"ρDte=As/(0.5bh)=", Area(b.As), u"/(0.5×1000×", G(row.h), u")=", Ratio(b.rhoTeRatio),
              u"，取ρDte=", Ratio(b.rhoTe))
        .line(u"σDsk=MDk/(0.87h0As)=", row.mkText, u"×1000000/(0.87×", G(b.h0), u"×", Area(b.As),
              u")=", Stress(b.sigmaSk), u"N/mmU2");
    // A zero moment gives σsk = 0, which the formula for ψ would divide by. Evaluate makes the
    // same choice on Mq, which equals Mk in the rows ComputeDesign builds.
    if (row.Mk == 0)
        text.line(u"MDk=0，取ψ=", Psi(b.psi));
    else
        text.line(u"ψ=1.1－0.65fDtk/(ρDteσDsk)=1.1－0.65×", G(m.ftk), u"/(", Ratio(b.rhoTe), u"×",
                  Stress(b.sigmaSk), u")=", Psi(b.psiRaw), u"，取ψ=", Psi(b.psi));
    // The exact comparison is sound because std::clamp returns a cover within its bounds
    // unchanged. A cover of 30 adds nothing; one of 15 adds "取c=20mm".
    const QString cover =
        b.crackCover == row.c ? QString() : u"，取c="_s + G(b.crackCover) + u"mm"_s;
    // The sign compares the unrounded width, as the search does: 0.2004 against a limit of 0.2
    // prints as 0.200 with ">".
    text.line(u"dDeq=d/ν=", G(b.d), u"/", G(m.nu), u"=", FormatFixed(b.deq, 3), u"mm；c=", G(row.c),
              u"mm", cover)
        .line(u"Wmax=2.1ψσDsk(1.9c+0.08dDeq/ρDte)/Es=2.1×", Psi(b.psi), u"×", Stress(b.sigmaSk),
              u"×(1.9×", G(b.crackCover), u"+0.08×", FormatFixed(b.deq, 3), u"/", Ratio(b.rhoTe),
              u")/", G(m.Es), u"=", Width(b.wMax), u"mm", b.wMax <= r.wlim ? u"≤" : u">", u"wlim=",
              G(r.wlim), u"mm");
}

// The whole derivation of one row, numbers put in.
void DerivationLines(TextLines &text, const DesignResult &r, const DesignRow &row)
{
    const DesignMaterials &m = r.materials;
    // The text calls this moment the largest of its element, so the row has to come from
    // LargestRow.
    text.line(Place(row, DesignNameMarkup(row.name)), u"：MDk=", row.mkText, u"KN-m（",
              kElementWords[int(row.element)], u"各弯矩中最大），", TensionFaceWord(row.face),
              u"受拉，h=", G(row.h), u"mm，c=", G(row.c), u"mm")
        .line(u"M=γMDk=", G(r.gamma), u"×", row.mkText, u"=", Moment(row.M), u"KN-m");
    // Rows without bars are those where αs exceeded its limit for every diameter, hence the range
    // from the smallest to the largest bar instead of one h0.
    if (!row.bars) {
        text.line(u"αs=M/(αD1fcbh0U2)>αs,max=", Ratio(m.alphaSMax), u"（d=",
                  G(kDesignDiameters.front()), u"～", G(kDesignDiameters.back()), u"mm）");
        text.line(DesignVerdict(row.status)).line();
        return;
    }
    const DesignBars &b = *row.bars;
    const double needed = SteelNeeded(row);
    // When the status is not Ok, the bars are the heaviest that pass strength, and the wording
    // says so. Results are the stored ones, rounded only for printing, so recalculating from the
    // printed factors can differ in the last digits. Φ12@150 gives 1000/150×π×144/4 = 754.0 mm².
    text.line(row.status == DesignStatus::Ok ? u"选用"
                                             : u"无满足全部要求的配筋，列出通过强度验算的最大配筋",
              BarsText(b), u"：As=1000/s×πdU2/4=1000/", G(b.s), u"×π×", G(b.d), u"U2/4=",
              Area(b.As), u"mmU2")
        .line(u"h0=h－c－d/2=", G(row.h), u"－", G(row.c), u"－", G(b.d), u"/2=", G(b.h0), u"mm")
        .line(u"αs=M/(αD1fcbh0U2)=", Moment(row.M), u"×1000000/(", G(m.alpha1), u"×", G(m.fc),
              u"×1000×", G(b.h0), u"U2)=", Ratio(b.alphaS), u"≤αs,max=", Ratio(m.alphaSMax))
        .line(u"ξ=1－√(1－2αs)=1－√(1－2×", Ratio(b.alphaS), u")=", Ratio(b.xi))
        .line(u"As,req=αD1fcbξh0/fDy=", G(m.alpha1), u"×", G(m.fc), u"×1000×", Ratio(b.xi), u"×",
              G(b.h0), u"/", G(m.fy), u"=", Area(b.AsReq), u"mmU2")
        .line(u"As,min=ρminbh=", MinimumRatio(m.rhoMin), u"×1000×", G(row.h), u"=", Area(row.AsMin),
              u"mmU2")
        .line(u"As=", Area(b.As), u"mmU2", b.As >= needed ? u"≥" : u"<", u"max(As,req，As,min)=",
              Area(needed), u"mmU2");
    // Printed for failing rows as well, so that the reader sees by how much the width misses the
    // limit.
    CrackLines(text, r, row, b);
    text.line(DesignVerdict(row.status)).line();
}

// The first row of largest Mk of the element; null when the element has none.
const DesignRow *LargestRow(const DesignResult &r, StructuralElement element)
{
    const DesignRow *largest = nullptr;
    for (const DesignRow &row : r.rows) {
        // The strict comparison keeps the earlier row on a tie: with Mk of 20, 35 and 35 the
        // second row is returned. The pointer refers into r.rows and is valid only while that list
        // is unchanged.
        if (row.element == element && (!largest || row.Mk > largest->Mk))
            largest = &row;
    }
    return largest;
}

} // namespace

// The water mark is set aside for the lookup and put back afterwards: "M0x水" is looked up as "M0x"
// and becomes "MU0Dx水".
QString DesignNameMarkup(const QString &name)
{
    // A view into name, not a copy; its length also tells where the mark begins.
    const QStringView stem = name.endsWith(kWaterMark) ? QStringView(name).chopped(1) : name;
    const auto it = std::ranges::find(kNameMarkups, stem,
                                      [](const NameMarkup &n) { return QStringView(n.name); });
    // A name that is not in the table goes out as it came, mark included.
    if (it == std::end(kNameMarkups))
        return name;
    return QString::fromUtf16(it->markup) + name.sliced(stem.size());
}

ReportTable DesignTable()
{
    // Each column's unit in its header; the place wraps like a label, the tension face, the bars
    // and the verdict stand whole.
    using enum CellKind;
    // The twelve headers, the twelve cell kinds and the cells of DesignTableRow correspond by
    // position, so a column is added or moved in all three together. The rows are left empty for
    // the caller to fill.
    return {
        {u"位置"_s, u"弯矩 MDk (kN·m)"_s, u"受拉侧"_s, u"M (kN·m)"_s, u"h0 (mm)"_s, u"αs"_s,
         u"As,req (mmU2)"_s, u"As,min (mmU2)"_s, u"配筋"_s, u"As (mmU2)"_s, u"Wmax (mm)"_s,
         u"结论"_s},
        {},
        {Label, Number, Word, Number, Number, Number, Number, Number, Word, Number, Number, Word}};
}

// The caller supplies the place, so the same cells serve with a markup name or a plain one.
QStringList DesignTableRow(const DesignRow &row, const QString &place)
{
    const QString none = QString::fromUtf16(kNone);
    const std::optional<DesignBars> &b = row.bars;
    // M and As,min belong to the row and are filled even without bars; whatever depends on a bar's
    // diameter or spacing shows the dash instead.
    return {place,
            row.mkText,
            TensionFaceWord(row.face),
            Moment(row.M),
            b ? G(b->h0) : none,
            b ? Ratio(b->alphaS) : none,
            b ? Area(b->AsReq) : none,
            Area(row.AsMin),
            b ? BarsText(*b) : none,
            b ? Area(b->As) : none,
            b ? Width(b->wMax) : none,
            DesignVerdict(row.status)};
}

void DesignMaterialLines(TextLines &text, const DesignResult &r)
{
    // The formulas are printed with their numbers put in, but the results are read from the
    // materials and not worked out again here. A change to a formula there has to be repeated in
    // these texts.
    const DesignMaterials &m = r.materials;
    text.line(u"混凝土", r.concrete, u"：fc=", G(m.fc), u"N/mmU2；ft=", G(m.ft), u"N/mmU2；fDtk=",
              G(m.ftk), u"N/mmU2；αD1=", G(m.alpha1), u"；βD1=", G(m.beta1), u"；εcu=",
              G(m.epsilonCu))
        .line(u"钢筋", r.reinforcement, u"：fDy=", G(m.fy), u"N/mmU2；Es=", G(m.Es), u"N/mmU2；ν=",
              G(m.nu))
        .line(u"ξb=βD1/(1+fDy/(Es×εcu))=", G(m.beta1), u"/(1+", G(m.fy), u"/(", G(m.Es), u"×",
              G(m.epsilonCu), u"))=", Ratio(m.xiB))
        .line(u"αs,max=ξb(1－0.5ξb)=", Ratio(m.alphaSMax))
        .line(u"ρmin=max(0.002，0.45ft/fDy)=max(0.002，0.45×", G(m.ft), u"/", G(m.fy), u")=",
              MinimumRatio(m.rhoMin));
}

QString DesignPlace(const DesignRow &row)
{
    return Place(row, row.name);
}

QString TensionFaceWord(TensionFace face)
{
    return QString::fromUtf16(kFaceWords[int(face)]);
}

QString DesignVerdict(DesignStatus status)
{
    return QString::fromUtf16(kVerdicts[int(status)]);
}

QString BarsText(const DesignBars &bars)
{
    // Gives, for example, "Φ12@150"; the whole numbers pass through G without decimals.
    return u"Φ"_s + G(bars.d) + u'@' + G(bars.s);
}

QString DesignDisplayText(const DesignResult &r)
{
    TextLines text;
    text.line(u"☆配筋计算结果☆");
    for (const DesignRow &row : r.rows) {
        // Stays empty for a row without bars. The fragment brings its own closing comma, so the
        // verdict follows the tension face directly in that case.
        QString bars;
        if (row.bars) {
            const DesignBars &b = *row.bars;
            bars =
                BarsText(b) + u"，As="_s + Area(b.As) + u"mm2，Wmax="_s + Width(b.wMax) + u"mm，"_s;
        }
        text.line(DesignPlace(row), u"：Mk=", row.mkText, u"KN-m，", TensionFaceWord(row.face),
                  u"受拉，", bars, DesignVerdict(row.status));
    }
    text.line();
    return text.text();
}

ReportLines DesignReportSection(const DesignResult &r)
{
    TextLines text;
    text.line(u"☆配筋计算结果☆");
    MaterialLines(text, r);
    text.line(u"各弯矩的配筋（弯矩单位KN-m，h0单位mm，钢筋面积单位mmU2，Wmax单位mm）：")
        .table(RowsTable(r));
    // The order is fixed, wall before bottom slab, whatever the order of the rows. An element
    // without rows is skipped, and a cover row would appear in the table but get no derivation.
    for (StructuralElement element : {StructuralElement::Wall, StructuralElement::BottomSlab}) {
        if (const DesignRow *row = LargestRow(r, element))
            DerivationLines(text, r, *row);
    }
    return text.lines();
}
