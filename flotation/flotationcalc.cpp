// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flotation/flotationcalc.h"

#include "kernel/numberformat.h"
#include "kernel/textlines.h"

#include <optional>

namespace {

// The boxes stand in one column, 1335 × 375 at left 1680.
constexpr QRect Column(int top)
{
    // QRect takes left, top, width and height. The tops used below step by 480 from 360 to 3240,
    // which leaves 105 between one box and the next.
    return {1680, top, 1335, 375};
}

// The fields in the window's order, which is also the order of the checks.
constexpr InputField<FlotationInputs> kFields[] = {
    {u"Areas", &FlotationInputs::Areas, u"底板面积", FieldCheck::NonNegative, u"A", u"m2",
     u"底板面积", u"底板面积A(m2)：", Column(360)},
    {u"Gb1", &FlotationInputs::Gb1, u"底板重", FieldCheck::NonNegative, u"G1", u"KN", u"底板重",
     u"底板重G1(KN)：", Column(840)},
    {u"GB2", &FlotationInputs::GB2, u"顶板重", FieldCheck::NonNegative, u"G2", u"KN", u"顶板重",
     u"顶板重G2(KN)：", Column(1320)},
    {u"Gb3", &FlotationInputs::Gb3, u"壁板重", FieldCheck::NonNegative, u"G3", u"KN", u"壁板重",
     u"壁板重G3(KN)：", Column(1800)},
    {u"Gb4", &FlotationInputs::Gb4, u"设备总重", FieldCheck::NonNegative, u"G4", u"KN", u"设备总重",
     u"设备总重G4(KN)：", Column(2280)},
    {u"Gb5", &FlotationInputs::Gb5, u"其余杂项总重", FieldCheck::NonNegative, u"G5", u"KN",
     u"其余杂项", u"其余杂项G5(KN)：", Column(2760)},
    // Too long for one line beside its box: two lines.
    {u"H", &FlotationInputs::H, u"水位距底板底面高度", FieldCheck::NonNegative, u"H", u"m",
     u"水位距底板底面高度", u"水位距底板底面高度(m)：", Column(3240), nullptr, 1560},
};

// A zero area or height leaves no buoyancy to compare with.
constexpr char16_t kZeroArea[] = u"底板面积不能为零,请检查输入是否有误！";
constexpr char16_t kZeroHeight[] = u"水位距底板底面高度不能为零,请检查输入是否有误！";

// Single precision like Kf: 5250/5000 rounds to this same float and counts as equal, while a
// double 1.05 would put it below. ComparisonText spells the limit out again and must change with
// it.
constexpr float kLimit = 1.05f;
constexpr char16_t kSafe[] = u"∨∨∨∨抗浮安全系数满足抗浮要求！";
constexpr char16_t kUnsafe[] = u"××××抗浮安全系数不满足抗浮要求！";

// Takes only text that ParseNumber accepts, because the result is dereferenced untested;
// ComputeFlotation calls it after FirstNonNumber has passed the fields. A value too small for a
// float, such as 1e-50, comes out as 0.
float Single(const QString &text)
{
    return float(*ParseNumber(text));
}

// Display and report differ only in their labels: the report spells the units and γw with
// tokens.
struct Labels
{
    TextKind kind;
    const char16_t *area;
    const char16_t *water;
    const char16_t *buoyancy;
};

constexpr Labels kDisplayLabels{TextKind::Box, u"m2", u"水的重度γw=10KN/m3", u"浮力：F=A×H×γw＝"};
constexpr Labels kReportLabels{TextKind::Report, u"mU2", u"水的重度γDw=10KN/mU3",
                               u"浮力：F=A×H×γDw＝"};

// Works from the stored comparison, not from the decimals shown: a Kf of 1.0499 is printed as
// 1.050 and followed by <1.05.
const char16_t *ComparisonText(FactorAgainstLimit comparison)
{
    switch (comparison) {
    case FactorAgainstLimit::Below:
        return u"<1.05";
    case FactorAgainstLimit::Equal:
        return u"=1.05";
    case FactorAgainstLimit::Above:
        break;
    }
    return u">1.05";
}

// The sum of the weights repeats the typed texts of in, while the other lines format the
// single-precision numbers of f, so both must belong to the same run.
TextLines FlotationText(const FlotationInputs &in, const FlotationCheck &f, const Labels &labels)
{
    // Formatted once because both figures stand in two lines, which then agree.
    const QString weight = FormatGeneral(f.weight);
    const QString buoyancy = FormatGeneral(f.F);
    TextLines text(labels.kind);
    text.line(u"☆抗浮验算计算结果☆")
        .line(u"底板面积A＝", FormatGeneral(f.A), labels.area, u"；", u"地下水位距底板地面的距离H=",
              FormatGeneral(f.H), u"m")
        .line(u"底板重G1=", FormatGeneral(f.G1), u"KN；", u"顶板重G2=", FormatGeneral(f.G2),
              u"KN；", u"壁板重G3=", FormatGeneral(f.G3), u"KN；", u"设备总重G4=",
              FormatGeneral(f.G4), u"KN；", u"其余杂项G5=", FormatGeneral(f.G5), u"KN；")
        .line(labels.water)
        .line(labels.buoyancy, FormatGeneral(f.A), u"×", FormatGeneral(f.H), u"×", u"10=", buoyancy,
              u"KN")
        .line(u"抗浮力：∑G＝G1+G2+G3+G4+G5=", in.Gb1, u"+", in.GB2, u"+", in.Gb3, u"+", in.Gb4,
              u"+", in.Gb5, u"=", weight, u"KN")
        .line(u"抗浮安全系数：Kf= ∑G/F=", weight, u"/", buoyancy, u"=", FormatFixed(f.Kf, 3),
              ComparisonText(f.comparison))
        .line(f.satisfied() ? kSafe : kUnsafe)
        .line();
    return text;
}

} // namespace

