#include "wall/wallcalc.h"

#include "report/numberformat.h"
#include "wall/coefficienttables.h"

namespace {

struct TypeTables
{
    const CoefficientTable *uniform;
    const CoefficientTable *triangular;
    const char16_t *rangeMessage;
};

TypeTables TablesOf(BoundaryType type)
{
    switch (type) {
    case BoundaryType::A:
        return {&kUniformA, &kTriangularA, u"您所选择的板的类型(Ly/Lx)应在0.30→2.00范围内，请重新输入！"};
    case BoundaryType::B:
        return {&kUniformB, &kTriangularB, u"您所选择的板的类型(Ly/Lx)应在0.50→2.00范围内，请重新输入！"};
    case BoundaryType::C:
        break;
    }
    return {&kUniformC, &kTriangularC, u"您所选择的板的类型(Ly/Lx)应在0.50→1.00范围内，请重新输入！"};
}

} // namespace

std::optional<Message> WallRangeCheck(BoundaryType type, const WallInputs &in)
{
    // Spans that are not numbers are left to the validation of the calculation.
    if (!ParseNumber(in.Lx) || !ParseNumber(in.Ly))
        return std::nullopt;
    // A panel is in range when both of its tables have rows for it; for type A that is
    // 0.30 ≤ Ly/Lx ≤ 2.00, for type C 0.50 ≤ Lx/Ly ≤ 1.00 with Ly/Lx at most 2.00.
    const TypeTables tables = TablesOf(type);
    if (ReadCoefficients(*tables.uniform, in.Lx, in.Ly)
        && ReadCoefficients(*tables.triangular, in.Lx, in.Ly))
        return std::nullopt;
    return RangeError(QString::fromUtf16(tables.rangeMessage));
}

CalcOutcome CalculateWall(BoundaryType type, const WallInputs &in)
{
    if (std::optional<Message> range = WallRangeCheck(type, in))
        return CalcOutcome::Refused(*range);
    switch (type) {
    case BoundaryType::A:
        return CalcWallTypeA(in);
    case BoundaryType::B:
        return CalcWallTypeB(in);
    case BoundaryType::C:
        break;
    }
    return CalcWallTypeC(in);
}
