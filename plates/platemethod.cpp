// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/platemethod.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// These two strings are the stored values of the method field. MethodFieldSpec lists both,
// PlateOffer hands out kPlate and MethodOf compares with it, so the spelling must agree in all
// three.
constexpr char16_t kTables[] = u"table";
constexpr char16_t kPlate[] = u"plate";
constexpr char16_t kOfferAnswer[] = u"按板理论计算";

constexpr const char16_t *kSideNames[] = {u"左", u"右", u"下", u"上"}; // by Side
constexpr const char16_t *kEdgeNames[] = {u"固支", u"简支", u"自由"};  // by Edge

// The edges grouped by condition, in the order of their first side: "左、右、下边固支，上边自由";
// "四边固支" when all are alike.
QString EdgeConditions(const PlateEdges &edges)
{
    // Each edge in turn gathers all the sides that share its condition, so edges that are alike
    // build the same text and the contains test below keeps it once. For CCCF the first three
    // edges all give "左、右、下边固支" and the top gives "上边自由".
    QStringList groups;
    for (const Edge edge : {edges.left, edges.right, edges.bottom, edges.top}) {
        QStringList sides;
        for (const Side side : kSides) {
            if (edges.at(side) == edge)
                sides.append(QString::fromUtf16(kSideNames[size_t(side)]));
        }
        const QString group = (sides.size() == 4 ? u"四"_s : sides.join(u"、"_s)) + u"边"_s +
                              QString::fromUtf16(kEdgeNames[size_t(edge)]);
        if (!groups.contains(group))
            groups.append(group);
    }
    return groups.join(u"，"_s);
}

QString PoissonText(double nu)
{
    // The comparison is exact: only the double nearest to 1/6 prints as a fraction, while a
    // rounded 0.1667 prints as a number.
    return nu == 1.0 / 6 ? u"1/6"_s : FormatGeneral(nu);
}

} // namespace

FieldSpec MethodFieldSpec()
{
    return {kMethodField.toString(),
            {},
            {},
            u"coefficients from the tables, or by plate theory for any side ratio"_s,
            QString::fromUtf16(kTables),
            {QString::fromUtf16(kTables), QString::fromUtf16(kPlate)},
            true};
}

CoefficientMethod MethodOf(const FieldTexts &texts)
{
    // Any text other than kPlate, an empty one included, means the tables.
    return texts.value(kMethodField.toString()) == QStringView(kPlate) ? CoefficientMethod::Plate
                                                                       : CoefficientMethod::Tables;
}

bool PlateReaches(double lx, double ly)
{
    // Zero, negative, infinite and NaN spans are turned away first, so the quotient below always
    // divides by a positive number. The order of the spans does not matter: 12 by 0.01 and 0.01 by
    // 12 both give 1200, beyond the reach of 1000.
    if (!(std::isfinite(lx) && std::isfinite(ly) && lx > 0 && ly > 0))
        return false;
    return std::max(lx, ly) / std::min(lx, ly) <= kPlateRatioReach;
}

CalcOffer PlateOffer()
{
    return {QString::fromUtf16(kOfferAnswer),
            {{kMethodField.toString(), QString::fromUtf16(kPlate)}}};
}

Coefficient PlateCoefficient(double value)
{
    constexpr int kDigits = 4;
    constexpr int kMinDecimals = 5;
    // Zero has no finite logarithm to convert to an int below, so it leaves here together with the
    // infinities and NaN.
    if (value == 0 || !std::isfinite(value))
        return RoundedFixed(value, kMinDecimals);
    // The power of ten of the first significant digit. For 0.00123 it is -3, which gives 4 - 1 + 3
    // = 6 decimals; for 0.5 it is -1, and the 4 decimals are raised to 5.
    const int leading = int(std::floor(std::log10(std::abs(value))));
    const int decimals = std::clamp(kDigits - 1 - leading, kMinDecimals, kMaxPlateDecimals);
    Coefficient rounded = RoundedFixed(value, decimals);
    // Nothing left at the most decimals: a zero of the plate (My of a long slab at ν = 0).
    if (rounded.value == 0)
        return RoundedFixed(0.0, kMinDecimals);
    // Rounded up to the next power of ten (0.0099996 to 0.010000), it needs one decimal less.
    if (decimals > kMinDecimals && std::abs(rounded.value) >= std::pow(10.0, kDigits - decimals))
        return RoundedFixed(value, decimals - 1);
    return rounded;
}

CoefficientSet PlateCoefficientSet(const PanelColumnValues &plate, float lRatio)
{
    CoefficientSet set;
    set.columns = plate.columns;
    set.lRatio = lRatio;
    for (int c = 0; c < plate.columns; ++c)
        set.at[size_t(c)] = PlateCoefficient(plate.values[size_t(c)]);
    return set;
}

PlateMethod PlateMethodOf(const PanelTable &table, const PanelColumnValues &plate)
{
    // The table's edges must be four of the letters C, S and F, in the order left, right, bottom,
    // top, so that ParseEdges yields a value here.
    return {*ParseEdges(QStringView(table.edges)), table.nu, plate.result.terms};
}

QString PlateMethodLine(const PlateMethod &method)
{
    return u"板理论（Ritz法）："_s + EdgeConditions(method.edges) + u"（"_s +
           EdgesText(method.edges) + u"），μ="_s + PoissonText(method.nu) + u"，级数"_s +
           QString::number(method.terms) + u"项"_s;
}
