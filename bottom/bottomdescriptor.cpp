// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bottom/bottomcalc.h"
#include "kernel/drawingid.h"

using namespace Qt::StringLiterals;

namespace {

// Describes the bottom-slab calculation for the registry: its fields, its window, its command and
// the functions that run it. Both the run and MomentsOf read field texts through BottomFields and
// MethodOf, so the report and the moments handed on come from the same inputs and method. The run
// ends in rendered texts, while MomentsOf stops after the numeric step and passes its refusal on
// unchanged.
Computed<QList<ShownMoment>> MomentsOf(const FieldTexts &texts)
{
    const Computed<SlabMoments> slab =
        ComputeBottomSlab(InputsFrom(BottomFields(), texts), MethodOf(texts));
    if (!slab)
        return Computed<QList<ShownMoment>>::Refused(slab.refusal());
    return slab->moments;
}

} // namespace

const Calculation &BottomCalculation()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid for its holders.
    static const Calculation bottom{
        .name = u"bottom"_s,
        .title = u"底板计算"_s,
        .summary =
            u"bottom slab fixed on four edges under a uniform load q; spans Lx (--La) and "
            "Ly (--Lb) with 0.5 <= Lx/Ly <= 1; --method plate takes the coefficients by plate "
            "theory, for any side ratio up to 1000"_s,
        .heading = {u"底板计算结果"_s, u"☆底板计算结果☆"_s},
        .fields = SpecsOf(BottomFields()) << MethodFieldSpec(),
        .form = {u"Form3"_s, u"底板弯矩计算(双向板) "_s, QSize(4455, 5535), u"底板计算"_s,
                 QRect(120, 120, 4215, 5295), DrawingId::BottomSlab, QRect(240, 240, 3915, 3270),
                 u"计算"_s, QRect(2160, 4440, 1695, 615)},
        .command = {u"actionBottomSlab"_s, u"计算底板"_s, Qt::Key_F6, u"GoldButton2"_s,
                    QRect(1920, 480, 1335, 495)},
        .run =
            [](const RunContext &context) {
                return CalcBottomSlab(InputsFrom(BottomFields(), context.texts),
                                      MethodOf(context.texts));
            },
        .handedMoments = MomentsOf,
    };
    return bottom;
}
