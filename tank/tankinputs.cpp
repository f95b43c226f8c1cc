// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankinputs.h"

#include "design/designbars.h"
#include "materials/grades.h"
#include "tank/tankform.h"

using namespace Qt::StringLiterals;

namespace {

// The choices offered for the top; each must be a number that TopOf accepts.
QStringList TopChoices()
{
    return {u"0"_s, u"1"_s, u"2"_s};
}

using Check = FieldCheck;

// In the order of the checks; the window shows them in three columns (tank/tankform.h).
constexpr InputField<TankInputs> kFields[] = {
    {u"L", &TankInputs::L, u"池内净长", Check::NonNegative, u"L", u"m", u"池内净长",
     u"池内净长L(m)：", TankBox(0, 0)},
    {u"B", &TankInputs::B, u"池内净宽", Check::NonNegative, u"B", u"m", u"池内净宽",
     u"池内净宽B(m)：", TankBox(0, 1)},
    {u"H", &TankInputs::H, u"池内净高", Check::NonNegative, u"H", u"m",
     u"池内净高（底板顶至顶板底，敞口时至壁板顶）", u"池内净高H(m)：", TankBox(0, 2)},
    {u"tw", &TankInputs::tw, u"壁板厚度", Check::NonNegative, u"tw", u"mm", u"壁板厚度",
     u"壁板厚度tw(mm)：", TankBox(0, 3)},
    {u"tb", &TankInputs::tb, u"底板厚度", Check::NonNegative, u"tb", u"mm", u"底板厚度",
     u"底板厚度tb(mm)：", TankBox(0, 4)},
    {u"tc", &TankInputs::tc, u"顶板厚度", Check::NonNegative, u"tc", u"mm", u"顶板厚度",
     u"顶板厚度tc(mm)：", TankBox(0, 5)},
    {u"c", &TankInputs::c, u"底板外挑长度", Check::NonNegative, u"c", u"m",
     u"底板外挑长度（壁板外侧以外）", u"底板外挑长度c(m)：", TankBox(0, 6)},
    {u"top", &TankInputs::top, u"顶部", Check::NonNegative, u"", u"",
     u"顶部：0 敞口，1 顶板简支，2 顶板固接", u"顶部(0敞口,1简支,2固接)：", TankBox(0, 7),
     TopChoices, kTankWrappedCaption},
    {u"hs", &TankInputs::hs, u"顶板覆土厚度", Check::NonNegative, u"hs", u"m", u"顶板覆土厚度",
     u"顶板覆土厚度hs(m)：", TankBox(0, 8)},
    {u"dw", &TankInputs::dw, u"地下水位埋深", Check::NonNegative, u"dw", u"m",
     u"地下水位埋深（地面以下）", u"地下水位埋深dw(m)：", TankBox(0, 9)},
    {u"Hw", &TankInputs::Hw, u"设计水深", Check::NonNegative, u"Hw", u"m", u"设计水深",
     u"设计水深Hw(m)：", TankBox(1, 0)},
    {u"JD", &TankInputs::JD, u"土的内摩擦角", Check::Number, u"φ", u"°", u"内摩擦角",
     u"内摩擦角φ(°)：", TankBox(1, 1)},
    {u"ZD", &TankInputs::ZD, u"土的重度", Check::NonNegative, u"γ", u"KN/m3", u"土的重度",
     u"土的重度γ(KN/m3)：", TankBox(1, 2)},
    {u"ZD1", &TankInputs::ZD1, u"土的饱和重度", Check::NonNegative, u"γ'", u"KN/m3",
     u"土的饱和重度", u"饱和重度γ'(KN/m3)：", TankBox(1, 3)},
    {u"Q", &TankInputs::Q, u"地面活荷载", Check::NonNegative, u"q", u"KN/m2", u"地面活荷载",
     u"地面活荷载q(KN/m2)：", TankBox(1, 4)},
    {u"G4", &TankInputs::G4, u"设备总重", Check::NonNegative, u"G4", u"KN", u"设备总重",
     u"设备总重G4(KN)：", TankBox(1, 5)},
    {u"fak", &TankInputs::fak, u"地基承载力特征值", Check::NonNegative, u"fak", u"KPa",
     u"地基承载力特征值", u"承载力特征值fak(KPa)：", TankBox(1, 6)},
    {u"etab", &TankInputs::etab, u"宽度修正系数ηb", Check::NonNegative, u"ηb", u"",
     u"承载力的宽度修正系数", u"宽度修正系数ηb：", TankBox(1, 7)},
    {u"etad", &TankInputs::etad, u"深度修正系数ηd", Check::NonNegative, u"ηd", u"",
     u"承载力的深度修正系数", u"深度修正系数ηd：", TankBox(1, 8)},
    {u"Com_Con", &TankInputs::Com_Con, u"混凝土等级", Check::None, u"", u"", u"混凝土等级",
     u"混凝土等级：", TankBox(2, 0), ConcreteGrades},
    {u"Com_rein", &TankInputs::Com_rein, u"钢筋等级", Check::None, u"", u"", u"钢筋等级",
     u"钢筋等级：", TankBox(2, 1), ReinforcementGrades},
    {u"cw", &TankInputs::cw, u"壁板保护层", Check::NonNegative, u"cw", u"mm", u"壁板保护层厚度",
     u"壁板保护层cw(mm)：", TankBox(2, 2)},
    {u"cb", &TankInputs::cb, u"底板及顶板保护层", Check::NonNegative, u"cb", u"mm",
     u"底板及顶板保护层厚度", u"板保护层cb(mm)：", TankBox(2, 3)},
    {u"wlim", &TankInputs::wlim, u"裂缝宽度限值", Check::NonNegative, u"wlim", u"mm",
     u"裂缝宽度限值", u"裂缝宽度限值wlim(mm)：", TankBox(2, 4)},
    {u"gG", &TankInputs::gG, u"自重分项系数", Check::NonNegative, u"γG", u"", u"自重分项系数",
     u"自重分项系数γG：", TankBox(2, 5)},
    {u"gE", &TankInputs::gE, u"土压力及水压力分项系数", Check::NonNegative, u"γE", u"",
     u"土压力、地下水压力及池内水压力的分项系数", u"土、水压力分项系数γE：", TankBox(2, 6)},
    {u"gQ", &TankInputs::gQ, u"活荷载分项系数", Check::NonNegative, u"γQ", u"",
     u"地面活荷载分项系数", u"活荷载分项系数γQ：", TankBox(2, 7)},
    {u"psiQ", &TankInputs::psiQ, u"活荷载准永久值系数", Check::NonNegative, u"ψq", u"",
     u"地面活荷载准永久值系数", u"准永久值系数ψq：", TankBox(2, 8)},
};

// A size, load factor or limit of zero leaves nothing to calculate.
constexpr QString TankInputs::*kNotZero[] = {
    &TankInputs::L,  &TankInputs::B,  &TankInputs::H,  &TankInputs::tw, &TankInputs::tb,
    &TankInputs::tc, &TankInputs::gG, &TankInputs::gE, &TankInputs::gQ, &TankInputs::wlim,
};

constexpr char16_t kTopChoice[] = u"顶部应为0、1或2,请检查输入是否有误！";
// Follows the field's label to make the sentence, so it has no subject of its own.
constexpr char16_t kNotPositive[] = u"应大于零,请检查输入是否有误！";
// At 90° and beyond the earth-pressure coefficient tan²(45° − φ/2) no longer falls with φ.
constexpr char16_t kFrictionAngleRange[] = u"内摩擦角应在0°至90°之间,请检查输入是否有误！";
constexpr char16_t kSoilOnOpenTop[] = u"敞口水池顶部不能覆土,请检查输入是否有误！";
constexpr char16_t kWaterTooDeep[] = u"设计水深不能大于池内净高,请检查输入是否有误！";

// Every bar of the design must leave an effective depth h0 = h − c − d/2 above zero.
constexpr double kHalfLargestBar = kLargestDesignDiameter / 2.0;

// A thickness with the concrete cover to be taken from it, and the message when too little is left
// for the steel.
struct Thickness
{
    QString TankInputs::*thickness;
    QString TankInputs::*cover;
    const char16_t *message;
};

// The bottom slab and the tank's cover share one concrete cover, cb; the walls have their own, cw.
constexpr Thickness kThicknesses[] = {
    {&TankInputs::tw, &TankInputs::cw, u"壁板厚度过小,请检查输入是否有误！"},
    {&TankInputs::tb, &TankInputs::cb, u"底板厚度过小,请检查输入是否有误！"},
    {&TankInputs::tc, &TankInputs::cb, u"顶板厚度过小,请检查输入是否有误！"},
};

// Dereferences the parsed value without a test, so it may be called only after FirstNonNumber has
// passed, and never for the two grades, which are texts without a number check.
double Number(const TankInputs &in, QString TankInputs::*text)
{
    return *ParseNumber(in.*text);
}

// Ties the message to its box by looking up the field's name in the table, so that a renamed field
// needs no change here.
Message Refusal(QString TankInputs::*text, const QString &message)
{
    return InputError(QString::fromUtf16(FieldOf(TankFields(), text).name), message);
}

// Compares before converting, because the conversion to int cuts off decimals: 1.5 would otherwise
// pass as 1, the simply supported cover.
std::optional<TankTop> TopOf(double number)
{
    if (number == 0 || number == 1 || number == 2)
        return TankTop(int(number));
    return std::nullopt;
}

// The checks after the numbers, their signs and the top: what the values must be.
std::optional<Message> CheckValues(const TankInputs &in, const TankNumbers &n)
{
    for (QString TankInputs::*text : kNotZero) {
        // An open tank has no cover slab and DeriveTank takes its thickness as 0, so a zero tc is
        // accepted there.
        if (text == &TankInputs::tc && !n.covered())
            continue;
        // Negative values were refused earlier, so zero is the only value left to catch.
        if (Number(in, text) == 0) {
            const InputField<TankInputs> &field = FieldOf(TankFields(), text);
            // Names the quantity in the message: L = 0 gives 池内净长应大于零 and the request to check the
            // input.
            return Refusal(text,
                           QString::fromUtf16(field.label) + QString::fromUtf16(kNotPositive));
        }
    }
    // The angle's field is checked only for being a number, so a negative one gets as far as this:
    // −5 and 90 are refused, 0 and 89.9 pass. Written as a negation, the test would refuse a NaN
    // too.
    if (!(n.phi >= 0 && n.phi < 90))
        return Refusal(&TankInputs::JD, QString::fromUtf16(kFrictionAngleRange));
    // Without a cover there is nothing for the soil to lie on, and the walls' top is taken at
    // ground level (d0 = 0).
    if (!n.covered() && n.hs > 0)
        return Refusal(&TankInputs::hs, QString::fromUtf16(kSoilOnOpenTop));
    // Water up to the brim, Hw equal to H, is allowed.
    if (n.Hw > n.H)
        return Refusal(&TankInputs::Hw, QString::fromUtf16(kWaterTooDeep));
    // Only the existence of the grades is tested and the values are dropped; the design later
    // looks up the materials by the same texts and dereferences them untested.
    if (!ConcreteTensileStrength(in.Com_Con))
        return UnknownConcreteGrade();
    if (!ReinforcementOf(in.Com_rein))
        return UnknownReinforcementGrade();
    // Runs after the checks for zero, so a thickness of 0 is reported as not positive and not as
    // too thin.
    for (const Thickness &t : kThicknesses) {
        // The thickness of a cover that is not there cannot be too small.
        if (t.thickness == &TankInputs::tc && !n.covered())
            continue;
        // All three are in mm. A wall of 250 with a cover of 35 leaves 215, which must exceed half
        // the largest bar; an effective depth of exactly zero is refused as well.
        if (Number(in, t.thickness) - Number(in, t.cover) - kHalfLargestBar <= 0)
            return Refusal(t.thickness, QString::fromUtf16(t.message));
    }
    return std::nullopt;
}

} // namespace

