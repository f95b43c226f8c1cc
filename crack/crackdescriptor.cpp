// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crack/crackcalc.h"

using namespace Qt::StringLiterals;

// The entry is built on the first call and the same object is returned from then on, so callers
// may keep the reference. Its heading repeats the first line that CrackText writes; change the two
// together.
const Calculation &CrackCalculation()
{
    static const Calculation crack{
        .name = u"crack"_s,
        .title = u"裂缝验算"_s,
        .summary = u"crack width of a one-metre slab strip against 0.2 mm; --Com_Con C20..C65, "
                   "--Com_rein HPB235|HRB335|HRB400, --D_steel a diameter or a pair such as 6/8"_s,
        .heading = {u"☆裂缝宽度验算计算结果☆"_s, u"☆裂缝宽度验算计算结果☆"_s},
        .fields = SpecsOf(CrackFields()),
        .form = {u"Form4"_s,
                 u"板裂缝验算"_s,
                 QSize(3495, 3855),
                 u"裂缝宽度验算"_s,
                 QRect(120, 120, 3255, 3615),
                 0,
                 {},
                 u"裂缝计算"_s,
                 QRect(240, 2880, 2775, 495)},
        .command = {u"actionCrackWidth"_s, u"裂缝验算"_s, Qt::Key_F8, u"GoldButton5"_s,
                    QRect(1920, 1200, 1335, 495)},
        .run =
            [](const RunContext &context) {
                // Reads the texts through the same CrackFields table that `.fields` is made from,
                // so a field renamed there stays consistent on both sides.
                return CalcCrackWidth(InputsFrom(CrackFields(), context.texts));
            },
    };
    return crack;
}
