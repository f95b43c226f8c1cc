#include "wall/wallcalc.h"

#include "kernel/numberformat.h"
#include "wall/coefficienttables.h"
#include "wall/wallsection.h"

#include <array>

namespace {

constexpr int kMoments = 6;

// Labels by moment: the centre in x, the largest span moment in x, the centre in y, the largest
// in y, the middle of the side edges and of the bottom edge.
constexpr std::array<const char16_t *, kMoments> kUniformLabels = {
    u"MDx1=", u"MGxmax1=", u"MDy1=", u"MGymax1=", u"MU0Dx1=", u"MU0Dy1="};
constexpr std::array<const char16_t *, kMoments> kTriangularLabels = {
    u"MDx2=", u"MGxmax2=", u"MDy2=", u"MGymax2=", u"MU0Dx2=", u"MU0Dy2="};
constexpr std::array<const char16_t *, kMoments> kSumLabels = {
    u"MDx=MDx1+MDx2=",          u"MGxmax=MGxmax1+MGxmax2=", u"MDy=MDy1+MDy2=",
    u"MGymax=MGymax1+MGymax2=", u"MU0Dx=MU0Dx1+MU0Dx2=",    u"MU0Dy=MU0Dy1+MU0Dy2="};
constexpr std::array<const char16_t *, kMoments> kWaterLabels = {
    u"MDx2水=", u"MGxmax水=", u"MDy水=", u"MGymax水=", u"MU0Dx水=", u"MU0Dy水="};
constexpr std::array<const char16_t *, kMoments> kSummaryWaterLabels = {
    u"Mx水=", u"Mxmax水=", u"My水=", u"Mymax水=", u"M0x水=", u"M0y水="};

enum { Mx, Mxmax, My, Mymax, M0x, M0y };

} // namespace

CalcOutcome CalcWallTypeB(const WallInputs &in)
{
    if (std::optional<QList<Message>> refusal = WallRefusal(BoundaryType::B, in))
        return CalcOutcome::Refused(*refusal);

    const WallValues v = WallInputValues(in);
    const WallPressures p = ComputeWallPressures(v);
    const CoefficientSet rec = *LookupUniformB(in.Lx, in.Ly);
    const CoefficientSet trigon = *LookupTriangularB(in.Lx, in.Ly);
    const ShorterSideLoads loads = LoadsOnShorterSide(v, p);
    const double l = loads.l;
    const float d = loads.d;
    std::array<double, kMoments> uniform{}, triangular{}, water{};
    bool finite = loads.finite() && AllFinite({p.K, p.Pa, p.Pw, p.Pc, p.Pv, p.Pb, 10 * v.hw});
    std::array<RoundedText, kMoments> sum;
    for (size_t i = 0; i < kMoments; ++i) {
        uniform[i] = rec.at[i].value * p.Pa * l * l;
        triangular[i] = trigon.at[i].value * d * l * l;
        water[i] = trigon.at[i].value * v.hw * 10 * l * l;
        const double superposed = rec.at[i].value * p.Pa * l * l + trigon.at[i].value * d * l * l;
        finite = finite && AllFinite({uniform[i], triangular[i], water[i], superposed});
        if (finite) // the superposed moments are handed on as their three-decimal texts
            sum[i] = RoundedFixed(superposed, 3);
    }
    // Poisson's ratio 1/6 for the span moments; the support moments stay as they are.
    const std::array<double, 4> converted = {PoissonConverted(sum[Mx].value, sum[My].value),
                                             PoissonConverted(sum[My].value, sum[Mx].value),
                                             PoissonConverted(sum[Mxmax].value, sum[Mymax].value),
                                             PoissonConverted(sum[Mymax].value, sum[Mxmax].value)};
    if (!finite || !AllFinite({converted[0], converted[1], converted[2], converted[3]}))
        return CalcOutcome::Refused(OverflowError(LargestField(WallFields(), in)));

    const QString mxConverted = FormatFixed(converted[0], 3);
    const QString myConverted = FormatFixed(converted[1], 3);
    const QString mxmaxConverted = FormatFixed(converted[2], 3);
    const QString mymaxConverted = FormatFixed(converted[3], 3);
    const QString s1Text = FormatFixed(loads.s1, 2);
    const QString s2Text = FormatFixed(loads.s2, 2);
    const QString s3Text = FormatFixed(loads.s3, 2);
    std::array<QString, kMoments> waterText;
    for (size_t i = 0; i < kMoments; ++i)
        waterText[i] = FormatFixed(water[i], 3);

    TextLines report;
    AppendLoadLines(report, in, p, trigon.lRatio, u"水侧压力：Pw=γDw×HD2=",
                    u"b点土压强：Pb=Pc+Pv+Pw=");
    AppendUniformHeading(report, BoundaryType::B, u"按照三边固支一边简支进行计算，图（2）", loads);
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kUniformLabels[i], rec.at[i].text, u"×", s1Text, u"=",
                    FormatFixed(uniform[i], 3), u"KN-m");
    AppendTriangularHeading(report, s2Text);
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kTriangularLabels[i], trigon.at[i].text, u"×", s2Text, u"=",
                    FormatFixed(triangular[i], 3), u"KN-m");
    report.line(u"迭加后：");
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kSumLabels[i], sum[i].text, u"KN-m");
    report.line(u"当μ＝1/6时，根据公式可得：")
        .line(u"MDx'=", sum[Mx].text, u"+", u"1/6×MDy=", mxConverted, u"KN-m")
        .line(u"MDy'=", sum[My].text, u"+", u"1/6×MDx=", myConverted, u"KN-m")
        .line(u"MGxmax'=", sum[Mxmax].text, u"+", u"1/6×MGymax=", mxmaxConverted, u"KN-m")
        .line(u"MGymax'=", sum[Mymax].text, u"+", u"1/6×MGxmax=", mymaxConverted, u"KN-m");
    report.line()
        .line(u"池内壁水压计算：")
        .line(u"水池水位高度：", in.Hw, u"m")
        .line(u"Min(Lx,Ly)=", loads.side.text, u"m", u"；", u"P=", FormatGeneral(10 * v.hw),
              u"KN/m")
        .line(u"在水压力的作用下：");
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kWaterLabels[i], trigon.at[i].text, u"×", s3Text, u"=", waterText[i], u"KN-m");

    TextLines summary;
    summary.line(u"壁板在土压力作用下，壁板外侧：")
        .line(u"Pb=", FormatFixed(p.Pb, 2), u"KN/m2")
        .line(u"Mx=", mxConverted, u"KN-m")
        .line(u"My=", myConverted, u"KN-m")
        .line(u"M0x=", sum[M0x].text, u"KN-m")
        .line(u"M0y=", sum[M0y].text, u"KN-m")
        .line(u"Mxmax=", mxmaxConverted, u"KN-m")
        .line(u"Mymax=", mymaxConverted, u"KN-m")
        .line(u"壁板在水压力作用下：");
    for (size_t i = 0; i < kMoments; ++i)
        summary.line(kSummaryWaterLabels[i], trigon.at[i].text, u"×", s3Text, u"=", waterText[i],
                     u"KN-m");

    return {{}, ResultBox(summary.text()), report.text(), report.drawings()};
}
