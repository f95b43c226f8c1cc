// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/registry.h"

#include "bottom/bottomcalc.h"
#include "crack/crackcalc.h"
#include "design/designinputs.h"
#include "flotation/flotationcalc.h"
#include "kernel/numberformat.h"
#include "project/designrun.h"
#include "wall/wallcalc.h"

#include <QLocale>

using namespace Qt::StringLiterals;

BoundaryType WallTypeOf(const FieldTexts &texts)
{
    return BoundaryTypeFromLetter(texts.value(kWallTypeField.toString())).value_or(BoundaryType::A);
}

QString LocalDefaultText(const QString &text)
{
    bool number = false;
    const double value = QLocale::c().toDouble(text, &number);
    // A default that the locale reads as it stands stays as it is written ("0.20" keeps its 0).
    if (!number || ParseNumber(text) == value)
        return text;
    QString local = text;
    local.replace(u'.', QLocale().decimalPoint());
    return ParseNumber(local) == value ? local : FormatGeneral(value);
}

const QList<Calculation> &Calculations()
{
    static const QList<Calculation> subcommands = {
        {kWallCalculation.toString(), u"壁板计算"_s,
         u"wall panel under earth and water pressure; --type A (top edge free), B (simply "
         "supported) or C (fixed)"_s,
         ReportSection::Wall,
         [] {
             QList<FieldHelp> help = HelpOf(WallFields());
             help.prepend({kWallTypeField.toString(),
                           {},
                           {},
                           u"edge condition"_s,
                           {},
                           {u"A"_s, u"B"_s, u"C"_s}});
             return help;
         }(),
         [](const RunContext &run) {
             return CalculateWall(WallTypeOf(run.texts), InputsFrom(WallFields(), run.texts));
         }},
        {kBottomCalculation.toString(), u"底板计算"_s,
         u"bottom slab fixed on four edges under a uniform load q; spans Lx (--La) and Ly (--Lb) "
         "with 0.5 <= Lx/Ly <= 1"_s,
         ReportSection::Bottom, HelpOf(BottomFields()),
         [](const RunContext &run) {
             return CalcBottomSlab(InputsFrom(BottomFields(), run.texts));
         }},
        {u"crack"_s, u"裂缝验算"_s,
         u"crack width of a one-metre slab strip against 0.2 mm; --Com_Con C20..C65, --Com_rein "
         "HPB235|HRB335|HRB400, --D_steel a diameter or a pair such as 6/8"_s,
         ReportSection::Crack, HelpOf(CrackFields()),
         [](const RunContext &run) {
             return CalcCrackWidth(InputsFrom(CrackFields(), run.texts));
         }},
        {u"flotation"_s, u"抗浮验算"_s,
         u"safety of the tank against buoyancy: Kf = (G1+...+G5) / (10 A H) against 1.05"_s,
         ReportSection::Flotation, HelpOf(FlotationFields()),
         [](const RunContext &run) {
             return CalcFlotation(InputsFrom(FlotationFields(), run.texts));
         }},
        {kDesignCalculation.toString(),
         u"配筋计算"_s,
         u"the lightest bars of a one-metre strip for every moment of the wall and bottom-slab "
         "calculations of a case file (as for report, with a \"design\" object of these field "
         "texts) or a project file, for strength, the least ratio and the crack width; --show "
         "json prints the numbers at full precision"_s,
         ReportSection::Design,
         HelpOf(DesignFields()),
         RunDesign,
         {kWallCalculation.toString(), kBottomCalculation.toString()}},
    };
    return subcommands;
}

const Calculation *FindCalculation(QStringView name)
{
    for (const Calculation &calculation : Calculations()) {
        if (calculation.name == name)
            return &calculation;
    }
    return nullptr;
}

QStringList CalculationNames()
{
    QStringList names;
    for (const Calculation &calculation : Calculations())
        names.append(calculation.name);
    return names;
}
