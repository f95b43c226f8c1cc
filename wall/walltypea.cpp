#include "wall/wallcalc.h"

#include "kernel/drawingid.h"
#include "kernel/numberformat.h"
#include "wall/coefficienttables.h"
#include "wall/wallsection.h"

#include <array>

namespace {

constexpr int kMoments = 6;

// Labels by moment: the free-edge ends, the free-edge middle, the centre in x and y, the middle
// of the side edges and of the bottom edge.
constexpr std::array<const char16_t *, kMoments> kUniformLabels = {
    u"MU0Gxz1=", u"MGox1=", u"MDx1=", u"MDy1=", u"MU0Dx1=", u"MU0Dy1="};
constexpr std::array<const char16_t *, kMoments> kTriangularLabels = {
    u"MU0Gxz2=", u"MGox2=", u"MDx2=", u"MDy2=", u"MU0Dx2=", u"MU0Dy2="};
constexpr std::array<const char16_t *, kMoments> kSumLabels = {
    u"MU0Gxz=MU0Gxz1+MU0Gxz2=", u"MGox=MGox1+MGox2=",    u"MDx=MDx1+MDx2=",
    u"MDy=MDy1+MDy2=",          u"MU0Dx=MU0Dx1+MU0Dx2=", u"MU0Dy=MU0Dy1+MU0Dy2="};
constexpr std::array<const char16_t *, kMoments> kWaterLabels = {
    u"MU0Gxz水=", u"MGox水=", u"MDx水=", u"MDy水=", u"MU0Dx水=", u"MU0Dy水="};
constexpr std::array<const char16_t *, kMoments> kSummaryLabels = {u"M0xz=", u"Mox=", u"Mx=",
                                                                   u"My=",   u"M0x=", u"M0y="};
constexpr std::array<const char16_t *, kMoments> kSummaryWaterLabels = {
    u"M0xz水=", u"Mox水=", u"Mx水=", u"My水=", u"M0x水=", u"M0y水="};

} // namespace

CalcOutcome CalcWallTypeA(const WallInputs &in)
{
    if (std::optional<QList<Message>> refusal = WallRefusal(BoundaryType::A, in))
        return CalcOutcome::Refused(*refusal);

    const WallValues v = WallInputValues(in);
    const WallPressures p = ComputeWallPressures(v);
    const CoefficientSet trigon = *LookupTriangularA(in.Lx, in.Ly);
    const CoefficientSet rec = *LookupUniformA(in.Lx, in.Ly);

    // Type A multiplies by the horizontal span itself; "μ＝1/6" only names the method here.
    const double lx = v.lx;
    const float d = float(p.Pb - double(p.Pa));
    const double a = lx * lx * p.Pa;
    const double b = lx * lx * d;
    const double w = lx * lx * v.hw * 10;
    const double pWater = v.hw * 10;
    std::array<double, kMoments> uniform{}, triangular{}, earth{}, water{};
    bool finite = AllFinite({p.K, p.Pa, p.Pw, p.Pc, p.Pv, p.Pb, d, a, b, w, pWater});
    for (size_t i = 0; i < kMoments; ++i) {
        uniform[i] = rec.at[i].value * p.Pa * lx * lx;
        triangular[i] = trigon.at[i].value * d * lx * lx;
        earth[i] = uniform[i] + triangular[i];
        water[i] = trigon.at[i].value * v.hw * 10 * lx * lx;
        finite = finite && AllFinite({uniform[i], triangular[i], earth[i], water[i]});
    }
    if (!finite)
        return CalcOutcome::Refused(OverflowError(LargestField(WallFields(), in)));

    const QString aText = FormatFixed(a, 2);
    const QString bText = FormatFixed(b, 2);
    const QString wText = FormatFixed(w, 2);
    std::array<QString, kMoments> earthText, waterText;
    for (size_t i = 0; i < kMoments; ++i) {
        earthText[i] = FormatFixed(earth[i], 3);
        waterText[i] = FormatFixed(water[i], 3);
    }

    TextLines report;
    AppendLoadLines(report, in, p, rec.lRatio, u"水侧压力：Pw=γDw×HD2=",
                    u"b点土压强：Pb=Pc+Pv+PDw=");
    report.drawing(DrawingId::ReportPanel(BoundaryType::A))
        .line(u"（2）μ＝1/6 ； ", u"按照三边固支一边自由进行计算，图（2）")
        .line(u"在矩形荷载作用下：")
        .line(u"Pa×LDxU2=", aText, u"KN-m")
        .line(u"查表计算结果如下：");
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kUniformLabels[i], rec.at[i].text, u"×", aText, u"=",
                    FormatFixed(uniform[i], 3), u"KN-m");
    report.line(u"在三角形荷载下：")
        .line(u"(Pb-Pa)×LDxU2=", bText, u"KN-m")
        .line(u"查表计算结果如下：");
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kTriangularLabels[i], trigon.at[i].text, u"×", bText, u"=",
                    FormatFixed(triangular[i], 3), u"KN-m");
    report.line(u"迭加后：");
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kSumLabels[i], earthText[i], u"KN-m");
    report.line()
        .line(u"（3）池内壁水压计算：")
        .line(u"水池水位高度：", in.Hw, u"m")
        .line(u"Lx=", in.Lx, u"m", u"；", u"P=", FormatGeneral(pWater), u"KN/m")
        .line(u"在水压力的作用下：");
    for (size_t i = 0; i < kMoments; ++i)
        report.line(kWaterLabels[i], trigon.at[i].text, u"×", wText, u"=", waterText[i], u"KN-m");
    report.line();

    TextLines summary;
    summary.line(u"在土压力的作用下,壁板外侧：").line(u"Pb=", FormatFixed(p.Pb, 2), u"KN/m2");
    for (size_t i = 0; i < kMoments; ++i)
        summary.line(kSummaryLabels[i], earthText[i], u"KN-m");
    summary.line(u"在水压力的作用下，壁板内侧：");
    for (size_t i = 0; i < kMoments; ++i)
        summary.line(kSummaryWaterLabels[i], trigon.at[i].text, u"×", wText, u"=", waterText[i],
                     u"KN-m");

    return {{}, ResultBox(summary.text()), report.text(), report.drawings()};
}
