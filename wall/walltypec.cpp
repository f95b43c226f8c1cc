#include "wall/wallcalc.h"

#include "kernel/numberformat.h"
#include "wall/coefficienttables.h"
#include "wall/wallsection.h"

#include <array>

namespace {

// Uniform load: the centre in x and y, the middle of the side edges, the middle of the
// horizontal edges. Triangular load: the centre in x, the largest span moment in x, the centre in
// y, the largest in y, the middle of the side edges, of the top edge and of the bottom edge.
constexpr int kUniform = 4;
constexpr int kTriangular = 7;
enum { U_Mx, U_My, U_M0x, U_M0y };
enum { T_Mx, T_Mxmax, T_My, T_Mymax, T_M0x, T_M0yTop, T_M0yBottom };

constexpr std::array<const char16_t *, kUniform> kUniformLabels = {u"MDx1=", u"MDy1=", u"MU0Dx1=",
                                                                   u"MU0Dy1="};
constexpr std::array<const char16_t *, kTriangular> kTriangularLabels = {
    u"Mx2=", u"MGxmax=", u"MDy=", u"MGymax=", u"MU0Dx2=", u"MU0Dy2=", u"MU0Dy22="};
constexpr std::array<const char16_t *, kTriangular> kWaterLabels = {
    u"Mx水=", u"MGxmax水=", u"MDy水=", u"MGymax水=", u"MU0Dx水=", u"MU0Dy水=", u"MU0Dy22水="};
constexpr std::array<const char16_t *, kTriangular> kSummaryWaterLabels = {
    u"Mx水=", u"Mxmax水=", u"My水=", u"Mymax水=", u"M0x水=", u"M0y水=", u"M0y2水="};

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

} // namespace