// The one table behind the checks, the messages, the window's boxes and the reading of inputs; its
// order decides which faulty box is reported first.
InputFields<TankInputs> TankFields()
{
    return kFields;
}

// Needs inputs whose numbers and top have been checked, since both are dereferenced untested.
TankNumbers TankNumbersOf(const TankInputs &in)
{
    const auto n = [&in](QString TankInputs::*text) { return Number(in, text); };
    // The values fill the members of TankNumbers by position. Nearly all are plain numbers, so two
    // swapped entries would compile and give wrong results; a new member needs its entry at the
    // same place. The grades stay behind in TankInputs as texts.
    return {n(&TankInputs::L),    n(&TankInputs::B),           n(&TankInputs::H),
            n(&TankInputs::tw),   n(&TankInputs::tb),          n(&TankInputs::tc),
            n(&TankInputs::c),    *TopOf(n(&TankInputs::top)), n(&TankInputs::hs),
            n(&TankInputs::dw),   n(&TankInputs::Hw),          n(&TankInputs::JD),
            n(&TankInputs::ZD),   n(&TankInputs::ZD1),         n(&TankInputs::Q),
            n(&TankInputs::G4),   n(&TankInputs::fak),         n(&TankInputs::etab),
            n(&TankInputs::etad), n(&TankInputs::cw),          n(&TankInputs::cb),
            n(&TankInputs::wlim), n(&TankInputs::gG),          n(&TankInputs::gE),
            n(&TankInputs::gQ),   n(&TankInputs::psiQ)};
}

// Goes from the form of the texts to their meaning, and each step relies on the ones before it;
// the first fault found is the only one returned.
std::optional<Message> CheckTankInputs(const TankInputs &in)
{
    if (std::optional<Message> error = FirstNonNumber(TankFields(), in))
        return error;
    if (std::optional<Message> error = FirstNegative(TankFields(), in))
        return error;
    // Must precede TankNumbersOf, which dereferences TopOf's result; a top of 3 would have no
    // value there.
    if (!TopOf(Number(in, &TankInputs::top)))
        return Refusal(&TankInputs::top, QString::fromUtf16(kTopChoice));
    return CheckValues(in, TankNumbersOf(in));
}
