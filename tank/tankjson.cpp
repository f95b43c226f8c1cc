// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankcalc.h"

#include "design/designjson.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the enums' values.
constexpr QLatin1StringView kPanels[] = {"L"_L1, "B"_L1};
// WallJson and SlabJson both index this with the CoefficientMethod a run ended with, so a slab
// that left its tables for the plate solution is written as "plate".
constexpr QLatin1StringView kMethods[] = {"table"_L1, "plate"_L1};
// Holds only the two load cases a wall's moments can have here; SlabJson writes no case, so a
// slab's load case must not be looked up in this array. A change in the order of LoadCase has to
// be made here too, or the JSON names the wrong load.
constexpr QLatin1StringView kCases[] = {"earth"_L1, "water"_L1};
constexpr QLatin1StringView kElements[] = {"wallL"_L1, "wallB"_L1, "bottom"_L1, "cover"_L1};

} // namespace

// Writes the derived values as they stand, with no rounding of its own. QJsonObject keeps its keys
// sorted, so the order of the entries below does not decide the order in the output.
QJsonObject TankDerivedJson(const TankDerived &d)
{
    // `q_c` is the one entry that may have no value: an empty optional becomes JSON null, so the
    // key is there for an open tank as well.
    return {{"Lx_L"_L1, d.LxL},
            {"Lx_B"_L1, d.LxB},
            {"Ly"_L1, d.Ly},
            {"type"_L1, BoundaryTypeLetter(d.type)},
            {"d0"_L1, d.d0},
            {"K"_L1, d.K},
            {"H1"_L1, d.H1},
            {"H2"_L1, d.H2},
            {"Qeff"_L1, d.Qeff},
            {"La"_L1, d.La},
            {"Lb"_L1, d.Lb},
            {"A_base"_L1, d.Abase},
            {"A_foot"_L1, d.Afoot},
            {"A_top"_L1, d.Atop},
            {"G_wall"_L1, d.Gwall},
            {"G_cover"_L1, d.Gcover},
            {"G_soilTop"_L1, d.GsoilTop},
            {"G_soilToe"_L1, d.GsoilToe},
            {"q_b"_L1, d.qb},
            {"g1"_L1, d.g1},
            {"g2"_L1, d.g2},
            {"q3"_L1, d.q3},
            {"q_c"_L1, d.qc ? QJsonValue(*d.qc) : QJsonValue()},
            {"d_base"_L1, d.dbase},
            {"H_f"_L1, d.Hf},
            {"p_k"_L1, d.pk},
            {"b"_L1, d.b},
            {"gamma_b"_L1, d.gammaB},
            {"gamma_m"_L1, d.gammaM},
            {"f_a"_L1, d.fa}};
}

namespace {

// Needs `panel`, `method` and each moment's load to lie within the name arrays above, since the
// indexing is unchecked. Of a wall's parts only the first, Mg, is written; the other two stay at
// zero.
QJsonObject WallJson(const TankWall &wall)
{
    QJsonArray moments;
    for (const CombinedMoment &m : wall.combined)
        moments.append(QJsonObject{{"case"_L1, kCases[int(m.shown.load)]},
                                   {"name"_L1, m.shown.name},
                                   {"Mk"_L1, m.shown.value.value},
                                   {"Mg"_L1, m.parts[0]},
                                   {"M"_L1, m.M},
                                   {"Mq"_L1, m.Mq}});
    return {{"panel"_L1, kPanels[int(wall.panel)]},
            {"method"_L1, kMethods[int(wall.method)]},
            {"moments"_L1, moments}};
}

// Returns null instead of an empty object when there is no slab, which lets a reader tell a
// missing cover from a cover without moments. The three parts come out in the order
// ComputeTankSlab's results were combined: self-weight, soil, live load.
QJsonValue SlabJson(const std::optional<TankSlab> &slab)
{
    if (!slab)
        return QJsonValue();
    QJsonArray moments;
    for (const CombinedMoment &m : slab->combined)
        moments.append(QJsonObject{{"name"_L1, m.shown.name},
                                   {"Mk"_L1, m.shown.value.value},
                                   {"M1"_L1, m.parts[0]},
                                   {"M2"_L1, m.parts[1]},
                                   {"M3"_L1, m.parts[2]},
                                   {"M"_L1, m.M},
                                   {"Mq"_L1, m.Mq}});
    // The return type is QJsonValue, so the object has to be named; a bare braced list would not
    // build one.
    return QJsonObject{{"method"_L1, kMethods[int(slab->whole.method)]}, {"moments"_L1, moments}};
}

// The numbers as the flotation calculation holds them, in single precision.
QJsonValue FlotationJson(const std::optional<TankFlotation> &flotation)
{
    if (!flotation)
        return QJsonValue();
    const FlotationCheck &f = flotation->check;
    // Widening to double keeps the single-precision value exactly, so a float set to 1.05 comes
    // out as about 1.0499999523.
    return QJsonObject{{"A"_L1, double(f.A)},   {"H"_L1, double(f.H)},   {"G1"_L1, double(f.G1)},
                       {"G2"_L1, double(f.G2)}, {"G3"_L1, double(f.G3)}, {"G4"_L1, double(f.G4)},
                       {"G5"_L1, double(f.G5)}, {"F"_L1, double(f.F)},   {"G"_L1, double(f.weight)},
                       {"Kf"_L1, double(f.Kf)}, {"ok"_L1, f.satisfied()}};
}

// `rowElements` runs parallel to `design.rows`: entry i tells which part of the tank row i belongs
// to, so both lists must have the same length and order.
QJsonObject DesignJson(const TankResult &r)
{
    QJsonArray rows;
    for (qsizetype i = 0; i < r.design.rows.size(); ++i) {
        QJsonObject row = DesignRowJson(r.design.rows[i]);
        // Added after DesignRowJson has filled the row, because insert replaces the value of a key
        // that is already there.
        row.insert("element"_L1, kElements[int(r.rowElements[i])]);
        row.insert("Mq"_L1, r.design.rows[i].Mq);
        rows.append(row);
    }
    return {{"rows"_L1, rows}};
}

} // namespace

QJsonObject TankResultJson(const TankResult &r)
{
    // pk and fa appear twice, under `derived` and under `bearing`, from the same two fields, so
    // they cannot differ. `flotation` is null when that check was not needed.
    return {{"derived"_L1, TankDerivedJson(r.derived)},
            {"walls"_L1, QJsonArray{WallJson(r.walls[0]), WallJson(r.walls[1])}},
            {"bottom"_L1, SlabJson(r.bottom)},
            {"cover"_L1, SlabJson(r.cover)},
            {"flotation"_L1, FlotationJson(r.flotation)},
            {"bearing"_L1, QJsonObject{{"pk"_L1, r.derived.pk},
                                       {"fa"_L1, r.derived.fa},
                                       {"ok"_L1, r.bearingSatisfied}}},
            {"design"_L1, DesignJson(r)}};
}