CalcOutcome CalcWallTypeC(const WallInputs &in)
{
    if (std::optional<QList<Message>> refusal = WallRefusal(BoundaryType::C, in))
        return CalcOutcome::Refused(*refusal);

    const WallValues v = WallInputValues(in);
    const WallPressures p = ComputeWallPressures(v);
    const CoefficientSet rec = *LookupUniformC(in.Lx, in.Ly);
    const CoefficientSet trigon = *LookupTriangularC(in.Lx, in.Ly);
    const ShorterSideLoads loads = LoadsOnShorterSide(v, p);
    const double l = loads.l;
    const float d = loads.d;
    bool finite = loads.finite() && AllFinite({p.K, p.Pa, p.Pw, p.Pc, p.Pv, p.Pb, 10 * v.hw});
    std::array<double, kUniform> uniform{};
    for (size_t i = 0; i < kUniform; ++i) {
        uniform[i] = rec.at[i].value * p.Pa * l * l;
        finite = finite && AllFinite({uniform[i]});
    }
    std::array<double, kTriangular> triangular{}, water{};
    for (size_t j = 0; j < kTriangular; ++j) {
        // The bottom-edge moment takes Pb − Pa unrounded; the others in single precision.
        const double load = j == T_M0yBottom ? double(p.Pb) - double(p.Pa) : double(d);
        triangular[j] = trigon.at[j].value * load * l * l;
        water[j] = trigon.at[j].value * v.hw * 10 * l * l;
        finite = finite && AllFinite({triangular[j], water[j]});
    }
    std::array<RoundedText, kSums.size()> sum;
    for (size_t k = 0; finite && k < kSums.size(); ++k) {
        const double superposed =
            uniform[size_t(kSums[k].uniform)] + triangular[size_t(kSums[k].triangular)];
        finite = AllFinite({superposed});
        if (finite) // handed on as their three-decimal texts
            sum[k] = RoundedFixed(superposed, 3);
    }
    const double mxConverted = PoissonConverted(sum[S_Mx].value, sum[S_My].value);
    const double myConverted = PoissonConverted(sum[S_My].value, sum[S_Mx].value);
    if (!finite || !AllFinite({mxConverted, myConverted}))
        return CalcOutcome::Refused(OverflowError(LargestField(WallFields(), in)));

    const QString mxConvertedText = FormatFixed(mxConverted, 3);
    const QString myConvertedText = FormatFixed(myConverted, 3);
    const QString s1Text = FormatFixed(loads.s1, 2);
    const QString s2Text = FormatFixed(loads.s2, 2);
    const QString s3Text = FormatFixed(loads.s3, 2);
    std::array<QString, kUniform> uniformText;
    for (size_t i = 0; i < kUniform; ++i)
        uniformText[i] = FormatFixed(uniform[i], 3);
    std::array<QString, kTriangular> triangularText, waterText;
    for (size_t j = 0; j < kTriangular; ++j) {
        triangularText[j] = FormatFixed(triangular[j], 3);
        waterText[j] = FormatFixed(water[j], 3);
    }

    TextLines report;
    AppendLoadLines(report, in, p, trigon.lRatio, u"水侧压力：Pw=γw×HD2=",
                    u"b点土压强：Pb=Pc+Pv+Pw=");
    AppendUniformHeading(report, BoundaryType::C, u"按照四边固支进行计算，图（2）", loads);
    for (size_t i = 0; i < kUniform; ++i)
        report.line(kUniformLabels[i], rec.at[i].text, u"×", s1Text, u"=", uniformText[i], u"KN-m");
    AppendTriangularHeading(report, s2Text);
    for (size_t j = 0; j < kTriangular; ++j)
        report.line(kTriangularLabels[j], trigon.at[j].text, u"×", s2Text, u"=", triangularText[j],
                    u"KN-m");
    report.line(u"迭加后：");
    for (size_t k = 0; k < kSums.size(); ++k)
        report.line(kSums[k].label, uniformText[size_t(kSums[k].uniform)], u"+",
                    triangularText[size_t(kSums[k].triangular)], u"=", sum[k].text, u"KN-m");
    report.line(u"当μ＝1/6时，根据公式可得：")
        .line(u"MDx'=", sum[S_Mx].text, u"+", u"1/6×MDy=", mxConvertedText, u"KN-m")
        .line(u"MDy'=", sum[S_My].text, u"+", u"1/6×MDx=", myConvertedText, u"KN-m");
    report.line()
        .line(u"池内壁水压计算：")
        .line(u"水池水位高度：", in.Hw, u"m")
        .line(u"在水压力的作用下：")
        .line(u"Min(Lx,Ly)=", loads.side.text, u"m", u"；", u"P=", FormatGeneral(10 * v.hw),
              u"KN/m");
    for (size_t j = 0; j < kTriangular; ++j)
        report.line(kWaterLabels[j], trigon.at[j].text, u"×", s3Text, u"=", waterText[j], u"KN-m");

    TextLines summary;
    summary.line(u"在土压力作用下，壁板外侧：：")
        .line(u"Pb=", FormatFixed(p.Pb, 2), u"KN/m2")
        .line(u"Mx=", mxConvertedText, u"KN-m")
        .line(u"My=", myConvertedText, u"KN-m")
        .line(u"M0x=", sum[S_M0x].text, u"KN-m")
        .line(u"M0y1=", sum[S_M0yTop].text, u"KN-m")
        .line(u"M0y2=", sum[S_M0yBottom].text, u"KN-m")
        .line(u"Mymax=", triangularText[T_Mymax], u"KN-m")
        .line(u"Mxmax=", triangularText[T_Mxmax], u"KN-m")
        .line(u"在水压力作用下，壁板内侧：");
    for (size_t j = 0; j < kTriangular; ++j)
        summary.line(kSummaryWaterLabels[j], trigon.at[j].text, u"×", s3Text, u"=", waterText[j],
                     u"KN-m");

    return {{}, ResultBox(summary.text()), report.text(), report.drawings()};
}
