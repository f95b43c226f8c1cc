// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankplate.h"

#include "kernel/numberformat.h"
#include "plates/coefficienttables.h"
#include "plates/platecoefficients.h"

using namespace Qt::StringLiterals;

namespace {

// The lines of the sections that name the tables, and what they say of the plate solution.
struct Replaced
{
    const char16_t *table;
    const char16_t *plate;
};

// PlateSection compares whole lines with the `table` texts, so each must equal, character for
// character, the line the wall or slab section writes; otherwise the section would still speak of
// tables.
constexpr Replaced kReplaced[] = {
    {u"查表计算结果如下：", u"按板理论计算结果如下："},
    {u"在矩形荷载下，查表得：", u"在矩形荷载下，按板理论计算得："},
};

// The spans of texts the tank derived: numbers.
double Span(const QString &text)
{
    return ParseNumber(text).value_or(0);
}

PlateNote NoteOf(const PlateCoefficientSet &set)
{
    return {QString::fromUtf16(set.edges), set.nu, set.terms, false};
}

} // namespace

// Looks up the uniform and the triangular load separately at the same spans, then hands both sets
// to the wall calculation in that order. `note` is written only when both exist.
Computed<WallMoments> PlateWallMoments(BoundaryType type, const WallInputs &in, PlateNote &note)
{
    const auto [uniformTable, triangularTable] = WallTablesOf(type);
    const double lx = Span(in.Lx);
    const double ly = Span(in.Ly);
    const std::optional<PlateCoefficientSet> uniform = PlateCoefficients(*uniformTable, lx, ly);
    const std::optional<PlateCoefficientSet> triangular =
        PlateCoefficients(*triangularTable, lx, ly);
    // The overflow names no field; TankRefusalOf still recognises it, as it builds its comparison
    // from the box's own field.
    if (!uniform || !triangular)
        return Computed<WallMoments>::Refused(OverflowError({}));
    note = NoteOf(*uniform);
    // NoteOf sets this flag to false, so it has to follow that call.
    note.cornerMoment = type == BoundaryType::A;
    return ComputeWallWith(type, in, {uniform->set, triangular->set});
}

Computed<SlabMoments> PlateSlabMoments(const BottomInputs &in, PlateNote &note)
{
    const std::optional<PlateCoefficientSet> plate =
        PlateCoefficients(SlabCoefficientTable, Span(in.La), Span(in.Lb));
    if (!plate)
        return Computed<SlabMoments>::Refused(OverflowError({}));
    note = NoteOf(*plate);
    return ComputeBottomSlabWith(in, plate->set);
}

QString PlateMethodLine(const PlateNote &note)
{
    // Only two values of ν can be named: exactly 0 prints as 0, and anything else prints as 1/6.
    QString line = u"板理论（Ritz法）：边界"_s + note.edges +
                   u"（左右底顶；C固支，S简支，F自由），ν="_s + (note.nu == 0 ? u"0"_s : u"1/6"_s) +
                   u"，级数"_s + QString::number(note.terms) + u"项，系数保留四位有效数字"_s;
    if (note.cornerMoment)
        line += u"；MU0Gxz取侧边距顶0.05Lmin处的MDx"_s;
    return line;
}

ReportLines PlateSection(const ReportLines &section, const PlateNote &note)
{
    ReportLines lines;
    lines.reserve(section.size() + 2);
    for (const ReportLine &line : section) {
        const QString *text = std::get_if<QString>(&line);
        // `text` is null for an entry that is not plain text, such as a table; the test inside the
        // lambda keeps it from being dereferenced, and the entry is copied unchanged.
        const auto replaced = std::ranges::find_if(
            kReplaced, [text](const Replaced &r) { return text && *text == QStringView(r.table); });
        if (replaced == std::end(kReplaced)) {
            lines.append(line);
            continue;
        }
        lines.append(QString::fromUtf16(replaced->plate));
        lines.append(PlateMethodLine(note));
    }
    return lines;
}
