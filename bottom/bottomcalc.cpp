// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bottom/bottomcalc.h"

#include "kernel/numberformat.h"
#include "kernel/textlines.h"
#include "plates/coefficienttables.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr InputField<BottomInputs> kFields[] = {
    {u"La",
     &BottomInputs::La,
     u"Lx的值",
     FieldCheck::NonNegative,
     u"Lx",
     u"m",
     u"底板",
     u"Lx(m)：",
     {960, 3720, 855, 375}},
    {u"Lb",
     &BottomInputs::Lb,
     u"Ly的值",
     FieldCheck::NonNegative,
     u"Ly",
     u"m",
     u"底板",
     u"Ly(m)：",
     {960, 4200, 855, 375}},
    {u"Q",
     &BottomInputs::Q,
     u"线荷载q的值",
     FieldCheck::NonNegative,
     u"q",
     u"KN/m",
     u"线荷载",
     u"q(KN/m)：",
     {960, 4680, 855, 375}},
};

// The load is tested before the spans.
constexpr QString BottomInputs::*kCheckOrder[] = {&BottomInputs::Q, &BottomInputs::La,
                                                  &BottomInputs::Lb};

constexpr char16_t kRangeMessage[] = u"板的长宽比超出范围,请按单向板计算，或重新输入！";

// The columns of the slab table: span moments in x and y, support moments at the middle of the
// edges parallel to Ly and to Lx.
enum { Mx, My, M0x, M0y, kMoments };
enum { AdjustedMx, AdjustedMy };

// Display and report differ only in their labels: the report spells subscripts as tokens.
struct Labels
{
    TextKind kind;
    const char16_t *lx;
    const char16_t *ly;
    const char16_t *ratio;
    const char16_t *shorter;
    std::array<const char16_t *, kMoments> moments;
};

constexpr Labels kDisplayLabels{TextKind::Box, u"Lx=",         u"Ly=",
                                u"Lx/Ly=",     u"Min(Lx,Ly)=", {u"Mx=", u"My=", u"M0x=", u"M0y="}};
constexpr Labels kReportLabels{TextKind::Report, u"LDx=",
                               u"LDy=",          u"LDx/LDy=",
                               u"Min(LDx,LDy)=", {u"MDx=", u"MDy=", u"MU0Dx=", u"MU0Dy="}};

// The window's check on the spans as the locale reads them, as the lookup does; a slab is
// calculated only when both find it two-way (a zero span never is).
bool IsTwoWaySlab(const BottomInputs &in)
{
    const double ly = *ParseNumber(in.Lb);
    if (ly == 0)
        return false;
    const double ratio = *ParseNumber(in.La) / ly;
    return ratio >= 0.5 && ratio <= 1;
}

// The texts of the ratio and of the shorter span, which the box and the report both show.
struct SpanTexts
{
    QString ratio;
    QString shorter;
};

TextLines SlabText(const BottomInputs &in, const SlabMoments &m, const SpanTexts &spans,
                   const Labels &labels, const SlabNames &names)
{
    const QString &shorter = spans.shorter;
    const auto &moment = m.unadjusted;
    TextLines text(labels.kind);
    text.line(names.heading)
        .line(names.kind)
        .line(u"线荷载q=", in.Q, u"KN/m", u"；", labels.lx, in.La, u"m", u"；", labels.ly, in.Lb,
              u"m")
        .line(labels.ratio, spans.ratio)
        .line(labels.shorter, shorter, u"m");
    if (m.plate)
        text.line(PlateMethodLine(*m.plate)).line(u"在矩形荷载下，按板理论计算得：");
    else
        text.line(u"在矩形荷载下，查表得：");
    for (size_t i = 0; i < kMoments; ++i)
        text.line(labels.moments[i], m.coefficients[i].text, u"×", in.Q, u"×", shorter, u"×",
                  shorter, u"=", moment[i].text, u"KN-M");
    text.line(u"调整后得：")
        .line(labels.moments[Mx], u"(", moment[Mx].text, u"+", moment[My].text, u"/", u"6", u")",
              u"=", m.adjusted[AdjustedMx].text, u"KN-M")
        .line(labels.moments[My], u"(", moment[My].text, u"+", moment[Mx].text, u"/", u"6", u")",
              u"=", m.adjusted[AdjustedMy].text, u"KN-M")
        .line(labels.moments[M0x], moment[M0x].text, u"KN-M")
        .line(labels.moments[M0y], moment[M0y].text, u"KN-M");
    return text;
}