// A new input needs a row in this table too: the checks and the form's fields come from it, and a
// member without a row would reach Single unchecked.
InputFields<FlotationInputs> FlotationFields()
{
    return kFields;
}

Computed<FlotationCheck> ComputeFlotation(const FlotationInputs &in)
{
    if (std::optional<Message> error = FirstNonNumber(FlotationFields(), in))
        return Computed<FlotationCheck>::Refused(*error);
    if (std::optional<Message> error = FirstNegative(FlotationFields(), in))
        return Computed<FlotationCheck>::Refused(*error);
    FlotationCheck f{};
    f.A = Single(in.Areas);
    f.H = Single(in.H);
    // Tested on the converted value, so an area that narrows to 0 is caught as well; it would make
    // F zero and Kf a division by zero.
    if (f.A == 0)
        return Computed<FlotationCheck>::Refused(
            InputError(QStringLiteral("Areas"), QString::fromUtf16(kZeroArea)));
    if (f.H == 0)
        return Computed<FlotationCheck>::Refused(
            InputError(QStringLiteral("H"), QString::fromUtf16(kZeroHeight)));
    f.G1 = Single(in.Gb1);
    f.G2 = Single(in.GB2);
    f.G3 = Single(in.Gb3);
    f.G4 = Single(in.Gb4);
    f.G5 = Single(in.Gb5);
    // The defaults give 5 × 100 × 10 = 5000 kN against a weight of 8500 kN, so Kf = 1.7. The 10 is
    // γw, written out again in the labels and the buoyancy line.
    f.F = (f.H * f.A) * 10.0f;
    f.weight = f.G1 + f.G2 + f.G3 + f.G4 + f.G5;
    f.Kf = f.weight / f.F;
    // Kf is compared unrounded, though it is shown with three decimals.
    f.comparison = f.Kf > kLimit    ? FactorAgainstLimit::Above
                   : f.Kf == kLimit ? FactorAgainstLimit::Equal
                                    : FactorAgainstLimit::Below;
    // Comes last because it needs the finished numbers: an area and a height of 1e-30 pass the
    // zero tests, yet their product is 0 in single precision and Kf is not finite.
    return RefusedUnlessFinite(f, FlotationFields(), in);
}

CalcOutcome RenderFlotation(const FlotationInputs &in, const FlotationCheck &check)
{
    return {{},
            ResultBox(FlotationText(in, check, kDisplayLabels).text(), MessageIcon::Question),
            FlotationText(in, check, kReportLabels).lines()};
}

CalcOutcome CalcFlotation(const FlotationInputs &in)
{
    // The lambda brings in along because a FlotationCheck holds the numbers but not the typed
    // texts.
    return Rendered(ComputeFlotation(in),
                    [&](const FlotationCheck &check) { return RenderFlotation(in, check); });
}
