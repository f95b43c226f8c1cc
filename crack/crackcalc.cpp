// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crack/crackcalc.h"

#include "kernel/numberformat.h"
#include "kernel/textlines.h"

#include <variant>

namespace {

// The inputs stand in one column, 1215 wide at left 1800; combo boxes are higher.
constexpr QRect Column(int top, int height)
{
    return {1800, top, 1215, height};
}

// The last four rows carry FieldCheck::None because their texts need not be plain numbers: grades
// are looked up in tables and a diameter may be a pair such as 6/8. Checked therefore judges them
// itself, after the checks that run over the whole table.
constexpr InputField<CrackInputs> kFields[] = {
    {u"M", &CrackInputs::M, u"弯矩M值", FieldCheck::NonNegative, u"Mk", u"KN-m", u"弯矩",
     u"弯矩M（KN-m）：", Column(240, 270)},
    {u"B", &CrackInputs::B, u"板的厚度", FieldCheck::NonNegative, u"h", u"mm", u"板的厚度",
     u"板的厚度（mm）：", Column(600, 270)},
    {u"C", &CrackInputs::C, u"保护层厚度", FieldCheck::NonNegative, u"C", u"mm", u"保护层厚度",
     u"保护层厚度（mm）：", Column(960, 270)},
    {u"Com_Con", &CrackInputs::Com_Con, u"混凝土等级", FieldCheck::None, u"", u"", u"混凝土等级",
     u"混凝土等级：", Column(1320, 300), ConcreteGrades},
    {u"Com_rein", &CrackInputs::Com_rein, u"钢筋强度等级", FieldCheck::None, u"", u"",
     u"钢筋强度等级", u"钢筋强度等级：", Column(1680, 300), ReinforcementGrades},
    {u"D_steel", &CrackInputs::D_steel, u"钢筋直径", FieldCheck::None, u"d", u"mm", u"钢筋直径",
     u"钢筋直径（mm）：", Column(2040, 300), BarDiameters},
    {u"Distance", &CrackInputs::Distance, u"钢筋间距", FieldCheck::None, u"s", u"mm", u"钢筋间距",
     u"钢筋间距（mm）：", Column(2400, 300), BarSpacings},
};

// Inputs that are numbers but leave the check without a meaning, and bar texts that are not in
// their table.
constexpr char16_t kZeroMoment[] = u"弯矩M值不能为零,请检查输入是否有误！";
// EffectiveDepth takes 20 mm off a slab of up to 100 mm, so a thickness of 20 or less ends here.
constexpr char16_t kThinSlab[] = u"板的厚度过小,有效高度h0应大于零,请检查输入是否有误！";
constexpr char16_t kUnknownBars[] = u"钢筋直径应为数字或列表中的直径组合,请检查输入是否有误！";
// Told apart from kUnknownBars so that a diameter too large to be held is not reported as a text
// that is no number.
constexpr char16_t kBarTooLarge[] = u"钢筋直径过大,请检查输入是否有误！";
constexpr char16_t kBarNotPositive[] = u"钢筋直径应大于零,请检查输入是否有误！";
constexpr char16_t kSpacingNotPositive[] = u"钢筋间距应大于零,请检查输入是否有误！";

constexpr char16_t kWidthSatisfied[] = u"裂缝宽度满足要求！";
// The 0.2 in this text is written out; it has to change together with kCrackWidthLimit.
constexpr char16_t kWidthExceeded[] = u"Wmax大于0.2，裂缝宽度不满足要求！";

// The inputs as the checks leave them: every number meaningful, every material found.
struct CheckedInputs
{
    CrackSection section;
    CrackMaterials materials;
    // Above zero once Checked has returned it, which keeps σsk, a divisor in the formula for ψ,
    // from being zero through the moment.
    double mk;
};

// `field` is the name of a row in kFields, such as D_steel, not its label.
Message Refusal(const char16_t *field, const char16_t *text)
{
    return InputError(QString::fromUtf16(field), QString::fromUtf16(text));
}

// The first refusal in the order of the checks, or the checked inputs.
std::variant<Message, CheckedInputs> Checked(const CrackInputs &in)
{
    // Has to come first: the dereferenced ParseNumber results for M, B and C below rely on these
    // texts having been accepted as numbers.
    if (std::optional<Message> error = FirstNonNumber(CrackFields(), in))
        return *error;
    if (std::optional<Message> error = FirstNegative(CrackFields(), in))
        return *error;
    CheckedInputs c{};
    c.mk = *ParseNumber(in.M);
    c.section = {*ParseNumber(in.B), *ParseNumber(in.C)};
    if (c.mk == 0)
        return Refusal(u"M", kZeroMoment);
    // Tests h0 rather than h, as h0 is a divisor in σsk: h = 20 gives 0 and is refused, h = 21
    // gives 1 and passes.
    if (EffectiveDepth(c.section.h) <= 0)
        return Refusal(u"B", kThinSlab);
    const std::optional<float> ftk = ConcreteTensileStrength(in.Com_Con);
    if (!ftk)
        return UnknownConcreteGrade();
    c.materials.ftk = *ftk;
    const std::optional<Reinforcement> steel = ReinforcementOf(in.Com_rein);
    if (!steel)
        return UnknownReinforcementGrade();
    c.materials.steel = *steel;
    // The pair table is asked before the number is used, so a listed pair wins and its text need
    // not parse. From here on, either `pair` is set or `diameter` holds a value.
    const BarPair *pair = FindBarPair(in.D_steel);
    const std::optional<double> diameter = ParseNumber(in.D_steel);
    if (!pair && !diameter)
        return Refusal(u"D_steel", IsNumberTooLarge(in.D_steel) ? kBarTooLarge : kUnknownBars);
    if (!pair && *diameter <= 0)
        return Refusal(u"D_steel", kBarNotPositive);
    // Distance has no check in the table, so text that is not a number is caught here, with the
    // message the numeric fields use.
    const std::optional<double> spacing = ParseNumber(in.Distance);
    if (!spacing)
        return NotANumber(FieldOf(CrackFields(), &CrackInputs::Distance), in);
    if (*spacing <= 0)
        return Refusal(u"Distance", kSpacingNotPositive);
    // The bars need the grade's nu, so the steel must be found before they are arranged.
    const float nu = c.materials.steel.nu;
    c.materials.bars = pair ? PairBars(*pair, *spacing, nu) : SingleBars(*diameter, *spacing, nu);
    return c;
}

// Display and report differ only in their labels: the report spells subscripts as tokens.
struct Labels
{
    // The initialisers below are positional and the members after this one share a type:
    // reordering them here without reordering both tables would swap labels with no error from the
    // compiler.
    TextKind kind;
    const char16_t *moment;
    const char16_t *stress;
    const char16_t *ate;
    const char16_t *deq;
    const char16_t *rho;
    const char16_t *rhoTaken;
    const char16_t *sigma;
    const char16_t *psi;
    const char16_t *wmax;
};

constexpr Labels kDisplayLabels{
    TextKind::Box,
    u"Mk=",
    u"N/mm2",
    u"Ate=0.5bh",
    u"deq=",
    u"ρte＝As/Ate=",
    u"    取Pte=",
    u"σsk＝Mk/(0.87×h0×As)=",
    u"ψ＝1.1－0.65ftk/ρte×σsk= ",
    u"Wmax=2.1×σsk(1.9C+0.08deq/ρte)/Es=",
};

// A D stands before a subscript and a U before a superscript, so Ate becomes ADte and N/mm2
// becomes N/mmU2. Each entry must otherwise say the same as its counterpart in kDisplayLabels.
constexpr Labels kReportLabels{
    TextKind::Report,
    u"MDk=",
    u"N/mmU2",
    u"ADte=0.5bh",
    u"dDeq=",
    u"ρDte＝As/ADte=",
    u"    取PDte=",
    u"σDsk＝MDk/(0.87×h0×As)=",
    u"ψ＝1.1－0.65fDtk/ρDte×σDsk= ",
    u"Wmax=2.1×σDsk(1.9C+0.08dDeq/ρDte)/Es=",
};

// Writes one sequence of lines for both kinds of text, so box and report cannot differ in their
// numbers. Inputs appear as typed, while derived values come from `c`; `in` must therefore be the
// inputs that `c` was computed from. ρte and ψ are shown twice, as calculated and then as taken
// after their bounds.
TextLines CrackText(const CrackInputs &in, const CrackWidthCheck &c, const Labels &labels)
{
    const CrackMaterials &m = c.materials;
    TextLines text(labels.kind);
    text.line(u"☆裂缝宽度验算计算结果☆")
        .line(u"板的混凝土等级：", in.Com_Con)
        .line(TensionReinforcementText(in))
        .line(labels.moment, in.M, u"KN-m，", u"混凝土保护层厚度：C=", in.C, u"mm", u"；",
              u"板厚：", in.B, u"mm")
        .line(u"ftk=", FormatGeneral(m.ftk), labels.stress, u"；", u"Es=",
              FormatGeneral(m.steel.Es), labels.stress, u"；", u"h0=", FormatGeneral(c.h0), u"mm")
        .line(labels.ate, u"；", labels.deq, FormatFixed(m.bars.deq, 3), u"mm")
        .line(labels.rho, FormatGeneral(m.bars.As), u"/", FormatGeneral(c.ate), u"=",
              FormatFixed(c.ratio, 3), labels.rhoTaken, FormatFixed(c.rho, 3))
        .line(labels.sigma, FormatFixed(c.sigma, 3))
        .line(labels.psi, FormatFixed(c.psiRaw, 3), u"   取ψ=", FormatFixed(c.psi, 3))
        .line(labels.wmax, FormatFixed(c.wmax, 5), u"mm")
        .line(CrackWidthVerdict(c.wmax))
        .line();
    return text;
}

} // namespace

