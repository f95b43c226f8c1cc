#include "design/designcalc.h"

#include "design/designbars.h"
#include "design/designtext.h"
#include "kernel/textlines.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kStripWidth = 1000; // b, mm

// What one row's search needs besides the bars.
struct Strip
{
    const DesignMaterials &m;
    double h;
    double c;
    double Mk;
    double M;
    double AsMin;
    double wlim;
};

struct Candidate
{
    DesignBars bars;
    bool strength = false; // αs ≤ αs,max
    bool enough = false;   // As ≥ max(As,req, As,min)
    bool holds = false;    // enough and Wmax ≤ wlim
    bool finite = true;    // no number of it overflowed
};

// Areas compared exactly: As is proportional to d²/s.
int AreaOrder(const DesignBars &a, const DesignBars &b)
{
    const int left = a.d * a.d * b.s;
    const int right = b.d * b.d * a.s;
    return left < right ? -1 : left > right ? 1 : 0;
}

// The lighter of two arrangements; on equal areas the one with fewer, larger bars.
bool Lighter(const DesignBars &a, const DesignBars &b)
{
    const int order = AreaOrder(a, b);
    return order < 0 || (order == 0 && a.s > b.s);
}

// The heavier of two arrangements; on equal areas, as above, the larger spacing.
bool Heavier(const DesignBars &a, const DesignBars &b)
{
    const int order = AreaOrder(a, b);
    return order > 0 || (order == 0 && a.s > b.s);
}

// Every limit is inclusive: αs = αs,max, As = the steel needed and Wmax = wlim all pass.
Candidate Evaluate(const Strip &strip, int d, int s)
{
    const DesignMaterials &m = strip.m;
    Candidate k;
    DesignBars &b = k.bars;
    b.d = d;
    b.s = s;
    b.h0 = strip.h - strip.c - d / 2.0;
    // 250·d²/s first: arrangements of equal area get the same double.
    b.As = std::numbers::pi * (250.0 * d * d / s);
    const double resistance = m.alpha1 * m.fc * kStripWidth * b.h0 * b.h0;
    b.alphaS = strip.M * 1e6 / resistance;
    k.finite = AllFinite({resistance, b.alphaS});
    k.strength = b.alphaS <= m.alphaSMax;
    if (!k.strength)
        return k;
    b.xi = 1 - std::sqrt(1 - 2 * b.alphaS);
    b.AsReq = m.alpha1 * m.fc * kStripWidth * b.xi * b.h0 / m.fy;
    const double ate = 0.5 * kStripWidth * strip.h;
    b.rhoTeRatio = b.As / ate;
    b.rhoTe = std::max(b.rhoTeRatio, 0.01);
    const double stressArm = 0.87 * b.h0 * b.As;
    b.sigmaSk = strip.Mk * 1e6 / stressArm;
    b.psiRaw = strip.Mk == 0 ? 0.2 : 1.1 - 0.65 * m.ftk / (b.rhoTe * b.sigmaSk);
    b.psi = std::clamp(b.psiRaw, 0.2, 1.0);
    b.crackCover = std::clamp(strip.c, 20.0, 65.0);
    b.deq = d / m.nu;
    b.wMax = 2.1 * b.psi * b.sigmaSk / m.Es * (1.9 * b.crackCover + 0.08 * b.deq / b.rhoTe);
    k.enough = b.As >= std::max(b.AsReq, strip.AsMin);
    k.holds = k.enough && b.wMax <= strip.wlim;
    k.finite = k.finite && AllFinite({b.xi, b.AsReq, ate, b.rhoTeRatio, stressArm, b.sigmaSk,
                                      b.psiRaw, b.deq, b.wMax});
    return k;
}

// The row of one moment; none when a number overflowed.
std::optional<DesignRow> DesignOf(const DesignMoment &moment, const DesignMaterials &m,
                                  const DesignNumbers &n)
{
    const bool wall = moment.element == DesignElement::Wall;
    DesignRow row{moment.element,
                  moment.loadCase,
                  moment.name,
                  moment.value.text,
                  std::abs(moment.value.value),
                  FaceInTension(moment.loadCase, moment.value.value),
                  wall ? n.tw : n.tb,
                  wall ? n.cw : n.cb,
                  0,
                  0,
                  DesignStatus::Section,
                  std::nullopt};
    const QString minus = QLocale().negativeSign();
    if (row.mkText.startsWith(minus))
        row.mkText.remove(0, minus.size());
    row.M = n.gamma * row.Mk;
    row.AsMin = m.rhoMin * kStripWidth * row.h;
    if (!AllFinite({row.Mk, row.M, row.AsMin}))
        return std::nullopt;

    const Strip strip{m, row.h, row.c, row.Mk, row.M, row.AsMin, n.wlim};
    std::optional<DesignBars> lightest; // of those that hold
    std::optional<DesignBars> heaviest; // of those that pass strength
    bool enough = false;
    for (int d : kDesignDiameters) {
        for (int s : kDesignSpacings) {
            const Candidate k = Evaluate(strip, d, s);
            if (!k.finite)
                return std::nullopt;
            if (!k.strength)
                continue;
            enough = enough || k.enough;
            if (!heaviest || Heavier(k.bars, *heaviest))
                heaviest = k.bars;
            if (k.holds && (!lightest || Lighter(k.bars, *lightest)))
                lightest = k.bars;
        }
    }
    row.status = lightest    ? DesignStatus::Ok
                 : !heaviest ? DesignStatus::Section
                 : !enough   ? DesignStatus::Steel
                             : DesignStatus::Crack;
    row.bars = lightest ? lightest : heaviest;
    return row;
}

} // namespace

TensionFace FaceInTension(DesignCase loadCase, double moment)
{
    const bool positive = !(moment < 0);
    switch (loadCase) {
    case DesignCase::Earth:
        return positive ? TensionFace::Inner : TensionFace::Outer;
    case DesignCase::Water:
        return positive ? TensionFace::Outer : TensionFace::Inner;
    case DesignCase::Slab:
        break;
    }
    return positive ? TensionFace::Top : TensionFace::Bottom;
}

std::variant<Message, DesignResult> ComputeDesign(const DesignInputs &in,
                                                  std::span<const DesignMoment> moments)
{
    if (std::optional<Message> refusal = CheckDesignInputs(in, !moments.empty()))
        return *refusal;
    const DesignNumbers n = DesignNumbersOf(in);
    DesignResult result{in.Com_Con, in.Com_rein, *DesignMaterialsOf(in.Com_Con, in.Com_rein),
                        n.gamma,    n.wlim,      {}};
    result.rows.reserve(qsizetype(moments.size()));
    for (const DesignMoment &moment : moments) {
        std::optional<DesignRow> row = DesignOf(moment, result.materials, n);
        if (!row)
            return OverflowError(LargestField(DesignFields(), in));
        result.rows.append(std::move(*row));
    }
    return result;
}

CalcOutcome CalcDesign(const DesignInputs &in, std::span<const DesignMoment> moments)
{
    const std::variant<Message, DesignResult> design = ComputeDesign(in, moments);
    if (const Message *refusal = std::get_if<Message>(&design))
        return CalcOutcome::Refused(*refusal);
    const DesignResult &result = std::get<DesignResult>(design);
    DesignReport report = DesignReportSection(result);
    return {{},
            ResultBox(DesignDisplayText(result)),
            std::move(report.text),
            {},
            std::move(report.tables)};
}
