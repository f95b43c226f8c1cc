#include "crack/crackcalc.h"

#include "kernel/numberformat.h"
#include "kernel/textlines.h"

#include <cmath>
#include <variant>

namespace {

constexpr InputField<CrackInputs> kFields[] = {
    {u"M", u"Mk", u"KN-m", u"弯矩", &CrackInputs::M},
    {u"B", u"h", u"mm", u"板的厚度", &CrackInputs::B},
    {u"C", u"C", u"mm", u"保护层厚度", &CrackInputs::C},
    {u"Com_Con", u"", u"", u"混凝土等级", &CrackInputs::Com_Con},
    {u"Com_rein", u"", u"", u"钢筋强度等级", &CrackInputs::Com_rein},
    {u"D_steel", u"d", u"mm", u"钢筋直径", &CrackInputs::D_steel},
    {u"Distance", u"s", u"mm", u"钢筋间距", &CrackInputs::Distance},
};

constexpr NumberCheck<CrackInputs> kNumberChecks[] = {
    {&CrackInputs::M, u"M", u"弯矩M值应为数字,请检查输入是否有误！"},
    {&CrackInputs::B, u"B", u"板的厚度应为数字,请检查输入是否有误！"},
    {&CrackInputs::C, u"C", u"保护层厚度应为数字,请检查输入是否有误！"},
};

// Inputs that are numbers but leave the check without a meaning, and bar texts that are not in
// their table.
constexpr char16_t kZeroMoment[] = u"弯矩M值不能为零,请检查输入是否有误！";
constexpr char16_t kThinSlab[] = u"板的厚度过小,有效高度h0应大于零,请检查输入是否有误！";
constexpr char16_t kUnknownBars[] = u"钢筋直径应为数字或列表中的直径组合,请检查输入是否有误！";
constexpr char16_t kBarNotPositive[] = u"钢筋直径应大于零,请检查输入是否有误！";
constexpr char16_t kSpacingNotNumber[] = u"钢筋间距应为数字,请检查输入是否有误！";
constexpr char16_t kSpacingNotPositive[] = u"钢筋间距应大于零,请检查输入是否有误！";

constexpr char16_t kWidthSatisfied[] = u"裂缝宽度满足要求！";
constexpr char16_t kWidthExceeded[] = u"Wmax大于0.2，裂缝宽度不满足要求！";

// The section as the checks leave it: every number meaningful, every material found.
struct Section
{
    double mk;    // kN·m
    double h;     // mm
    double cover; // mm
    float h0;     // mm
    float ftk;
    Reinforcement steel;
    BarArrangement bars;
};

Message Refusal(const char16_t *field, const char16_t *text)
{
    return InputError(QString::fromUtf16(field), QString::fromUtf16(text));
}

// The effective depth: the distance from the compressed face to the bar centre line grows in
// steps with the thickness.
float EffectiveDepth(double h)
{
    const double deduction = h <= 100 ? 20 : h <= 800 ? 25 : h <= 1500 ? 45 : 50;
    return float(h - deduction);
}

// The first refusal in the order of the checks, or the checked section.
std::variant<Message, Section> CheckedSection(const CrackInputs &in)
{
    if (std::optional<Message> error = FirstNonNumber<CrackInputs>(kNumberChecks, in))
        return *error;
    Section s{};
    s.mk = *ParseNumber(in.M);
    s.h = *ParseNumber(in.B);
    s.cover = *ParseNumber(in.C);
    if (s.mk == 0)
        return Refusal(u"M", kZeroMoment);
    s.h0 = EffectiveDepth(s.h);
    if (s.h0 <= 0)
        return Refusal(u"B", kThinSlab);
    const std::optional<float> ftk = ConcreteTensileStrength(in.Com_Con);
    if (!ftk)
        return UnknownConcreteGrade();
    s.ftk = *ftk;
    const std::optional<Reinforcement> steel = ReinforcementOf(in.Com_rein);
    if (!steel)
        return UnknownReinforcementGrade();
    s.steel = *steel;
    const BarPair *pair = FindBarPair(in.D_steel);
    const std::optional<double> diameter = ParseNumber(in.D_steel);
    if (!pair && !diameter)
        return Refusal(u"D_steel", kUnknownBars);
    if (!pair && *diameter <= 0)
        return Refusal(u"D_steel", kBarNotPositive);
    const std::optional<double> spacing = ParseNumber(in.Distance);
    if (!spacing)
        return Refusal(u"Distance", kSpacingNotNumber);
    if (*spacing <= 0)
        return Refusal(u"Distance", kSpacingNotPositive);
    s.bars =
        pair ? PairBars(*pair, *spacing, s.steel.nu) : SingleBars(*diameter, *spacing, s.steel.nu);
    return s;
}

struct Widths
{
    double ate;   // mm², 0.5·b·h with b = 1000 mm
    double ratio; // As / Ate, before the lower bound of ρte
    float rho;    // ρte
    float sigma;  // σsk, N/mm²
    float psiRaw; // ψ before its bounds
    float psi;    // ψ
    float wmax;   // mm
};

// Each quantity is held in single precision; the products before it are formed in double.
Widths ComputeWidths(const Section &s)
{
    Widths w{};
    w.ate = 500 * s.h;
    w.ratio = double(s.bars.As) / w.ate;
    w.rho = float(w.ratio) < 0.01 ? 0.01f : float(w.ratio);
    w.sigma = float(s.mk * 1000000 / (double(s.h0) * 0.87 * double(s.bars.As)));
    w.psiRaw = float(1.1 - 0.65 * double(s.ftk) / (double(w.rho) * double(w.sigma)));
    w.psi = w.psiRaw < 0.2 ? 0.2f : w.psiRaw > 1 ? 1.0f : w.psiRaw;
    w.wmax = float((1.9 * s.cover + 0.08 * double(s.bars.deq) / double(w.rho)) *
                   (2.1 * double(w.psi) * double(w.sigma)) / double(s.steel.Es));
    return w;
}

// Display and report differ only in their labels: the report spells subscripts as tokens.
struct Labels
{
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

constexpr Labels kReportLabels{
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

QString CrackText(const CrackInputs &in, const Section &s, const Widths &w, const Labels &labels)
{
    TextLines text;
    text.line(u"☆裂缝宽度验算计算结果☆")
        .line(u"板的混凝土等级：", in.Com_Con)
        .line(TensionReinforcementText(in))
        .line(labels.moment, in.M, u"KN-m，", u"混凝土保护层厚度：C=", in.C, u"mm", u"；",
              u"板厚：", in.B, u"mm")
        .line(u"ftk=", FormatGeneral(s.ftk), labels.stress, u"；", u"Es=",
              FormatGeneral(s.steel.Es), labels.stress, u"；", u"h0=", FormatGeneral(s.h0), u"mm")
        .line(labels.ate, u"；", labels.deq, FormatFixed(s.bars.deq, 3), u"mm")
        .line(labels.rho, FormatGeneral(s.bars.As), u"/", FormatGeneral(w.ate), u"=",
              FormatFixed(w.ratio, 3), labels.rhoTaken, FormatFixed(w.rho, 3))
        .line(labels.sigma, FormatFixed(w.sigma, 3))
        .line(labels.psi, FormatFixed(w.psiRaw, 3), u"   取ψ=", FormatFixed(w.psi, 3))
        .line(labels.wmax, FormatFixed(w.wmax, 5), u"mm")
        .line(CrackWidthVerdict(w.wmax))
        .line();
    return text.text();
}

} // namespace

InputFields<CrackInputs> CrackFields()
{
    return kFields;
}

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

QString CrackWidthVerdict(float wmax)
{
    return QString::fromUtf16(wmax <= 0.2f ? kWidthSatisfied : kWidthExceeded);
}

CalcOutcome CalcCrackWidth(const CrackInputs &in)
{
    const std::variant<Message, Section> checked = CheckedSection(in);
    if (const Message *refusal = std::get_if<Message>(&checked))
        return CalcOutcome::Refused(*refusal);
    const Section &s = std::get<Section>(checked);
    const Widths w = ComputeWidths(s);
    if (!AllFinite({s.h0, w.ate, s.bars.As, s.bars.deq, w.ratio, w.sigma, w.psiRaw, w.wmax}))
        return CalcOutcome::Refused(OverflowError(LargestField(CrackFields(), in)));
    return {
        {}, ResultBox(CrackText(in, s, w, kDisplayLabels)), CrackText(in, s, w, kReportLabels), {}};
}