InputFields<CrackInputs> CrackFields()
{
    return kFields;
}

// Uses the texts as typed, so a pair stays a pair: 6/8 at 100 reads 直径6/8mm，间距100mm.
QString TensionReinforcementText(const CrackInputs &in)
{
    const std::optional<Reinforcement> steel = ReinforcementOf(in.Com_rein);
    QString text = QStringLiteral("受拉区主筋为");
    if (steel)
        text += QStringView(steel->words);
    text += u"直径";
    text += in.D_steel;
    text += u"mm";
    text += u"，间距";
    text += in.Distance;
    text += u"mm";
    return text;
}

// A width equal to the limit satisfies it. The comparison is the one that sets `satisfied` in
// CheckCrackWidth; the two must stay alike, or the text would contradict the result.
QString CrackWidthVerdict(float wmax)
{
    return QString::fromUtf16(wmax <= kCrackWidthLimit ? kWidthSatisfied : kWidthExceeded);
}

Computed<CrackWidthCheck> ComputeCrackWidth(const CrackInputs &in)
{
    const std::variant<Message, CheckedInputs> checked = Checked(in);
    if (const Message *refusal = std::get_if<Message>(&checked))
        return Computed<CrackWidthCheck>::Refused(*refusal);
    const CheckedInputs &c = std::get<CheckedInputs>(checked);
    // Input checks cannot foresee an overflow inside the formulas, so finiteness is tested on the
    // finished result, before a text is made from it.
    return RefusedUnlessFinite(CheckCrackWidth(c.section, c.materials, c.mk), CrackFields(), in);
}

// CrackText runs once for each set of labels, on the same check; nothing is calculated again here.
CalcOutcome RenderCrackWidth(const CrackInputs &in, const CrackWidthCheck &check)
{
    return {{},
            ResultBox(CrackText(in, check, kDisplayLabels).text()),
            CrackText(in, check, kReportLabels).lines()};
}

CalcOutcome CalcCrackWidth(const CrackInputs &in)
{
    // The same `in` goes to both steps, which keeps the typed values in the text matched to the
    // computed ones.
    return Rendered(ComputeCrackWidth(in),
                    [&](const CrackWidthCheck &check) { return RenderCrackWidth(in, check); });
}
