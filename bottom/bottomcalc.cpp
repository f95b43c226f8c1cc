#include "bottom/bottomcalc.h"

#include "kernel/numberformat.h"
#include "kernel/textlines.h"
#include "wall/coefficienttables.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr InputField<BottomInputs> kFields[] = {
    {u"La", u"Lx", u"m", u"底板", &BottomInputs::La},
    {u"Lb", u"Ly", u"m", u"底板", &BottomInputs::Lb},
    {u"Q", u"q", u"KN/m", u"线荷载", &BottomInputs::Q},
};

// The load is tested before the spans.
constexpr NumberCheck<BottomInputs> kChecks[] = {
    {&BottomInputs::Q, u"Q", u"线荷载q的值应为数字,请检查输入是否有误！"},
    {&BottomInputs::La, u"La", u"Lx的值应为数字,请检查输入是否有误！"},
    {&BottomInputs::Lb, u"Lb", u"Ly的值应为数字,请检查输入是否有误！"},
};

constexpr char16_t kRangeMessage[] = u"板的长宽比超出范围,请按单向板计算，或重新输入！";

// The columns of the slab table: span moments in x and y, support moments at the middle of the
// edges parallel to Ly and to Lx.
enum { Mx, My, M0x, M0y, kMoments };

// Display and report differ only in their labels: the report spells subscripts as tokens.
struct Labels
{
    const char16_t *lx;
    const char16_t *ly;
    const char16_t *ratio;
    const char16_t *shorter;
    std::array<const char16_t *, kMoments> moments;
};

constexpr Labels kDisplayLabels{
    u"Lx=", u"Ly=", u"Lx/Ly=", u"Min(Lx,Ly)=", {u"Mx=", u"My=", u"M0x=", u"M0y="}};
constexpr Labels kReportLabels{
    u"LDx=", u"LDy=", u"LDx/LDy=", u"Min(LDx,LDy)=", {u"MDx=", u"MDy=", u"MU0Dx=", u"MU0Dy="}};

// The numbers of one run, as their texts show them.
struct SlabTexts
{
    QString ratio;
    QString shorter;
    std::array<Coefficient, kMoments> coefficients;
    std::array<QString, kMoments> moments;
    QString mxConverted;
    QString myConverted;
};

// The window's check reads the spans by their leading numbers, the lookup by the locale's
// conversion; a slab is calculated only when both find it two-way (a zero span never is).
bool IsTwoWaySlab(const BottomInputs &in)
{
    const double ly = LeadingNumber(in.Lb);
    if (ly == 0)
        return false;
    const double ratio = LeadingNumber(in.La) / ly;
    return ratio >= 0.5 && ratio <= 1;
}

QString SlabText(const BottomInputs &in, const SlabTexts &t, const Labels &labels)
{
    TextLines text;
    text.line(u"底板计算结果")
        .line(u"底板的计算类型为四边固支")
        .line(u"线荷载q=", in.Q, u"KN/m", u"；", labels.lx, in.La, u"m", u"；", labels.ly, in.Lb,
              u"m")
        .line(labels.ratio, t.ratio)
        .line(labels.shorter, t.shorter, u"m")
        .line(u"在矩形荷载下，查表得：");
    for (size_t i = 0; i < kMoments; ++i)
        text.line(labels.moments[i], t.coefficients[i].text, u"×", in.Q, u"×", t.shorter, u"×",
                  t.shorter, u"=", t.moments[i], u"KN-M");
    text.line(u"调整后得：")
        .line(labels.moments[Mx], u"(", t.moments[Mx], u"+", t.moments[My], u"/", u"6", u")", u"=",
              t.mxConverted, u"KN-M")
        .line(labels.moments[My], u"(", t.moments[My], u"+", t.moments[Mx], u"/", u"6", u")", u"=",
              t.myConverted, u"KN-M")
        .line(labels.moments[M0x], t.moments[M0x], u"KN-M")
        .line(labels.moments[M0y], t.moments[M0y], u"KN-M");
    return text.text();
}

} // namespace

InputFields<BottomInputs> BottomFields()
{
    return kFields;
}

CalcOutcome CalcBottomSlab(const BottomInputs &in)
{
    if (std::optional<Message> error = FirstNonNumber<BottomInputs>(kChecks, in))
        return CalcOutcome::Refused(*error);
    const std::optional<CoefficientReading> reading =
        ReadCoefficients(SlabCoefficientTable, in.La, in.Lb);
    if (!IsTwoWaySlab(in) || !reading)
        return CalcOutcome::Refused(RangeError(QString::fromUtf16(kRangeMessage)));

    const float r = *SideRatio(in.La, in.Lb);
    SlabTexts t;
    for (size_t i = 0; i < kMoments; ++i) {
        double value = reading->values[i];
        if (i == M0y)
            value = double(float(value)); // the M0y coefficient passes through single precision
        t.coefficients[i] = RoundedCoefficient(value);
    }
    // The shorter span (Ly on a tie), compared as the locale reads the spans: leading numbers
    // would take "1,200" for no longer than "1,000".
    const double lx = *ParseNumber(in.La);
    const double ly = *ParseNumber(in.Lb);
    const float lmin = float(ly <= lx ? ly : lx);
    const double q = *ParseNumber(in.Q);

    std::array<double, kMoments> moment{};
    for (size_t i = 0; i < kMoments; ++i)
        moment[i] = t.coefficients[i].value * q * lmin * lmin;
    bool finite = AllFinite({lmin, moment[Mx], moment[My], moment[M0x], moment[M0y]});

    // The moments are handed on as their three-decimal texts.
    std::array<double, kMoments> rounded{};
    for (size_t i = 0; finite && i < kMoments; ++i) {
        const RoundedText moment3 = RoundedFixed(moment[i], 3);
        t.moments[i] = moment3.text;
        rounded[i] = moment3.value;
    }
    const double mxConverted = rounded[Mx] + rounded[My] / 6;
    const double myConverted = rounded[My] + rounded[Mx] / 6;
    if (!finite || !AllFinite({mxConverted, myConverted}))
        return CalcOutcome::Refused(OverflowError(LargestField(BottomFields(), in)));

    t.ratio = FormatFixed(r, 3);
    t.shorter = FormatGeneral(lmin);
    t.mxConverted = FormatFixed(mxConverted, 3);
    t.myConverted = FormatFixed(myConverted, 3);

    QString display = SlabText(in, t, kDisplayLabels);
    display.chop(2); // the box shows no line break after the last line
    QString report = SlabText(in, t, kReportLabels);
    report += u"\r\n\r\n"; // the section ends in three line breaks
    return {{}, ResultBox(display), report, {}};
}
