// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flotation/flotationcalc.h"

using namespace Qt::StringLiterals;

const Calculation &FlotationCalculation()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and later calls give the same object.
    static const Calculation flotation{
        .name = u"flotation"_s,
        .title = u"抗浮验算"_s,
        .summary = u"safety of the tank against buoyancy: Kf = (G1+...+G5) / (10 A H) against "
                   "1.05"_s,
        .heading = {u"☆抗浮验算计算结果☆"_s, u"☆抗浮验算计算结果☆"_s},
        .fields = SpecsOf(FlotationFields()),
        .form = {u"Form5"_s,
                 u"抗浮验算"_s,
                 QSize(3615, 4815),
                 u"水池抗浮验算"_s,
                 QRect(120, 120, 3375, 4575),
                 0,
                 {},
                 u"计算结果"_s,
                 QRect(360, 3840, 2655, 615)},
        .command = {u"actionFlotation"_s, u"抗浮验算"_s, Qt::Key_F7, u"GoldButton3"_s,
                    QRect(360, 1200, 1335, 495)},
        .run =
            [](const RunContext &context) {
                // The form's field specs and this lookup both come from FlotationFields, so the
                // names under which the texts arrive match the members they fill. Checks and
                // refusals are left to CalcFlotation.
                return CalcFlotation(InputsFrom(FlotationFields(), context.texts));
            },
    };
    return flotation;
}
