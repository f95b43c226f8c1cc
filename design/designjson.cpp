// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designjson.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the enums' values.
constexpr QLatin1StringView kElements[] = {"wall"_L1, "bottom"_L1, "cover"_L1};
// The last two load cases share one word, so "case" alone does not tell them apart; "element" has
// to.
constexpr QLatin1StringView kCases[] = {"earth"_L1, "water"_L1, "slab"_L1, "slab"_L1};
constexpr QLatin1StringView kFaces[] = {"inner"_L1, "outer"_L1, "top"_L1, "bottom"_L1};
// Same order as DesignStatus: a status added there needs its word at the same position here, or
// the cast index reads the wrong entry or runs past the end.
constexpr QLatin1StringView kStatuses[] = {"ok"_L1, "section"_L1, "steel"_L1, "crack"_L1,
                                           "minimumSteel"_L1};

QJsonObject MaterialsJson(const DesignMaterials &m)
{
    return {{"fc"_L1, m.fc},
            {"ft"_L1, m.ft},
            {"ftk"_L1, m.ftk},
            {"fy"_L1, m.fy},
            {"Es"_L1, m.Es},
            {"nu"_L1, m.nu},
            {"alpha1"_L1, m.alpha1},
            {"beta1"_L1, m.beta1},
            {"epsilonCu"_L1, m.epsilonCu},
            {"xiB"_L1, m.xiB},
            {"alphaSMax"_L1, m.alphaSMax},
            {"rhoMin"_L1, m.rhoMin}};
}

} // namespace

QJsonObject DesignRowJson(const DesignRow &row)
{
    const std::optional<DesignBars> &b = row.bars;
    // The bars' numbers, null when there are no bars.
    const auto bar = [&b](auto member) {
        // Takes a pointer to an int or a double member alike; the cast to double gives d and s the
        // same JSON type as the rest. A default QJsonValue is null, so the key stays present
        // without bars.
        return b ? QJsonValue(double((*b).*member)) : QJsonValue();
    };
    // QJsonObject sorts its keys, so the order written here does not reach the output.
    return {{"element"_L1, kElements[int(row.element)]},
            {"case"_L1, kCases[int(row.loadCase)]},
            {"name"_L1, row.name},
            {"Mk"_L1, row.Mk},
            {"face"_L1, kFaces[int(row.face)]},
            {"h"_L1, row.h},
            {"c"_L1, row.c},
            {"M"_L1, row.M},
            {"h0"_L1, bar(&DesignBars::h0)},
            {"alphaS"_L1, bar(&DesignBars::alphaS)},
            {"xi"_L1, bar(&DesignBars::xi)},
            {"AsReq"_L1, bar(&DesignBars::AsReq)},
            {"AsMin"_L1, row.AsMin},
            {"d"_L1, bar(&DesignBars::d)},
            {"s"_L1, bar(&DesignBars::s)},
            {"As"_L1, bar(&DesignBars::As)},
            {"sigmaSk"_L1, bar(&DesignBars::sigmaSk)},
            {"psi"_L1, bar(&DesignBars::psi)},
            {"wMax"_L1, bar(&DesignBars::wMax)},
            {"status"_L1, kStatuses[int(row.status)]}};
}

QJsonObject DesignResultJson(const DesignResult &result)
{
    // The array keeps the order of result.rows, which is that of the moments handed to
    // ComputeDesign.
    QJsonArray rows;
    for (const DesignRow &row : result.rows)
        rows.append(DesignRowJson(row));
    return {{"materials"_L1, MaterialsJson(result.materials)}, {"rows"_L1, rows}};
}
