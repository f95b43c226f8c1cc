// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "materials/grades.h"

#include <algorithm>

namespace {

// Looks up grades and bar pairs in fixed tables and works out As and deq for a bar arrangement.
// The name lists and the lookups read the same grade tables, so a listed grade is always found; an
// unknown one gives an empty result. Paired bars go through FindBarPair, whose row PairBars needs,
// while a single diameter goes to SingleBars as a number.
struct ConcreteGrade
{
    const char16_t *name;
    float ftk;
};

// A grade added here also needs a row in designmaterials.cpp, or DesignMaterialsOf returns nothing
// for it.
constexpr ConcreteGrade kConcrete[] = {
    {u"C20", 1.54f}, {u"C25", 1.78f}, {u"C30", 2.01f}, {u"C35", 2.20f}, {u"C40", 2.40f},
    {u"C45", 2.51f}, {u"C50", 2.65f}, {u"C55", 2.74f}, {u"C60", 2.85f}, {u"C65", 2.93f},
};

struct ReinforcementGrade
{
    const char16_t *name;
    Reinforcement values;
};

constexpr ReinforcementGrade kReinforcement[] = {
    {u"HPB235", {210000.0f, 0.7f, u"一级钢筋，"}},
    {u"HRB335", {200000.0f, 1.0f, u"二级钢筋，"}},
    {u"HRB400", {200000.0f, 1.0f, u"三级钢筋，"}},
};

// The last two numbers are the sum of the squared diameters and the sum of the diameters: 36 + 64
// = 100 and 6 + 8 = 14 for 6/8.
constexpr BarPair kPairs[] = {
    {u"6/8", 78.6, 100, 14},  {u"8/10", 128.8, 164, 18}, {u"10/12", 191.6, 244, 22},
    {u"12/14", 267, 340, 26}, {u"14/16", 355, 452, 30},
};

constexpr const char16_t *kDiameters[] = {u"3",  u"4",     u"5",  u"6",     u"6/8", u"10", u"10/12",
                                          u"12", u"12/14", u"14", u"14/16", u"16",  u"18", u"20",
                                          u"22", u"25",    u"28", u"32",    u"36",  u"40", u"50"};

constexpr const char16_t *kSpacings[] = {
    u"70",  u"75",  u"80",  u"85",  u"90",  u"95",  u"100", u"110", u"120", u"125", u"130", u"140",
    u"150", u"160", u"170", u"180", u"190", u"200", u"220", u"240", u"250", u"260", u"280", u"300"};

// The match is exact, so "c30" finds nothing. The pointer leads into a static table and stays
// valid.
template <class Row> const Row *Find(const auto &table, QStringView name)
{
    const auto it = std::find_if(std::begin(table), std::end(table),
                                 [&](const Row &row) { return name == QStringView(row.name); });
    return it == std::end(table) ? nullptr : &*it;
}

template <class Range, class Name> QStringList Names(const Range &range, Name name)
{
    QStringList names;
    for (const auto &entry : range)
        names.append(QString::fromUtf16(name(entry)));
    return names;
}

} // namespace

QStringList ConcreteGrades()
{
    return Names(kConcrete, [](const ConcreteGrade &g) { return g.name; });
}

QStringList ReinforcementGrades()
{
    return Names(kReinforcement, [](const ReinforcementGrade &g) { return g.name; });
}

QStringList BarDiameters()
{
    return Names(kDiameters, [](const char16_t *d) { return d; });
}

QStringList BarSpacings()
{
    return Names(kSpacings, [](const char16_t *s) { return s; });
}

std::optional<float> ConcreteTensileStrength(QStringView grade)
{
    if (const ConcreteGrade *g = Find<ConcreteGrade>(kConcrete, grade))
        return g->ftk;
    return std::nullopt;
}

std::optional<Reinforcement> ReinforcementOf(QStringView grade)
{
    if (const ReinforcementGrade *g = Find<ReinforcementGrade>(kReinforcement, grade))
        return g->values;
    return std::nullopt;
}

Message UnknownConcreteGrade()
{
    // The range is written out by hand and must follow the first and last rows of kConcrete.
    return InputError(QStringLiteral("Com_Con"),
                      QStringLiteral("混凝土等级应为C20至C65之一,请检查输入是否有误！"));
}

Message UnknownReinforcementGrade()
{
    return InputError(
        QStringLiteral("Com_rein"),
        QStringLiteral("钢筋强度等级应为HPB235、HRB335或HRB400,请检查输入是否有误！"));
}

const BarPair *FindBarPair(QStringView text)
{
    return Find<BarPair>(kPairs, text);
}

// As and deq are held in single precision; the products before them are formed in double.
BarArrangement PairBars(const BarPair &pair, double spacing, float nu)
{
    // Each pair takes two spacings, hence 500 for a width of 1000: 6/8 at 100 with nu 1 gives 5 ×
    // 78.6 = 393 and 100 / 14 ≈ 7.14.
    return {float(500 / spacing * pair.area), float(pair.squares / (double(nu) * pair.sizes))};
}

BarArrangement SingleBars(double diameter, double spacing, float nu)
{
    // Diameter 10 at 100 with nu 0.7 gives 10 × 314 / 4 = 785 and 10 / 0.7 ≈ 14.29.
    return {float(1000 / spacing * (diameter * diameter * 3.14) / 4), float(diameter / double(nu))};
}
