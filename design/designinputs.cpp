// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designinputs.h"

#include "design/designbars.h"
#include "materials/grades.h"

namespace {

// One column as in the crack-width window, with room for the longer captions.
constexpr QRect Column(int top)
{
    return {2400, top, 1215, 300};
}

constexpr InputField<DesignInputs> kFields[] = {
    {u"Com_Con", &DesignInputs::Com_Con, u"混凝土等级", FieldCheck::None, u"", u"", u"混凝土等级",
     u"混凝土等级：", Column(360), ConcreteGrades},
    {u"Com_rein", &DesignInputs::Com_rein, u"钢筋等级", FieldCheck::None, u"", u"", u"钢筋等级",
     u"钢筋等级：", Column(780), ReinforcementGrades},
    {u"tw", &DesignInputs::tw, u"壁板厚度", FieldCheck::Number, u"hw", u"mm", u"壁板厚度",
     u"壁板厚度hw(mm)：", Column(1200)},
    {u"cw", &DesignInputs::cw, u"壁板保护层厚度", FieldCheck::Number, u"cw", u"mm",
     u"壁板保护层厚度", u"壁板保护层cw(mm)：", Column(1620)},
    {u"tb", &DesignInputs::tb, u"底板厚度", FieldCheck::Number, u"hb", u"mm", u"底板厚度",
     u"底板厚度hb(mm)：", Column(2040)},
    {u"cb", &DesignInputs::cb, u"底板保护层厚度", FieldCheck::Number, u"cb", u"mm",
     u"底板保护层厚度", u"底板保护层cb(mm)：", Column(2460)},
    {u"gamma", &DesignInputs::gamma, u"荷载分项系数", FieldCheck::Number, u"γ", u"",
     u"荷载分项系数", u"荷载分项系数γ：", Column(2880)},
    {u"wlim", &DesignInputs::wlim, u"裂缝宽度限值", FieldCheck::Number, u"wlim", u"mm",
     u"裂缝宽度限值", u"裂缝宽度限值wlim(mm)：", Column(3300)},
};

constexpr char16_t kNothingToDesign[] = u"请先进行壁板或底板计算！";
constexpr char16_t kThinCover[] = u"保护层厚度不应小于15mm,请检查输入是否有误！";
constexpr char16_t kThinWall[] = u"壁板厚度过小,请检查输入是否有误！";
constexpr char16_t kThinSlab[] = u"底板厚度过小,请检查输入是否有误！";
constexpr char16_t kGammaRange[] = u"荷载分项系数应在1.0至2.0之间,请检查输入是否有误！";
constexpr char16_t kLimitRange[] = u"裂缝宽度限值应在0至0.4mm之间,请检查输入是否有误！";

// The least cover (mm), and the bounds of the load factor and of the crack-width limit (mm): a
// cover, factor or limit beyond them is a typing mistake ("0,200" reads as 200 where "," groups
// digits), not a design.
constexpr double kLeastCover = 15;
constexpr double kLeastGamma = 1.0;
constexpr double kMostGamma = 2.0;
constexpr double kMostLimit = 0.4;

// Every bar of the search must leave an effective depth h0 = h − c − d/2 above zero.
constexpr double kHalfLargestBar = kLargestDesignDiameter / 2.0;

Message Refusal(const char16_t *field, const char16_t *text)
{
    return InputError(QString::fromUtf16(field), QString::fromUtf16(text));
}

} // namespace

InputFields<DesignInputs> DesignFields()
{
    return kFields;
}

DesignNumbers DesignNumbersOf(const DesignInputs &in)
{
    return {*ParseNumber(in.tw), *ParseNumber(in.cw),    *ParseNumber(in.tb),
            *ParseNumber(in.cb), *ParseNumber(in.gamma), *ParseNumber(in.wlim)};
}

std::optional<Message> CheckDesignInputs(const DesignInputs &in, bool hasMoments)
{
    if (!hasMoments)
        return Message{MessageIcon::Error,
                       QStringLiteral("配筋计算"),
                       QString::fromUtf16(kNothingToDesign),
                       {}};
    if (!ConcreteTensileStrength(in.Com_Con))
        return UnknownConcreteGrade();
    if (!ReinforcementOf(in.Com_rein))
        return UnknownReinforcementGrade();
    if (std::optional<Message> error = FirstNonNumber(DesignFields(), in))
        return error;
    const DesignNumbers n = DesignNumbersOf(in);
    if (n.cw < kLeastCover)
        return Refusal(u"cw", kThinCover);
    if (n.cb < kLeastCover)
        return Refusal(u"cb", kThinCover);
    if (n.tw - n.cw - kHalfLargestBar <= 0)
        return Refusal(u"tw", kThinWall);
    if (n.tb - n.cb - kHalfLargestBar <= 0)
        return Refusal(u"tb", kThinSlab);
    if (!(n.gamma >= kLeastGamma && n.gamma <= kMostGamma))
        return Refusal(u"gamma", kGammaRange);
    if (!(n.wlim > 0 && n.wlim <= kMostLimit))
        return Refusal(u"wlim", kLimitRange);
    return std::nullopt;
}
