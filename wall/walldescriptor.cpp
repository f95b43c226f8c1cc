// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallcalc.h"

using namespace Qt::StringLiterals;

namespace {

// Describes the wall panel to the registry as one Calculation, built on the first call of
// WallCalculation and shared by reference afterwards. Its two callbacks both turn the field texts
// into a type, a WallInputs and a method. The run callback goes on through CalcWall to the
// rendered texts, while MomentsOf stops at the numbers of ComputeWall and hands on their moments,
// or passes on the refusal.
Computed<QList<ShownMoment>> MomentsOf(const FieldTexts &texts)
{
    const Computed<WallMoments> wall =
        ComputeWall(WallTypeOf(texts), InputsFrom(WallFields(), texts), MethodOf(texts));
    if (!wall)
        return Computed<QList<ShownMoment>>::Refused(wall.refusal());
    return wall->moments;
}

QList<FieldSpec> Fields()
{
    QList<FieldSpec> fields = SpecsOf(WallFields());
    fields.prepend({kWallTypeField.toString(),
                    {},
                    {},
                    u"edge condition"_s,
                    {},
                    {u"A"_s, u"B"_s, u"C"_s},
                    true});
    // Index 1 puts the method right behind the type, which has to be prepended first: the other
    // way round the method would end up third, after JD.
    fields.insert(1, MethodFieldSpec());
    return fields;
}

} // namespace

const Calculation &WallCalculation()
{
    static const Calculation wall{
        .name = kWallCalculation.toString(),
        .title = u"壁板计算"_s,
        .summary = u"wall panel under earth and water pressure; --type A (top edge free), B "
                   "(simply supported) or C (fixed); --method plate takes the coefficients by "
                   "plate theory, for any side ratio up to 1000"_s,
        .heading = {u"☆壁板计算："_s, u"☆壁板计算☆"_s},
        .fields = Fields(),
        .form = {},
        .command = {u"actionWall"_s, u"计算壁板"_s, Qt::Key_F5, u"GoldButton1"_s,
                    QRect(360, 480, 1335, 495)},
        .run =
            [](const RunContext &context) {
                return CalcWall(WallTypeOf(context.texts), InputsFrom(WallFields(), context.texts),
                                MethodOf(context.texts));
            },
        .handedMoments = MomentsOf,
    };
    return wall;
}
