#include "project/registry.h"

#include "bottom/bottomcalc.h"
#include "crack/crackcalc.h"
#include "flotation/flotationcalc.h"
#include "kernel/numberformat.h"
#include "wall/wallcalc.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

BoundaryType TypeFrom(const FieldTexts &texts)
{
    return BoundaryTypeFromLetter(texts.value(kWallTypeField.toString())).value_or(BoundaryType::A);
}

} // namespace

QString LocalDefaultText(const FieldHelp &field)
{
    bool number = false;
    const double value = QLocale::c().toDouble(field.defaultText, &number);
    return number ? FormatGeneral(value) : field.defaultText;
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
         [](const FieldTexts &texts) {
             return CalculateWall(TypeFrom(texts), InputsFrom(WallFields(), texts));
         }},
        {u"bottom"_s, u"底板计算"_s,
         u"bottom slab fixed on four edges under a uniform load q; spans Lx (--La) and Ly (--Lb) "
         "with 0.5 <= Lx/Ly <= 1"_s,
         ReportSection::Bottom, HelpOf(BottomFields()),
         [](const FieldTexts &texts) { return CalcBottomSlab(InputsFrom(BottomFields(), texts)); }},
        {u"crack"_s, u"裂缝验算"_s,
         u"crack width of a one-metre slab strip against 0.2 mm; --Com_Con C20..C65, --Com_rein "
         "HPB235|HRB335|HRB400, --D_steel a diameter or a pair such as 6/8"_s,
         ReportSection::Crack, HelpOf(CrackFields()),
         [](const FieldTexts &texts) { return CalcCrackWidth(InputsFrom(CrackFields(), texts)); }},
        {u"flotation"_s, u"抗浮验算"_s,
         u"safety of the tank against buoyancy: Kf = (G1+...+G5) / (10 A H) against 1.05"_s,
         ReportSection::Flotation, HelpOf(FlotationFields()),
         [](const FieldTexts &texts) {
             return CalcFlotation(InputsFrom(FlotationFields(), texts));
         }},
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
