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
constexpr char16_t kNegativeCover[] = u"保护层厚度不能为负,请检查输入是否有误！";
constexpr char16_t kThinWall[] = u"壁板厚度过小,请检查输入是否有误！";
constexpr char16_t kThinSlab[] = u"底板厚度过小,请检查输入是否有误！";
constexpr char16_t kGammaNotPositive[] = u"荷载分项系数应大于零,请检查输入是否有误！";
constexpr char16_t kLimitNotPositive[] = u"裂缝宽度限值应大于零,请检查输入是否有误！";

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
    if (n.cw < 0)
        return Refusal(u"cw", kNegativeCover);
    if (n.cb < 0)
        return Refusal(u"cb", kNegativeCover);
    if (n.tw - n.cw - kHalfLargestBar <= 0)
        return Refusal(u"tw", kThinWall);
    if (n.tb - n.cb - kHalfLargestBar <= 0)
        return Refusal(u"tb", kThinSlab);
    if (n.gamma <= 0)
        return Refusal(u"gamma", kGammaNotPositive);
    if (n.wlim <= 0)
        return Refusal(u"wlim", kLimitNotPositive);
    return std::nullopt;
}
