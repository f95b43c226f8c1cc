// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallinputs.h"

#include "kernel/numberformat.h"

using namespace Qt::StringLiterals;

namespace {

// Every box 855 × 375 twips on the main window, the spans in their own column.
constexpr QRect Box(int left, int top)
{
    return {left, top, 855, 375};
}

// JD alone is checked as a plain number, since its range has an upper end too, which
// CheckWallValues tests by itself.
constexpr InputField<WallInputs> kFields[] = {
    {u"JD", &WallInputs::JD, u"土的内摩擦角", FieldCheck::Number, u"φ", u"°", u"内摩擦角",
     u"内摩擦角φ（°）：", Box(2640, 4320)},
    {u"ZD", &WallInputs::ZD, u"土的重度", FieldCheck::NonNegative, u"γ", u"KN/m3", u"土的重度",
     u"土的重度γ(KN/m3)：", Box(2640, 4800)},
    {u"ZD1", &WallInputs::ZD1, u"土的饱和重度", FieldCheck::NonNegative, u"γ'", u"KN/m3",
     u"土的饱和重度", u"土的饱和重度γ'(KN/m3)：", Box(2640, 5280)},
    {u"Q", &WallInputs::Q, u"地面活荷载的数值", FieldCheck::NonNegative, u"q", u"KN/m2",
     u"地面活荷载", u"地面活荷载q(KN/m)：", Box(2640, 5760)},
    {u"H1", &WallInputs::H1, u"H1的数值", FieldCheck::NonNegative, u"H1", u"m",
     u"地面至地下水位的深度", u"H1(m)：", Box(2640, 6240)},
    {u"H2", &WallInputs::H2, u"H2的数值", FieldCheck::NonNegative, u"H2", u"m",
     u"地下水位至壁板底的深度", u"H2(m)：", Box(2640, 6720)},
    {u"Hw", &WallInputs::Hw, u"水位高度", FieldCheck::NonNegative, u"Hw", u"m", u"池内水位高度",
     u"池内水位高度Hw(m)：", Box(2640, 7200)},
    {u"Lx", &WallInputs::Lx, u"Lx", FieldCheck::NonNegative, u"Lx", u"m", u"壁板水平跨度",
     u"Lx(m)：", Box(720, 6240)},
    {u"Ly", &WallInputs::Ly, u"Ly", FieldCheck::NonNegative, u"Ly", u"m", u"壁板竖向跨度",
     u"Ly(m)：", Box(720, 6720)},
};

// Not the order of the window: the soil's unit weight is tested before the friction angle.
constexpr QString WallInputs::*kCheckOrder[] = {
    &WallInputs::ZD, &WallInputs::JD, &WallInputs::ZD1, &WallInputs::Q,  &WallInputs::H1,
    &WallInputs::H2, &WallInputs::Lx, &WallInputs::Ly,  &WallInputs::Hw,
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
    // A field that is not a number adds its box and the loop goes on, so several bad texts are
    // reported together.
    for (const InputField<WallInputs> *field : InCheckOrder(WallFields(), kCheckOrder)) {
        if (IsNumber(*field, inputs))
            continue;
        boxes.append(NotANumber(*field, inputs));
        // Ly and Hw come after Lx in kCheckOrder and get no box once Lx has failed: with "abc" in
        // both Lx and Ly, only Lx is reported.
        if (field->text == &WallInputs::Lx)
            break;
    }
    return boxes;
}

QList<Message> CheckWallValues(const WallInputs &inputs)
{
    QList<Message> boxes;
    // The dereference needs a JD that ValidateWallInputs has passed; InputRefusal returns before
    // this call when it has not.
    const double phi = *ParseNumber(inputs.JD);
    // 0 passes and 90 is refused. Written as a negated range, the test would refuse a NaN as well,
    // which phi < 0 || phi >= 90 would let through.
    if (!(phi >= 0 && phi < 90))
        boxes.append(InputError(u"JD"_s, QString::fromUtf16(kFrictionAngleRange)));
    // No early end here, unlike the validation: a negative ZD and a negative Hw give two boxes,
    // after the one for the angle if there is one.
    for (const InputField<WallInputs> *field : InCheckOrder(WallFields(), kCheckOrder)) {
        if (IsNegative(*field, inputs))
            boxes.append(Negative(*field));
    }
    return boxes;
}

std::optional<Message> CheckWaterLevel(const WallInputs &inputs)
{
    // Water level with the top passes: Hw 9.8 in a wall of Ly 9.8 is accepted, 9.9 is refused.
    // Both texts must already be numbers.
    if (*ParseNumber(inputs.Hw) > *ParseNumber(inputs.Ly))
        return InputError(u"Hw"_s, QString::fromUtf16(kWaterAboveWall));
    return std::nullopt;
}

WallValues WallInputValues(const WallInputs &in)
{
    // The values are matched to the members of WallValues by position. All are doubles, so two
    // swapped here would still compile and give wrong pressures.
    return {*ParseNumber(in.JD), *ParseNumber(in.ZD), *ParseNumber(in.ZD1),
            *ParseNumber(in.Q),  *ParseNumber(in.H1), *ParseNumber(in.H2),
            *ParseNumber(in.Hw), *ParseNumber(in.Lx), *ParseNumber(in.Ly)};
}
