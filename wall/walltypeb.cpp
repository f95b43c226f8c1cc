// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallcalc.h"

#include "kernel/numberformat.h"
#include "wall/wallsection.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMoments = 6;

// Columns: the centre in x, the largest span moment in x, the centre in y, the largest in y, the
// middle of the side edges and of the bottom edge.
enum { Mx, Mxmax, My, Mymax, M0x, M0y };
// The span moments converted to Poisson's ratio 1/6.
enum { ConvertedMx, ConvertedMy, ConvertedMxmax, ConvertedMymax };

// The result box names the earth moments in its own order (below) and the water moments by
// column.
const std::array<QString, kMoments> kWaterNames = {u"Mx水"_s,    u"Mxmax水"_s, u"My水"_s,
                                                   u"Mymax水"_s, u"M0x水"_s,   u"M0y水"_s};

// The labels of the report.
constexpr std::array<const char16_t *, kMoments> kUniformLabels = {
    u"MDx1=", u"MGxmax1=", u"MDy1=", u"MGymax1=", u"MU0Dx1=", u"MU0Dy1="};
constexpr std::array<const char16_t *, kMoments> kTriangularLabels = {
    u"MDx2=", u"MGxmax2=", u"MDy2=", u"MGymax2=", u"MU0Dx2=", u"MU0Dy2="};
constexpr std::array<const char16_t *, kMoments> kSumLabels = {
    u"MDx=MDx1+MDx2=",          u"MGxmax=MGxmax1+MGxmax2=", u"MDy=MDy1+MDy2=",
    u"MGymax=MGymax1+MGymax2=", u"MU0Dx=MU0Dx1+MU0Dx2=",    u"MU0Dy=MU0Dy1+MU0Dy2="};
constexpr std::array<const char16_t *, kMoments> kWaterLabels = {
    u"MDx2水=", u"MGxmax水=", u"MDy水=", u"MGymax水=", u"MU0Dx水=", u"MU0Dy水="};

} // namespace

WallMoments MomentsOfTypeB(const WallInputs &in, WallCoefficients coefficients)
{
    const WallValues v = WallInputValues(in);
    WallMoments m = MomentsByColumn(BoundaryType::B, v, std::move(coefficients), ShorterSide(v));
    SetShorterSideLoads(m, v.hw);
    // The superposed moments are handed on as their three-decimal texts; Poisson's ratio 1/6
    // converts the span moments, the support moments stay as they are.
    for (size_t i = 0; i < kMoments; ++i)
        m.superposed[i] = RoundedFixed(m.uniform[i] + m.triangular[i], 3);
    const auto &sum = m.superposed;
    m.converted = {PoissonConverted(sum[Mx], sum[My]), PoissonConverted(sum[My], sum[Mx]),
                   PoissonConverted(sum[Mxmax], sum[Mymax]),
                   PoissonConverted(sum[Mymax], sum[Mxmax])};

    const auto earth = [&](const QString &name, const RoundedText &value) {
        AddShownMoment(m, LoadCase::EarthOutside, name, value);
    };
    earth(u"Mx"_s, m.converted[ConvertedMx]);
    earth(u"My"_s, m.converted[ConvertedMy]);
    earth(u"M0x"_s, sum[M0x]);
    earth(u"M0y"_s, sum[M0y]);
    earth(u"Mxmax"_s, m.converted[ConvertedMxmax]);
    earth(u"Mymax"_s, m.converted[ConvertedMymax]);
    AddWaterMoments(m, kWaterNames);
    return m;
}

CalcOutcome RenderWallTypeB(const WallInputs &in, const WallMoments &m)
{
    const QString s1Text = FormatFixed(m.uniformLoad, 2);
    const QString s2Text = FormatFixed(m.triangularLoad, 2);
    const QString s3Text = FormatFixed(m.waterLoad, 2);
    const auto &sum = m.superposed;
    const auto &converted = m.converted;

    TextLines report(TextKind::Report);
    AppendLoadLines(report, in, m, u"水侧压力：Pw=γDw×HD2=", u"b点土压强：Pb=Pc+Pv+Pw=");
    AppendUniformHeading(report, m, u"按照三边固支一边简支进行计算，图（2）");
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kUniformLabels[i], m.uniformCoefficients.at[i].text, u"×", s1Text, u"=",
                    FormatFixed(m.uniform[i], 3), u"KN-m");
    AppendTriangularHeading(report, m, s2Text);
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kTriangularLabels[i], m.triangularCoefficients.at[i].text, u"×", s2Text, u"=",
                    FormatFixed(m.triangular[i], 3), u"KN-m");
    report.line(u"迭加后：");
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kSumLabels[i], sum[i].text, u"KN-m");
    report.line(u"当μ＝1/6时，根据公式可得：")
        .line(u"MDx'=", sum[Mx].text, u"+", u"1/6×MDy=", converted[ConvertedMx].text, u"KN-m")
        .line(u"MDy'=", sum[My].text, u"+", u"1/6×MDx=", converted[ConvertedMy].text, u"KN-m")
        .line(u"MGxmax'=", sum[Mxmax].text, u"+", u"1/6×MGymax=", converted[ConvertedMxmax].text,
              u"KN-m")
        .line(u"MGymax'=", sum[Mymax].text, u"+", u"1/6×MGxmax=", converted[ConvertedMymax].text,
              u"KN-m");
    report.line()
        .line(u"池内壁水压计算：")
        .line(u"水池水位高度：", in.Hw, u"m")
        .line(u"Min(Lx,Ly)=", m.span.text, u"m", u"；", u"P=", FormatGeneral(m.waterPressure),
              u"KN/m")
        .line(u"在水压力的作用下：");
    AppendWaterLines(report, m, kWaterLabels, s3Text);

    return {{},
            WallBox(m, u"壁板在土压力作用下，壁板外侧：", u"壁板在水压力作用下：", s3Text),
            report.lines()};
}

CalcOutcome CalcWallTypeB(const WallInputs &in)
{
    return Rendered(ComputeWallTypeB(in),
                    [&](const WallMoments &m) { return RenderWallTypeB(in, m); });
}
