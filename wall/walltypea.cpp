// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallcalc.h"

#include "kernel/drawingid.h"
#include "kernel/numberformat.h"
#include "wall/wallsection.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Works out the moments of a wall panel fixed on three edges and free on the fourth, under earth
// and water load, and writes them as a report and a result box. MomentsOfTypeA does the arithmetic
// and fills a WallMoments; RenderWallTypeA formats it, and CalcWallTypeA hands it the computed
// moments through Rendered. Coefficients, moments, names and labels share one index, so reordering
// a single table would put values under the wrong names.
constexpr int kMoments = 6;

// By moment: the free-edge ends, the free-edge middle, the centre in x and y, the middle of the
// side edges and of the bottom edge; the result box names them so.
const std::array<QString, kMoments> kEarthNames = {u"M0xz"_s, u"Mox"_s, u"Mx"_s,
                                                   u"My"_s,   u"M0x"_s, u"M0y"_s};
const std::array<QString, kMoments> kWaterNames = {u"M0xz水"_s, u"Mox水"_s, u"Mx水"_s,
                                                   u"My水"_s,   u"M0x水"_s, u"M0y水"_s};

// The labels of the report.
constexpr std::array<const char16_t *, kMoments> kUniformLabels = {
    u"MU0Gxz1=", u"MGox1=", u"MDx1=", u"MDy1=", u"MU0Dx1=", u"MU0Dy1="};
constexpr std::array<const char16_t *, kMoments> kTriangularLabels = {
    u"MU0Gxz2=", u"MGox2=", u"MDx2=", u"MDy2=", u"MU0Dx2=", u"MU0Dy2="};
constexpr std::array<const char16_t *, kMoments> kSumLabels = {
    u"MU0Gxz=MU0Gxz1+MU0Gxz2=", u"MGox=MGox1+MGox2=",    u"MDx=MDx1+MDx2=",
    u"MDy=MDy1+MDy2=",          u"MU0Dx=MU0Dx1+MU0Dx2=", u"MU0Dy=MU0Dy1+MU0Dy2="};
constexpr std::array<const char16_t *, kMoments> kWaterLabels = {
    u"MU0Gxz水=", u"MGox水=", u"MDx水=", u"MDy水=", u"MU0Dx水=", u"MU0Dy水="};

} // namespace

WallMoments MomentsOfTypeA(const WallInputs &in, WallCoefficients coefficients)
{
    // Type A takes its moments on the horizontal span itself, unrounded.
    const WallValues v = WallInputValues(in);
    WallMoments m = MomentsByColumn(BoundaryType::A, v, std::move(coefficients), {in.Lx, v.lx});
    const double lx = v.lx;
    // The loads are set here, not by SetShorterSideLoads as in the other types, because the span
    // stays lx even when the other side is shorter. With lx = 4 and hw = 3, waterPressure is 30
    // and waterLoad is 16 × 30 = 480.
    m.spanSquared = lx * lx;
    m.uniformLoad = lx * lx * m.pressures.Pa;
    m.triangularLoad = lx * lx * m.loadDifference;
    m.waterLoad = lx * lx * v.hw * 10;
    m.waterPressure = v.hw * 10;
    for (size_t i = 0; i < kMoments; ++i) {
        // The sum is rounded, not its terms: 1.2344 + 2.3454 gives 3.580, though the terms print
        // as 1.234 and 2.345.
        m.superposed[i] = RoundedFixed(m.uniform[i] + m.triangular[i], 3);
        AddShownMoment(m, LoadCase::EarthOutside, kEarthNames[i], m.superposed[i]);
    }
    AddWaterMoments(m, kWaterNames);
    return m;
}

CalcOutcome RenderWallTypeA(const WallInputs &in, const WallMoments &m)
{
    // These two-decimal texts are for display; the moments printed beside them come from m, so
    // multiplying the printed factors can differ in the last digit.
    const QString aText = FormatFixed(m.uniformLoad, 2);
    const QString bText = FormatFixed(m.triangularLoad, 2);
    const QString wText = FormatFixed(m.waterLoad, 2);

    // "μ＝1/6" only names the method: type A converts no moment.
    TextLines report(TextKind::Report);
    AppendLoadLines(report, in, m, u"水侧压力：Pw=γDw×HD2=", u"b点土压强：Pb=Pc+Pv+PDw=");
    report.drawing(DrawingId::ReportPanel(BoundaryType::A))
        .line(u"（2）μ＝1/6 ； ", u"按照三边固支一边自由进行计算，图（2）")
        .line(u"在矩形荷载作用下：")
        .line(u"Pa×LDxU2=", aText, u"KN-m");
    AppendResultsHeading(report, m, true);
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kUniformLabels[i], m.uniformCoefficients.at[i].text, u"×", aText, u"=",
                    FormatFixed(m.uniform[i], 3), u"KN-m");
    report.line(u"在三角形荷载下：").line(u"(Pb-Pa)×LDxU2=", bText, u"KN-m");
    AppendResultsHeading(report, m, false);
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kTriangularLabels[i], m.triangularCoefficients.at[i].text, u"×", bText, u"=",
                    FormatFixed(m.triangular[i], 3), u"KN-m");
    report.line(u"迭加后：");
    // Prints the same rounded values that were added to the box, so both agree.
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kSumLabels[i], m.superposed[i].text, u"KN-m");
    report.line()
        .line(u"（3）池内壁水压计算：")
        .line(u"水池水位高度：", in.Hw, u"m")
        .line(u"Lx=", m.span.text, u"m", u"；", u"P=", FormatGeneral(m.waterPressure), u"KN/m")
        .line(u"在水压力的作用下：");
    AppendWaterLines(report, m, kWaterLabels, wText);
    report.line();

    return {{},
            WallBox(m, u"在土压力的作用下,壁板外侧：", u"在水压力的作用下，壁板内侧：", wText),
            report.lines()};
}

CalcOutcome CalcWallTypeA(const WallInputs &in)
{
    // The lambda supplies the inputs because Rendered passes on the moments alone; it holds them
    // by reference, so it must not outlive this call.
    return Rendered(ComputeWallTypeA(in),
                    [&](const WallMoments &m) { return RenderWallTypeA(in, m); });
}
