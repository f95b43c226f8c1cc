// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "materials/designmaterials.h"

#include "kernel/numberformat.h"
#include "materials/grades.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace {

// fcu,k is the grade's number; fc and ft in N/mm²; α1 and β1 of the stress block.
struct ConcreteDesign
{
    const char16_t *name;
    double fcuk;
    double fc;
    double ft;
    double alpha1;
    double beta1;
};

constexpr ConcreteDesign kConcrete[] = {
    {u"C20", 20, 9.6, 1.10, 1.0, 0.80},   {u"C25", 25, 11.9, 1.27, 1.0, 0.80},
    {u"C30", 30, 14.3, 1.43, 1.0, 0.80},  {u"C35", 35, 16.7, 1.57, 1.0, 0.80},
    {u"C40", 40, 19.1, 1.71, 1.0, 0.80},  {u"C45", 45, 21.1, 1.80, 1.0, 0.80},
    {u"C50", 50, 23.1, 1.89, 1.0, 0.80},  {u"C55", 55, 25.3, 1.96, 0.99, 0.79},
    {u"C60", 60, 27.5, 2.04, 0.98, 0.78}, {u"C65", 65, 29.7, 2.09, 0.97, 0.77},
};

struct SteelDesign
{
    const char16_t *name;
    double fy;
};

constexpr SteelDesign kSteel[] = {{u"HPB235", 210}, {u"HRB335", 300}, {u"HRB400", 360}};

// The row of the grade written exactly as `name`; null when there is none.
template <class Row, size_t N> const Row *Find(const Row (&table)[N], QStringView name)
{
    const auto it =
        std::ranges::find(table, name, [](const Row &row) { return QStringView(row.name); });
    return it == std::end(table) ? nullptr : it;
}

// The crack window keeps ftk, Es and ν in single precision; the design takes the decimal numbers
// they stand for (2.01, not the float nearest to it), read back from their shortest text.
double Decimal(float value)
{
    return *ParseNumber(FormatGeneral(value));
}

// The ultimate strain falls by 1e-5 per N/mm² of fcu,k above C50.
double UltimateStrain(double fcuk)
{
    return fcuk <= 50 ? 0.0033 : 0.0033 - (fcuk - 50) * 1e-5;
}

} // namespace

std::optional<DesignMaterials> DesignMaterialsOf(QStringView concrete, QStringView reinforcement)
{
    const ConcreteDesign *c = Find(kConcrete, concrete);
    const SteelDesign *s = Find(kSteel, reinforcement);
    const std::optional<float> ftk = ConcreteTensileStrength(concrete);
    const std::optional<Reinforcement> steel = ReinforcementOf(reinforcement);
    if (!c || !s || !ftk || !steel)
        return std::nullopt;
    DesignMaterials m{};
    m.fc = c->fc;
    m.ft = c->ft;
    m.ftk = Decimal(*ftk);
    m.fy = s->fy;
    m.Es = Decimal(steel->Es);
    m.nu = Decimal(steel->nu);
    m.alpha1 = c->alpha1;
    m.beta1 = c->beta1;
    m.epsilonCu = UltimateStrain(c->fcuk);
    m.xiB = m.beta1 / (1 + m.fy / (m.Es * m.epsilonCu));
    m.alphaSMax = m.xiB * (1 - 0.5 * m.xiB);
    m.rhoMin = std::max(0.002, 0.45 * m.ft / m.fy);
    return m;
}
