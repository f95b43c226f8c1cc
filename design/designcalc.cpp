// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designcalc.h"

#include "design/designbars.h"
#include "design/designtext.h"
#include "kernel/finite.h"
#include "kernel/textlines.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

constexpr double kStripWidth = 1000; // b, mm

// What one row's search needs besides the bars.
struct Strip
{
    const DesignMaterials &m;
    double h;
    double c;
    double Mq; // of the crack width
    double M;
    double AsMin;
    double wlim;
};

// The strength of the section depends on the bar size alone, through h0.
struct BarSection
{
    double h0 = 0;
    double resistance = 0; // α1·fc·b·h0², N·mm
    double alphaS = 0;
    double xi = 0;
    double AsReq = 0;
    bool strength = false; // αs ≤ αs,max

    // An infinite h0² would make αs zero and pass: the intermediate products are checked too.
    auto numbers() const { return std::tie(h0, resistance, alphaS, xi, AsReq); }
};

struct Candidate
{
    DesignBars bars;
    double ate = 0;       // 0.5·b·h, mm²
    double stressArm = 0; // 0.87·h0·As
    bool enough = false;  // As ≥ max(As,req, As,min)
    bool holds = false;   // enough and Wmax ≤ wlim

    auto numbers() const { return std::tie(bars, ate, stressArm); }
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
BarSection SectionOf(const Strip &strip, int d)
{
    const DesignMaterials &m = strip.m;
    BarSection b;
    b.h0 = strip.h - strip.c - d / 2.0;
    b.resistance = m.alpha1 * m.fc * kStripWidth * b.h0 * b.h0;
    b.alphaS = strip.M * 1e6 / b.resistance;
    b.strength = b.alphaS <= m.alphaSMax;
    if (b.strength) {
        b.xi = 1 - std::sqrt(1 - 2 * b.alphaS);
        b.AsReq = m.alpha1 * m.fc * kStripWidth * b.xi * b.h0 / m.fy;
    }
    return b;
}

// The steel of d at s (mm²); 250·d²/s first, so that arrangements of equal area get the same
// double.
double SteelArea(int d, int s)
{
    return std::numbers::pi * (250.0 * d * d / s);
}

// Bars of size d at spacing s in a section that holds for strength.
Candidate Evaluate(const Strip &strip, const BarSection &section, int d, int s)
{
    const DesignMaterials &m = strip.m;
    Candidate k;
    DesignBars &b = k.bars;
    b.d = d;
    b.s = s;
    b.h0 = section.h0;
    b.alphaS = section.alphaS;
    b.xi = section.xi;
    b.AsReq = section.AsReq;
    b.As = SteelArea(d, s);
    k.ate = 0.5 * kStripWidth * strip.h;
    b.rhoTeRatio = b.As / k.ate;
    b.rhoTe = std::max(b.rhoTeRatio, 0.01);
    k.stressArm = 0.87 * b.h0 * b.As;
    b.sigmaSk = strip.Mq * 1e6 / k.stressArm;
    b.psiRaw = strip.Mq == 0 ? 0.2 : 1.1 - 0.65 * m.ftk / (b.rhoTe * b.sigmaSk);
    b.psi = std::clamp(b.psiRaw, 0.2, 1.0);
    b.crackCover = std::clamp(strip.c, 20.0, 65.0);
    b.deq = d / m.nu;
    b.wMax = 2.1 * b.psi * b.sigmaSk / m.Es * (1.9 * b.crackCover + 0.08 * b.deq / b.rhoTe);
    k.enough = b.As >= std::max(b.AsReq, strip.AsMin);
    k.holds = k.enough && b.wMax <= strip.wlim;
    return k;
}

// Mk is the moment's magnitude, and its text the moment's text without the locale's minus.
QString WithoutSign(const QString &text)
{
    const QString minus = QLocale().negativeSign();
    return text.startsWith(minus) ? text.sliced(minus.size()) : text;
}

// A moment of the design window: M = γ·Mk, and Mk itself for the crack width.
DesignMoment WindowMoment(const ShownMoment &moment, const DesignNumbers &n)
{
    const bool wall = moment.element == StructuralElement::Wall;
    const double mk = std::abs(moment.value.value);
    return {moment,
            FaceInTension(moment.load, moment.value.value),
            n.gamma * mk,
            mk,
            wall ? n.tw : n.tb,
            wall ? n.cw : n.cb};
}

} // namespace

