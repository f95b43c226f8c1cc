// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallcalc.h"

#include "kernel/numberformat.h"
#include "wall/wallsection.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Uniform load: the centre in x and y, the middle of the side edges, the middle of the
// horizontal edges. Triangular load: the centre in x, the largest span moment in x, the centre in
// y, the largest in y, the middle of the side edges, of the top edge and of the bottom edge.
constexpr int kUniform = 4;
constexpr int kTriangular = 7;
enum { U_Mx, U_My, U_M0x, U_M0y };
enum { T_Mx, T_Mxmax, T_My, T_Mymax, T_M0x, T_M0yTop, T_M0yBottom };

struct Superposed
{
    const char16_t *label;
    int uniform;
    int triangular;
};

// Type C adds the largest span moments of the triangular load to the centre moments of the
// uniform load, and gives the horizontal edges one line each.
constexpr std::array<Superposed, 5> kSums = {{
    {u"MDx=MDx1+MGxmax=", U_Mx, T_Mxmax},
    {u"MDy=MDy1+MGymax=", U_My, T_Mymax},
    {u"MU0Dx=M0Dx1+MU0Dx2=", U_M0x, T_M0x},
    {u"MU0Dy(上边)=MU0Dy1+MU0Dy2=", U_M0y, T_M0yTop},
    {u"MU0Dy(下边)=MU0Dy1+MU0Dy22=", U_M0y, T_M0yBottom},
}};
enum { S_Mx, S_My, S_M0x, S_M0yTop, S_M0yBottom };
// The centre moments converted to Poisson's ratio 1/6.
enum { ConvertedMx, ConvertedMy };

// The result box names the earth moments in its own order (below) and the water moments by
// column.
const std::array<QString, kTriangular> kWaterNames = {
    u"Mx水"_s, u"Mxmax水"_s, u"My水"_s, u"Mymax水"_s, u"M0x水"_s, u"M0y水"_s, u"M0y2水"_s};

// The labels of the report.
constexpr std::array<const char16_t *, kUniform> kUniformLabels = {u"MDx1=", u"MDy1=", u"MU0Dx1=",
                                                                   u"MU0Dy1="};
constexpr std::array<const char16_t *, kTriangular> kTriangularLabels = {
    u"Mx2=", u"MGxmax=", u"MDy=", u"MGymax=", u"MU0Dx2=", u"MU0Dy2=", u"MU0Dy22="};
constexpr std::array<const char16_t *, kTriangular> kWaterLabels = {
    u"Mx水=", u"MGxmax水=", u"MDy水=", u"MGymax水=", u"MU0Dx水=", u"MU0Dy水=", u"MU0Dy22水="};

} // namespace

WallMoments MomentsOfTypeC(const WallInputs &in, WallCoefficients coefficients)
{
    const WallValues v = WallInputValues(in);
    WallMoments m = MomentsByColumn(BoundaryType::C, v, std::move(coefficients), ShorterSide(v));
    SetShorterSideLoads(m, v.hw);
    // The bottom-edge moment takes Pb − Pa unrounded; the others in single precision.
    const double l = m.span.value;
    m.triangular[T_M0yBottom] = m.triangularCoefficients.at[T_M0yBottom].value *
                                (double(m.pressures.Pb) - double(m.pressures.Pa)) * l * l;
    // Handed on as their three-decimal texts.
    for (size_t k = 0; k < kSums.size(); ++k)
        m.superposed[k] = RoundedFixed(
            m.uniform[size_t(kSums[k].uniform)] + m.triangular[size_t(kSums[k].triangular)], 3);
    const auto &sum = m.superposed;
    m.converted[ConvertedMx] = PoissonConverted(sum[S_Mx], sum[S_My]);
    m.converted[ConvertedMy] = PoissonConverted(sum[S_My], sum[S_Mx]);

    // The largest span moments of the box are those of the triangular load alone, y before x.
    const auto earth = [&](const QString &name, const RoundedText &value) {
        AddShownMoment(m, LoadCase::EarthOutside, name, value);
    };
    earth(u"Mx"_s, m.converted[ConvertedMx]);
    earth(u"My"_s, m.converted[ConvertedMy]);
    earth(u"M0x"_s, sum[S_M0x]);
    earth(u"M0y1"_s, sum[S_M0yTop]);
    earth(u"M0y2"_s, sum[S_M0yBottom]);
    earth(u"Mymax"_s, RoundedFixed(m.triangular[T_Mymax], 3));
    earth(u"Mxmax"_s, RoundedFixed(m.triangular[T_Mxmax], 3));
    AddWaterMoments(m, kWaterNames);
    return m;
}

CalcOutcome RenderWallTypeC(const WallInputs &in, const WallMoments &m)
{
    const QString s1Text = FormatFixed(m.uniformLoad, 2);
    const QString s2Text = FormatFixed(m.triangularLoad, 2);
    const QString s3Text = FormatFixed(m.waterLoad, 2);
    std::array<QString, kUniform> uniformText;
    for (size_t i = 0; i < kUniform; ++i)
        uniformText[i] = FormatFixed(m.uniform[i], 3);
    std::array<QString, kTriangular> triangularText;
    for (size_t j = 0; j < kTriangular; ++j)
        triangularText[j] = FormatFixed(m.triangular[j], 3);
    const auto &sum = m.superposed;

    TextLines report(TextKind::Report);
    AppendLoadLines(report, in, m, u"水侧压力：Pw=γw×HD2=", u"b点土压强：Pb=Pc+Pv+Pw=");
    AppendUniformHeading(report, m, u"按照四边固支进行计算，图（2）");
    for (size_t i = 0; i < kUniform; ++i)
        report.line(kUniformLabels[i], m.uniformCoefficients.at[i].text, u"×", s1Text, u"=",
                    uniformText[i], u"KN-m");
    AppendTriangularHeading(report, m, s2Text);
    for (size_t j = 0; j < kTriangular; ++j)
        report.line(kTriangularLabels[j], m.triangularCoefficients.at[j].text, u"×", s2Text, u"=",
                    triangularText[j], u"KN-m");
    report.line(u"迭加后：");
    for (size_t k = 0; k < kSums.size(); ++k)
        report.line(kSums[k].label, uniformText[size_t(kSums[k].uniform)], u"+",
                    triangularText[size_t(kSums[k].triangular)], u"=", sum[k].text, u"KN-m");
    report.line(u"当μ＝1/6时，根据公式可得：")
        .line(u"MDx'=", sum[S_Mx].text, u"+", u"1/6×MDy=", m.converted[ConvertedMx].text, u"KN-m")
        .line(u"MDy'=", sum[S_My].text, u"+", u"1/6×MDx=", m.converted[ConvertedMy].text, u"KN-m");
    report.line()
        .line(u"池内壁水压计算：")
        .line(u"水池水位高度：", in.Hw, u"m")
        .line(u"在水压力的作用下：")
        .line(u"Min(Lx,Ly)=", m.span.text, u"m", u"；", u"P=", FormatGeneral(m.waterPressure),
              u"KN/m");
    AppendWaterLines(report, m, kWaterLabels, s3Text);

    return {{},
            WallBox(m, u"在土压力作用下，壁板外侧：：", u"在水压力作用下，壁板内侧：", s3Text),
            report.lines()};
}

CalcOutcome CalcWallTypeC(const WallInputs &in)
{
    return Rendered(ComputeWallTypeC(in),
                    [&](const WallMoments &m) { return RenderWallTypeC(in, m); });
}
