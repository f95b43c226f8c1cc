// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/calcforms.h"

#include "kernel/drawingid.h"
#include "materials/grades.h"
#include "ui/formkit.h"

namespace {

// The first member becomes the control's identifier and the second the caption beside it. Boxes
// start 480 apart and are 375 high, so 105 stays free between them; a further box would run past
// the button's lower edge at 5055.
constexpr FormInput kBottomSlabInputs[] = {
    {u"La", u"Lx(m)：", TwipsRect(960, 3720, 855, 375)},
    {u"Lb", u"Ly(m)：", TwipsRect(960, 4200, 855, 375)},
    {u"Q", u"q(KN/m)：", TwipsRect(960, 4680, 855, 375)},
};

// The frame leaves the same 120 margin on every side: 120 + 4215 + 120 = 4455 across and 120 +
// 5295 + 120 = 5535 down. A change to the frame's size therefore needs the same change in the
// client size.
constexpr CalcForm kBottomSlab{
    .name = u"Form3",
    .caption = u"底板弯矩计算(双向板) ",
    .client = TwipsSize(4455, 5535),
    .frameCaption = u"底板计算",
    .frame = TwipsRect(120, 120, 4215, 5295),
    .drawing = DrawingId::BottomSlab,
    .drawingPlace = TwipsRect(240, 240, 3915, 3270),
    .inputs = kBottomSlabInputs,
    .buttonCaption = u"计算",
    .buttonPlace = TwipsRect(2160, 4440, 1695, 615),
    .calculation = u"bottom",
};

// The crack-width inputs stand in one column, 1215 wide at left 1800; combo boxes are higher.
constexpr QRect CrackInputPlace(int top, int height)
{
    return TwipsRect(1800, top, 1215, height);
}

// Entries with a fourth member offer choices, the others take plain text. Rows start 360 apart, so
// a 270 high box leaves 90 below it and a 300 high one leaves 60.
constexpr FormInput kCrackWidthInputs[] = {
    {u"M", u"弯矩M（KN-m）：", CrackInputPlace(240, 270)},
    {u"B", u"板的厚度（mm）：", CrackInputPlace(600, 270)},
    {u"C", u"保护层厚度（mm）：", CrackInputPlace(960, 270)},
    {u"Com_Con", u"混凝土等级：", CrackInputPlace(1320, 300), ConcreteGrades},
    {u"Com_rein", u"钢筋强度等级：", CrackInputPlace(1680, 300), ReinforcementGrades},
    {u"D_steel", u"钢筋直径（mm）：", CrackInputPlace(2040, 300), BarDiameters},
    {u"Distance", u"钢筋间距（mm）：", CrackInputPlace(2400, 300), BarSpacings},
};

// No drawing is named, so that member keeps its default and the inputs can begin near the top of
// the frame. CrackWindow looks up the project's texts and stored run by the calculation key, so it
// must stay equal to the key the project uses.
constexpr CalcForm kCrackWidth{
    .name = u"Form4",
    .caption = u"板裂缝验算",
    .client = TwipsSize(3495, 3855),
    .frameCaption = u"裂缝宽度验算",
    .frame = TwipsRect(120, 120, 3255, 3615),
    .inputs = kCrackWidthInputs,
    .buttonCaption = u"裂缝计算",
    .buttonPlace = TwipsRect(240, 2880, 2775, 495),
    .calculation = u"crack",
};

// Only the top varies, which keeps the boxes in one column.
constexpr QRect FlotationInputPlace(int top)
{
    return TwipsRect(1680, top, 1335, 375);
}

// For the water level, nullptr fills the place of the choices so that the wrap width lands in the
// member after it. Its 1560 fits into the 1680 left of the boxes.
constexpr FormInput kFlotationInputs[] = {
    {u"Areas", u"底板面积A(m2)：", FlotationInputPlace(360)},
    {u"Gb1", u"底板重G1(KN)：", FlotationInputPlace(840)},
    {u"GB2", u"顶板重G2(KN)：", FlotationInputPlace(1320)},
    {u"Gb3", u"壁板重G3(KN)：", FlotationInputPlace(1800)},
    {u"Gb4", u"设备总重G4(KN)：", FlotationInputPlace(2280)},
    {u"Gb5", u"其余杂项G5(KN)：", FlotationInputPlace(2760)},
    // Too long for one line beside its box: two lines.
    {u"H", u"水位距底板底面高度(m)：", FlotationInputPlace(3240), nullptr, Px(1560)},
};

// The last box ends at 3240 + 375 = 3615, which leaves 225 above the button at 3840.
constexpr CalcForm kFlotation{
    .name = u"Form5",
    .caption = u"抗浮验算",
    .client = TwipsSize(3615, 4815),
    .frameCaption = u"水池抗浮验算",
    .frame = TwipsRect(120, 120, 3375, 4575),
    .inputs = kFlotationInputs,
    .buttonCaption = u"计算结果",
    .buttonPlace = TwipsRect(360, 3840, 2655, 615),
    .calculation = u"flotation",
};

// One column as in the crack-width window, with room for the longer captions.
constexpr QRect DesignInputPlace(int top)
{
    return TwipsRect(2400, top, 1215, 300);
}

// Only the two grades offer choices. Rows start 420 apart and are 300 high, which leaves 120
// between them.
constexpr FormInput kDesignInputs[] = {
    {u"Com_Con", u"混凝土等级：", DesignInputPlace(360), ConcreteGrades},
    {u"Com_rein", u"钢筋等级：", DesignInputPlace(780), ReinforcementGrades},
    {u"tw", u"壁板厚度hw(mm)：", DesignInputPlace(1200)},
    {u"cw", u"壁板保护层cw(mm)：", DesignInputPlace(1620)},
    {u"tb", u"底板厚度hb(mm)：", DesignInputPlace(2040)},
    {u"cb", u"底板保护层cb(mm)：", DesignInputPlace(2460)},
    {u"gamma", u"荷载分项系数γ：", DesignInputPlace(2880)},
    {u"wlim", u"裂缝宽度限值wlim(mm)：", DesignInputPlace(3300)},
};

constexpr CalcForm kDesign{
    .name = u"Form6",
    .caption = u"配筋计算",
    .client = TwipsSize(4095, 4815),
    .frameCaption = u"壁板及底板配筋计算",
    .frame = TwipsRect(120, 120, 3855, 4575),
    .inputs = kDesignInputs,
    .buttonCaption = u"计算",
    .buttonPlace = TwipsRect(240, 3840, 3375, 495),
    .calculation = u"design",
};

} // namespace

// This and the three functions below return references to constants that live as long as the
// program, so a window may keep the reference.
const CalcForm &BottomSlabForm()
{
    return kBottomSlab;
}

const CalcForm &CrackWidthForm()
{
    return kCrackWidth;
}

const CalcForm &FlotationForm()
{
    return kFlotation;
}

const CalcForm &DesignForm()
{
    return kDesign;
}
