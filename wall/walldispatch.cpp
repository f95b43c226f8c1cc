// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallcalc.h"

#include "kernel/numberformat.h"
#include "plates/coefficienttables.h"
#include "wall/wallsection.h"

#include <algorithm>

namespace {

// The range the main window checks before a calculation: the side ratio it tests, and the two
// tables the type reads.
struct TypeRange
{
    SideRatioKind tested;
    double low;
    double high;
    const CoefficientTable *uniform;
    const CoefficientTable *triangular;
    const char16_t *message;
};

TypeRange RangeOf(BoundaryType type)
{
    switch (type) {
    case BoundaryType::A:
        return {SideRatioKind::LyOverLx,
                0.30,
                2.00,
                &kUniformA,
                &kTriangularA,
                u"您所选择的板的类型(Ly/Lx)应在0.30→2.00范围内，请重新输入！"};
    case BoundaryType::B:
        return {SideRatioKind::LyOverLx,
                0.50,
                2.00,
                &kUniformB,
                &kTriangularB,
                u"您所选择的板的类型(Ly/Lx)应在0.50→2.00范围内，请重新输入！"};
    case BoundaryType::C:
        break;
    }
    // Type C tests Lx/Ly, the key of its uniform table, although the message names Ly/Lx.
    return {SideRatioKind::LxOverLy,
            0.50,
            1.00,
            &kUniformC,
            &kTriangularC,
            u"您所选择的板的类型(Ly/Lx)应在0.50→1.00范围内，请重新输入！"};
}

} // namespace

std::optional<Message> WallRangeCheck(BoundaryType type, const WallInputs &in)
{
    // Spans that are not numbers, or negative, are left to the checks of the calculation, which
    // name the field.
    const std::optional<double> lx = ParseNumber(in.Lx);
    const std::optional<double> ly = ParseNumber(in.Ly);
    if (!lx || !ly || *lx < 0 || *ly < 0)
        return std::nullopt;
    const TypeRange range = RangeOf(type);
    const std::optional<float> ratio =
        range.tested == SideRatioKind::LyOverLx ? SideRatio(in.Ly, in.Lx) : SideRatio(in.Lx, in.Ly);
    // Both tables must have rows for the panel too: for type C, Lx/Ly can round into its range
    // while Ly/Lx rounds out of the triangular table.
    if (ratio && *ratio >= range.low && *ratio <= range.high &&
        ReadCoefficients(*range.uniform, in.Lx, in.Ly) &&
        ReadCoefficients(*range.triangular, in.Lx, in.Ly))
        return std::nullopt;
    return RangeError(QString::fromUtf16(range.message));
}

