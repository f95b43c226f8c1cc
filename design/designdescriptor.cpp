// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designcalc.h"
#include "design/designjson.h"

using namespace Qt::StringLiterals;

namespace {

// Describes the reinforcement design as a Calculation with two outputs, a text outcome and a JSON
// object. Both routes first ask the context for the moments, then build the inputs from the field
// texts and run the same ComputeDesign, Run by way of CalcDesign. A refusal of the moments is
// handed on before a field is read. Without a callback the list is empty, which the input checks
// in turn refuse.
Computed<QList<ShownMoment>> HandedMoments(const RunContext &context)
{
    return context.handedMoments ? context.handedMoments() : QList<ShownMoment>();
}

CalcOutcome Run(const RunContext &context)
{
    const Computed<QList<ShownMoment>> moments = HandedMoments(context);
    if (!moments)
        return CalcOutcome::Refused(moments.refusal());
    return CalcDesign(InputsFrom(DesignFields(), context.texts), *moments);
}

Computed<QJsonObject> Json(const RunContext &context)
{
    const Computed<QList<ShownMoment>> moments = HandedMoments(context);
    if (!moments)
        return Computed<QJsonObject>::Refused(moments.refusal());
    // ComputeDesign rather than CalcDesign: the JSON needs the unrounded numbers, not their texts.
    const Computed<DesignResult> design =
        ComputeDesign(InputsFrom(DesignFields(), context.texts), *moments);
    if (!design)
        return Computed<QJsonObject>::Refused(design.refusal());
    return DesignResultJson(*design);
}

} // namespace

const Calculation &DesignCalculation()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Calculation design{
        .name = u"design"_s,
        .title = u"配筋计算"_s,
        .summary = u"the lightest bars of a one-metre strip for every moment of the wall and "
                   "bottom-slab calculations of a case file (as for report, with a \"design\" "
                   "object of these field texts) or a project file, for strength, the least ratio "
                   "and the crack width; --show json prints the numbers at full precision"_s,
        .heading = {u"☆配筋计算结果☆"_s, u"☆配筋计算结果☆"_s},
        .fields = SpecsOf(DesignFields()),
        .form = {u"Form6"_s,
                 u"配筋计算"_s,
                 QSize(4095, 4815),
                 u"壁板及底板配筋计算"_s,
                 QRect(120, 120, 3855, 4575),
                 0,
                 {},
                 u"计算"_s,
                 QRect(240, 3840, 3375, 495)},
        .command = {u"actionDesign"_s, u"配筋计算"_s, Qt::Key_F9},
        .run = Run,
        .json = Json,
        .takesMoments = true,
        .onCase = true,
    };
    return design;
}