std::optional<DesignRow> DesignRowOf(const DesignMoment &moment, const DesignMaterials &m,
                                     double wlim)
{
    const ShownMoment &shown = moment.shown;
    DesignRow row;
    row.element = shown.element;
    row.loadCase = shown.load;
    row.name = shown.name;
    row.mkText = WithoutSign(shown.value.text);
    row.Mk = std::abs(shown.value.value);
    row.face = moment.face;
    row.h = moment.h;
    row.c = moment.c;
    row.M = moment.M;
    row.Mq = moment.Mq;
    row.AsMin = m.rhoMin * kStripWidth * row.h;
    if (!AllFinite(row))
        return std::nullopt;

    const Strip strip{m, row.h, row.c, row.Mq, row.M, row.AsMin, wlim};
    std::optional<DesignBars> lightest; // of those that hold
    std::optional<DesignBars> heaviest; // of those that pass strength
    bool enough = false;
    for (int d : kDesignDiameters) {
        const BarSection section = SectionOf(strip, d);
        if (!AllFinite(section))
            return std::nullopt;
        if (!section.strength)
            continue;
        for (int s : kDesignSpacings) {
            const Candidate k = Evaluate(strip, section, d, s);
            if (!AllFinite(k))
                return std::nullopt;
            enough = enough || k.enough;
            if (!heaviest || Heavier(k.bars, *heaviest))
                heaviest = k.bars;
            if (k.holds && (!lightest || Lighter(k.bars, *lightest)))
                lightest = k.bars;
        }
    }
    const bool leastTooMuch = row.AsMin > SteelArea(kLargestDesignDiameter, kClosestDesignSpacing);
    row.status = lightest       ? DesignStatus::Ok
                 : !heaviest    ? DesignStatus::Section
                 : leastTooMuch ? DesignStatus::MinimumSteel
                 : !enough      ? DesignStatus::Steel
                                : DesignStatus::Crack;
    row.bars = lightest ? lightest : heaviest;
    return row;
}

TensionFace FaceInTension(LoadCase loadCase, double moment)
{
    const bool positive = !(moment < 0);
    switch (loadCase) {
    case LoadCase::EarthOutside:
        return positive ? TensionFace::Inner : TensionFace::Outer;
    case LoadCase::WaterInside:
        return positive ? TensionFace::Outer : TensionFace::Inner;
    case LoadCase::SlabLoad:
        return positive ? TensionFace::Top : TensionFace::Bottom;
    case LoadCase::CoverLoad:
        break;
    }
    return positive ? TensionFace::Bottom : TensionFace::Top;
}

Computed<DesignResult> ComputeDesign(const DesignInputs &in, std::span<const ShownMoment> moments)
{
    if (std::optional<Message> refusal = CheckDesignInputs(in, !moments.empty()))
        return Computed<DesignResult>::Refused(*refusal);
    const DesignNumbers n = DesignNumbersOf(in);
    DesignResult result{in.Com_Con, in.Com_rein, *DesignMaterialsOf(in.Com_Con, in.Com_rein),
                        n.gamma,    n.wlim,      {}};
    result.rows.reserve(qsizetype(moments.size()));
    for (const ShownMoment &moment : moments) {
        std::optional<DesignRow> row =
            DesignRowOf(WindowMoment(moment, n), result.materials, n.wlim);
        if (!row)
            return Computed<DesignResult>::Refused(OverflowRefusal(DesignFields(), in));
        result.rows.append(std::move(*row));
    }
    return result;
}

CalcOutcome CalcDesign(const DesignInputs &in, std::span<const ShownMoment> moments)
{
    return Rendered(ComputeDesign(in, moments), [](const DesignResult &result) {
        return CalcOutcome{{}, ResultBox(DesignDisplayText(result)), DesignReportSection(result)};
    });
}