namespace {

// The range message of the type where the plate does not reach the panel (a zero span, or a
// side ratio beyond kPlateRatioReach); spans that are not numbers, or negative, are left to the
// checks of the calculation, as WallRangeCheck leaves them.
std::optional<Message> PlateRangeCheck(BoundaryType type, const WallInputs &in)
{
    const std::optional<double> lx = ParseNumber(in.Lx);
    const std::optional<double> ly = ParseNumber(in.Ly);
    if (!lx || !ly || *lx < 0 || *ly < 0 || PlateReaches(*lx, *ly))
        return std::nullopt;
    return RangeError(QString::fromUtf16(RangeOf(type).message));
}

// The coefficients of the type's panel, read from its tables: only for a panel they cover.
WallCoefficients TableCoefficients(BoundaryType type, const WallInputs &in)
{
    const TypeRange range = RangeOf(type);
    return {*LookupCoefficients(*range.uniform, in.Lx, in.Ly),
            *LookupCoefficients(*range.triangular, in.Lx, in.Ly)};
}

// The coefficients of the same columns by plate theory: only for a panel the plate reaches.
WallCoefficients PlateCoefficients(BoundaryType type, const WallInputs &in)
{
    const TypeRange range = RangeOf(type);
    const WallValues v = WallInputValues(in);
    const float lRatio = *SideRatio(in.Ly, in.Lx);
    const PanelTable &uniformTable = PanelTableOf(*range.uniform);
    const PanelColumnValues uniform = PlateColumnValues(uniformTable, v.lx, v.ly);
    const PanelColumnValues triangular =
        PlateColumnValues(PanelTableOf(*range.triangular), v.lx, v.ly);
    WallCoefficients coefficients{PlateCoefficientSet(uniform, lRatio),
                                  PlateCoefficientSet(triangular, lRatio),
                                  PlateMethodOf(uniformTable, uniform)};
    if (type == BoundaryType::A)
        coefficients.cornerDepth = kM0xzBelowTop * std::min(v.lx, v.ly);
    return coefficients;
}

// The numbers of inputs that passed the checks of the type, refused when one overflows.
Computed<WallMoments> CheckedMoments(BoundaryType type, const WallInputs &in,
                                     CoefficientMethod method)
{
    WallCoefficients coefficients = method == CoefficientMethod::Plate
                                        ? PlateCoefficients(type, in)
                                        : TableCoefficients(type, in);
    WallMoments m = type == BoundaryType::A   ? MomentsOfTypeA(in, std::move(coefficients))
                    : type == BoundaryType::B ? MomentsOfTypeB(in, std::move(coefficients))
                                              : MomentsOfTypeC(in, std::move(coefficients));
    return RefusedUnlessFinite(std::move(m), WallFields(), in);
}

// The boxes of the inputs that are not numbers, else those of the values out of range, else the
// box of water standing higher than the wall.
QList<Message> InputRefusal(const WallInputs &in)
{
    if (QList<Message> boxes = ValidateWallInputs(in); !boxes.isEmpty())
        return boxes;
    if (QList<Message> boxes = CheckWallValues(in); !boxes.isEmpty())
        return boxes;
    if (std::optional<Message> box = CheckWaterLevel(in))
        return {*box};
    return {};
}

// The checks of one type: the boxes of the inputs, else the range message.
Computed<WallMoments> ComputeWallOfType(BoundaryType type, const WallInputs &in)
{
    if (QList<Message> boxes = InputRefusal(in); !boxes.isEmpty())
        return Computed<WallMoments>::Refused(boxes);
    if (std::optional<Message> range = WallRangeCheck(type, in))
        return Computed<WallMoments>::Refused(*range);
    return CheckedMoments(type, in, CoefficientMethod::Tables);
}

} // namespace

Computed<WallMoments> ComputeWallTypeA(const WallInputs &in)
{
    return ComputeWallOfType(BoundaryType::A, in);
}

Computed<WallMoments> ComputeWallTypeB(const WallInputs &in)
{
    return ComputeWallOfType(BoundaryType::B, in);
}

Computed<WallMoments> ComputeWallTypeC(const WallInputs &in)
{
    return ComputeWallOfType(BoundaryType::C, in);
}

Computed<WallMoments> ComputeWall(BoundaryType type, const WallInputs &in, CoefficientMethod method)
{
    // The range check runs first; the type's own checks would only repeat it, since it passes
    // spans that are not numbers to the validation, which refuses them.
    const std::optional<Message> range =
        method == CoefficientMethod::Plate ? PlateRangeCheck(type, in) : WallRangeCheck(type, in);
    if (range)
        return Computed<WallMoments>::Refused(*range);
    if (QList<Message> boxes = InputRefusal(in); !boxes.isEmpty())
        return Computed<WallMoments>::Refused(boxes);
    return CheckedMoments(type, in, method);
}

CalcOutcome RenderWall(const WallInputs &in, const WallMoments &m)
{
    switch (m.type) {
    case BoundaryType::A:
        return RenderWallTypeA(in, m);
    case BoundaryType::B:
        return RenderWallTypeB(in, m);
    case BoundaryType::C:
        break;
    }
    return RenderWallTypeC(in, m);
}

CalcOutcome CalcWall(BoundaryType type, const WallInputs &in, CoefficientMethod method)
{
    CalcOutcome outcome = Rendered(ComputeWall(type, in, method),
                                   [&](const WallMoments &m) { return RenderWall(in, m); });
    // Refused by the range of the tables alone (it is checked first), for a panel the plate
    // reaches: the box offers the plate.
    if (method == CoefficientMethod::Tables && WallRangeCheck(type, in) &&
        !PlateRangeCheck(type, in))
        outcome.offer = PlateOffer();
    return outcome;
}
