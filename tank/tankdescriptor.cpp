// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/drawingid.h"
#include "tank/tankcalc.h"
#include "tank/tankform.h"

using namespace Qt::StringLiterals;

namespace {

// Picks the inputs out of the context's texts by the same field table that the descriptor lists.
CalcOutcome Run(const RunContext &context)
{
    return CalcTank(InputsFrom(TankFields(), context.texts));
}

// Repeats the numeric step from the texts and skips RenderTank, so the JSON holds numbers and no
// report text.
Computed<QJsonObject> Json(const RunContext &context)
{
    const Computed<TankResult> tank = ComputeTank(InputsFrom(TankFields(), context.texts));
    // A refusal passes through unchanged, so bad input gives the same message here as in Run.
    if (!tank)
        return Computed<QJsonObject>::Refused(tank.refusal());
    return TankResultJson(*tank);
}

} // namespace

const Calculation &TankCalculation()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The fields come from TankFields(), which Run and Json read too, so a new input is added in
    // that one table.
    static const Calculation tank{
        .name = u"tank"_s,
        .title = u"水池整体计算"_s,
        .summary = u"the whole tank from its geometry, soil, water and materials: both walls, the "
                   "bottom slab and the cover with their load factors, flotation, the bearing of "
                   "the ground and the steel of every element; reads the \"tank\" object of a "
                   "case or project file; --show json prints the numbers at full precision"_s,
        .heading = {u"☆水池整体计算☆"_s, u"☆水池整体计算☆"_s},
        .subheadings = {{u"顶板计算结果"_s, u"☆顶板计算结果☆"_s},
                        {u"☆地基承载力验算☆"_s, u"☆地基承载力验算☆"_s}},
        .fields = SpecsOf(TankFields()),
        .form = {u"Form7"_s, u"水池整体计算"_s, kTankClient, u"矩形水池整体计算"_s, kTankFrame,
                 DrawingId::TankSection, kTankDrawing, u"计算"_s, kTankButton},
        .command = {u"actionTank"_s, u"水池整体计算"_s, Qt::Key_F10},
        .run = Run,
        .json = Json,
        .onCase = true,
    };
    return tank;
}
