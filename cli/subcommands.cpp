/*
 * Offers the wall calculation to the command line: its field help comes from the same table that
 * later turns the typed texts into inputs for the run.
 */
#include "cli/subcommand.h"

#include "wall/wallcalc.h"

using namespace Qt::StringLiterals;

namespace {

BoundaryType TypeFrom(const FieldTexts &texts)
{
    const QString type = texts.value(u"type"_s);
    return type == u"B" ? BoundaryType::B : type == u"C" ? BoundaryType::C : BoundaryType::A;
}

} // namespace

const QList<CalcSubcommand> &CalcSubcommands()
{
    static const QList<CalcSubcommand> subcommands = {
        {u"wall"_s,
         u"wall panel under earth and water pressure; --type A (top edge free), B (simply "
         "supported) or C (fixed)"_s,
         ReportSection::Wall,
         [] {
             // The edge condition is put in front by hand, as TypeFrom reads it apart from the
             // WallFields table.
             QList<FieldHelp> help = HelpOf(WallFields());
             help.prepend({u"type"_s, {}, {}, u"edge condition"_s, {}, {u"A"_s, u"B"_s, u"C"_s}});
             return help;
         }(),
         [](const FieldTexts &texts) {
             return CalculateWall(TypeFrom(texts), InputsFrom(WallFields(), texts));
         }},
    };
    return subcommands;
}
