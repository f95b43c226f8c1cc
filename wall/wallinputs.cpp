// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallinputs.h"

#include "kernel/numberformat.h"

using namespace Qt::StringLiterals;

namespace {

constexpr InputField<WallInputs> kFields[] = {
    {u"JD", u"φ", u"°", u"内摩擦角", &WallInputs::JD},
    {u"ZD", u"γ", u"KN/m3", u"土的重度", &WallInputs::ZD},
    {u"ZD1", u"γ'", u"KN/m3", u"土的饱和重度", &WallInputs::ZD1},
    {u"Q", u"q", u"KN/m2", u"地面活荷载", &WallInputs::Q},
    {u"H1", u"H1", u"m", u"地面至地下水位的深度", &WallInputs::H1},
    {u"H2", u"H2", u"m", u"地下水位至壁板底的深度", &WallInputs::H2},
    {u"Hw", u"Hw", u"m", u"池内水位高度", &WallInputs::Hw},
    {u"Lx", u"Lx", u"m", u"壁板水平跨度", &WallInputs::Lx},
    {u"Ly", u"Ly", u"m", u"壁板竖向跨度", &WallInputs::Ly},
};

// Not the order of the window: the soil's unit weight is tested before the friction angle.
constexpr NumberCheck<WallInputs> kChecks[] = {
    {&WallInputs::ZD, u"ZD", u"土的重度应为数字,请检查输入是否有误！"},
    {&WallInputs::JD, u"JD", u"土的内摩擦角应为数字,请检查输入是否有误！"},
    {&WallInputs::ZD1, u"ZD1", u"土的饱和重度应为数字,请检查输入是否有误！"},
    {&WallInputs::Q, u"Q", u"地面活荷载的数值应为数字,请检查输入是否有误！"},
    {&WallInputs::H1, u"H1", u"H1的数值应为数字,请检查输入是否有误！"},
    {&WallInputs::H2, u"H2", u"H2的数值应为数字,请检查输入是否有误！"},
    {&WallInputs::Lx, u"Lx", u"Lx应为数字,请检查输入是否有误！"},
    {&WallInputs::Ly, u"Ly", u"Ly应为数字,请检查输入是否有误！"},
    {&WallInputs::Hw, u"Hw", u"水位高度应为数字,请检查输入是否有误！"},
};

// Quantities that cannot be negative, in the order of the validation.
constexpr SignCheck<WallInputs> kSignChecks[] = {
    {&WallInputs::ZD, u"ZD", u"土的重度不能为负,请检查输入是否有误！"},
    {&WallInputs::ZD1, u"ZD1", u"土的饱和重度不能为负,请检查输入是否有误！"},
    {&WallInputs::Q, u"Q", u"地面活荷载的数值不能为负,请检查输入是否有误！"},
    {&WallInputs::H1, u"H1", u"H1的数值不能为负,请检查输入是否有误！"},
    {&WallInputs::H2, u"H2", u"H2的数值不能为负,请检查输入是否有误！"},
    {&WallInputs::Lx, u"Lx", u"Lx不能为负,请检查输入是否有误！"},
    {&WallInputs::Ly, u"Ly", u"Ly不能为负,请检查输入是否有误！"},
    {&WallInputs::Hw, u"Hw", u"水位高度不能为负,请检查输入是否有误！"},
};

// At 90° and beyond the earth-pressure coefficient tan²(45° − φ/2) no longer falls with φ.
constexpr char16_t kFrictionAngleRange[] = u"内摩擦角应在0°至90°之间,请检查输入是否有误！";

constexpr char16_t kWaterAboveWall[] = u"池内水位高度不能大于壁板高度,请检查输入是否有误！";

} // namespace

InputFields<WallInputs> WallFields()
{
    return kFields;
}

QList<Message> ValidateWallInputs(const WallInputs &inputs)
{
    QList<Message> boxes;
    for (const NumberCheck<WallInputs> &check : kChecks) {
        if (check.passes(inputs))
            continue;
        boxes.append(check.refusal(inputs));
        if (check.text == &WallInputs::Lx)
            break;
    }
    return boxes;
}

QList<Message> CheckWallValues(const WallInputs &inputs)
{
    QList<Message> boxes;
    const double phi = *ParseNumber(inputs.JD);
    if (!(phi >= 0 && phi < 90))
        boxes.append(InputError(u"JD"_s, QString::fromUtf16(kFrictionAngleRange)));
    for (const SignCheck<WallInputs> &check : kSignChecks) {
        if (!check.passes(inputs))
            boxes.append(check.refusal());
    }
    return boxes;
}

std::optional<Message> CheckWaterLevel(const WallInputs &inputs)
{
    if (*ParseNumber(inputs.Hw) > *ParseNumber(inputs.Ly))
        return InputError(u"Hw"_s, QString::fromUtf16(kWaterAboveWall));
    return std::nullopt;
}

WallValues WallInputValues(const WallInputs &in)
{
    return {*ParseNumber(in.JD), *ParseNumber(in.ZD), *ParseNumber(in.ZD1),
            *ParseNumber(in.Q),  *ParseNumber(in.H1), *ParseNumber(in.H2),
            *ParseNumber(in.Hw), *ParseNumber(in.Lx), *ParseNumber(in.Ly)};
}