// The checks before the spans' ratio: the first text that is no number, else the first negative.
std::optional<Message> InputRefusal(const BottomInputs &in)
{
    if (std::optional<Message> error = FirstNonNumber(BottomFields(), in, kCheckOrder))
        return error;
    return FirstNegative(BottomFields(), in, kCheckOrder);
}

// Whether the table holds the slab, for inputs that passed InputRefusal.
bool TableHolds(const BottomInputs &in)
{
    return IsTwoWaySlab(in) && ReadCoefficients(SlabCoefficientTable, in.La, in.Lb);
}

bool PlateHolds(const BottomInputs &in)
{
    return PlateReaches(*ParseNumber(in.La), *ParseNumber(in.Lb));
}

} // namespace

InputFields<BottomInputs> BottomFields()
{
    return kFields;
}

Computed<SlabMoments> ComputeBottomSlab(const BottomInputs &in, CoefficientMethod method)
{
    if (std::optional<Message> error = InputRefusal(in))
        return Computed<SlabMoments>::Refused(*error);
    const bool byPlate = method == CoefficientMethod::Plate;
    if (byPlate ? !PlateHolds(in) : !TableHolds(in))
        return Computed<SlabMoments>::Refused(RangeError(QString::fromUtf16(kRangeMessage)));

    SlabMoments m;
    m.ratio = *SideRatio(in.La, in.Lb);
    const double lx = *ParseNumber(in.La);
    const double ly = *ParseNumber(in.Lb);
    if (byPlate) {
        const PanelTable &table = PanelTableOf(SlabCoefficientTable);
        const PanelColumnValues plate = PlateColumnValues(table, lx, ly);
        for (size_t i = 0; i < kMoments; ++i)
            m.coefficients[i] = PlateCoefficient(plate.values[i]);
        m.plate = PlateMethodOf(table, plate);
    } else {
        const CoefficientReading reading = *ReadCoefficients(SlabCoefficientTable, in.La, in.Lb);
        for (size_t i = 0; i < kMoments; ++i) {
            double value = reading.values[i];
            if (i == M0y)
                value = double(float(value)); // the M0y coefficient passes through single precision
            m.coefficients[i] = RoundedCoefficient(value);
        }
    }
    // The shorter span (Ly on a tie), compared as the locale reads the spans: leading numbers
    // would take "1,200" for no longer than "1,000".
    m.shorterSpan = float(ly <= lx ? ly : lx);
    const double q = *ParseNumber(in.Q);
    const float lmin = m.shorterSpan;

    // The moments are handed on as their three-decimal texts.
    for (size_t i = 0; i < kMoments; ++i)
        m.unadjusted[i] = RoundedFixed(m.coefficients[i].value * q * lmin * lmin, 3);
    const auto &moment = m.unadjusted;
    m.adjusted = {RoundedFixed(moment[Mx].value + moment[My].value / 6, 3),
                  RoundedFixed(moment[My].value + moment[Mx].value / 6, 3)};

    const auto shown = [](const QString &name, const RoundedText &value) {
        return ShownMoment{StructuralElement::BottomSlab, LoadCase::SlabLoad, name, value};
    };
    m.moments = {shown(u"Mx"_s, m.adjusted[AdjustedMx]), shown(u"My"_s, m.adjusted[AdjustedMy]),
                 shown(u"M0x"_s, moment[M0x]), shown(u"M0y"_s, moment[M0y])};
    return RefusedUnlessFinite(std::move(m), BottomFields(), in);
}

CalcOutcome RenderBottomSlab(const BottomInputs &in, const SlabMoments &m, const SlabNames &names)
{
    const SpanTexts spans{FormatFixed(m.ratio, 3), FormatGeneral(m.shorterSpan)};
    QString display = SlabText(in, m, spans, kDisplayLabels, names).text();
    display.chop(2); // the box shows no line break after the last line
    TextLines report = SlabText(in, m, spans, kReportLabels, names);
    report.line().line(); // the section ends in three line breaks
    return {{}, ResultBox(display), report.lines()};
}

CalcOutcome CalcBottomSlab(const BottomInputs &in, CoefficientMethod method)
{
    CalcOutcome outcome = Rendered(ComputeBottomSlab(in, method),
                                   [&](const SlabMoments &m) { return RenderBottomSlab(in, m); });
    if (method == CoefficientMethod::Tables && !InputRefusal(in) && !TableHolds(in) &&
        PlateHolds(in))
        outcome.offer = PlateOffer();
    return outcome;
}
