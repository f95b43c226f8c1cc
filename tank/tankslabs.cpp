// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankslabs.h"

#include "kernel/numberformat.h"
#include "plates/coefficienttable.h"
#include "plates/platesolver.h"

using namespace Qt::StringLiterals;

namespace {

// Calculates the tank's slabs by writing spans and load as texts, running the slab calculation
// once for the whole load and once for each of its three parts, and combining the parts' moments
// with the load factors. ComputeTankSlab picks the method: the plate solution for simple supports,
// otherwise the tables with the plate solution behind them. ComputeTankBottom and ComputeTankCover
// only choose loads and supports and share Combined. A refusal in one run ends the whole
// combination.
BottomInputs SlabTexts(const TankDerived &d, double q)
{
    return {FormatGeneral(d.La), FormatGeneral(d.Lb), FormatGeneral(q)};
}

// The plate solution of a slab simply supported on four edges, in the bottom slab's manner.
Computed<SlabRun> SupportedSlab(const BottomInputs &in)
{
    // The three texts must be numbers, as those from SlabTexts are: the results are dereferenced
    // without a test.
    const double la = *ParseNumber(in.La);
    const double lb = *ParseNumber(in.Lb);
    const double q = *ParseNumber(in.Q);
    PlateProblem problem;
    problem.Lx = la;
    problem.Ly = lb;
    problem.edges = {Edge::Simple, Edge::Simple, Edge::Simple, Edge::Simple};
    problem.nu = 1.0 / 6.0;
    if (!PlateProblemFault(problem).isEmpty()) // a side ratio beyond any double
        return Computed<SlabRun>::Refused(OverflowError({}));
    const PlateResult plate = SolvePlate(problem);

    SlabRun run{SlabSupport::SimplySupported, CoefficientMethod::Plate, in, {}, {}, {}};
    SupportedSlabMoments &m = run.supported;
    m.ratio = la / lb;
    m.shorterSpan = std::min(la, lb);
    m.terms = plate.terms;
    m.coefficients = {RoundedCoefficient(plate.Mx), RoundedCoefficient(plate.My)};
    const double l = m.shorterSpan;
    // The moments are made from the coefficients as rounded for display, so they can be recomputed
    // from the printed figures. With a coefficient of 0.04, q = 10 and l = 6, the moment is 0.04 ×
    // 10 × 36 = 14.400.
    for (size_t i = 0; i < m.moments.size(); ++i)
        m.moments[i] = RoundedFixed(m.coefficients[i].value * q * l * l, 3);
    run.moments = {{StructuralElement::CoverSlab, LoadCase::CoverLoad, u"Mx"_s, m.moments[0]},
                   {StructuralElement::CoverSlab, LoadCase::CoverLoad, u"My"_s, m.moments[1]}};
    return run;
}

// The whole load and its three parts, combined.
Computed<TankSlab> Combined(SlabSupport support, const TankDerived &d, double whole,
                            const std::array<double, 3> &parts,
                            const std::array<double, 3> &factors, double psiQ)
{
    const Computed<SlabRun> all = ComputeTankSlab(support, SlabTexts(d, whole));
    if (!all)
        return Computed<TankSlab>::Refused(all.refusal());
    TankSlab slab{*all, {}};
    std::array<QList<ShownMoment>, 3> partMoments;
    for (size_t k = 0; k < parts.size(); ++k) {
        const Computed<SlabRun> part = ComputeTankSlab(support, SlabTexts(d, parts[k]));
        if (!part)
            return Computed<TankSlab>::Refused(part.refusal());
        partMoments[k] = part->moments;
    }
    // Index i must mean the same moment in all four runs. They share support and spans and differ
    // only in the load.
    for (qsizetype i = 0; i < slab.whole.moments.size(); ++i) {
        const std::array<double, 3> m = {partMoments[0][i].value.value,
                                         partMoments[1][i].value.value,
                                         partMoments[2][i].value.value};
        // With parts 10, 5 and 4, factors 1.20, 1.27 and 1.40 and ψq = 0.5, M = 12 + 6.35 + 5.6 =
        // 23.95 and Mq = 10 + 5 + 2 = 17. Signs are kept.
        slab.combined.append(
            {slab.whole.moments[i], m,
             RoundedDerived(factors[0] * m[0] + factors[1] * m[1] + factors[2] * m[2]),
             RoundedDerived(m[0] + m[1] + psiQ * m[2])});
    }
    return slab;
}

} // namespace

Computed<SlabRun> ComputeTankSlab(SlabSupport support, const BottomInputs &in)
{
    if (support == SlabSupport::SimplySupported)
        return SupportedSlab(in);
    SlabRun run{support, CoefficientMethod::Tables, in, {}, {}, {}};
    // The tank's spans are numbers above zero: the tables refuse only a slab beyond them (or a
    // moment that overflows, which the plate refuses alike).
    Computed<SlabMoments> slab = ComputeBottomSlab(in, run.method);
    if (!slab) {
        // Only spans no tank has lie beyond the plate too: the tank's overflow.
        if (!PlateReaches(ParseNumber(in.La).value_or(0), ParseNumber(in.Lb).value_or(0)))
            return Computed<SlabRun>::Refused(OverflowError({}));
        // Set before the second run, which takes it as an argument, so the stored method is the
        // one that produced the moments.
        run.method = CoefficientMethod::Plate;
        slab = ComputeBottomSlab(in, run.method);
    }
    // Catches a refusal of the second run; after a successful first run it has no effect.
    if (!slab)
        return Computed<SlabRun>::Refused(slab.refusal());
    run.fixed = *slab;
    run.moments = slab->moments;
    return run;
}

Computed<TankSlab> ComputeTankBottom(const TankNumbers &n, const TankDerived &d)
{
    // Parts and factors are matched by position: g1 with gG, g2 with gE, q3 with gQ. Only the
    // third part is reduced by ψq.
    return Combined(SlabSupport::Fixed, d, d.qb, {d.g1, d.g2, d.q3}, {n.gG, n.gE, n.gQ}, n.psiQ);
}

Computed<TankSlab> ComputeTankCover(const TankNumbers &n, const TankDerived &d)
{
    const SlabSupport support =
        n.top == TankTop::Fixed ? SlabSupport::Fixed : SlabSupport::SimplySupported;
    // `d.qc` is dereferenced here, so the tank must be covered; an open one would also be taken
    // for simply supported above.
    Computed<TankSlab> cover = Combined(
        support, d, *d.qc, {d.qcSelf, d.qcSoil, RoundedDerived(n.Q)}, {n.gG, n.gE, n.gQ}, n.psiQ);
    if (!cover)
        return cover;
    TankSlab slab = *cover;
    // The cover is loaded from above: its moments are the cover's.
    for (CombinedMoment &m : slab.combined) {
        // A fixed cover goes through the bottom-slab calculation and carries its labels. The
        // combined list holds its own copies of the moments, so both lists need relabelling.
        m.shown.element = StructuralElement::CoverSlab;
        m.shown.load = LoadCase::CoverLoad;
    }
    for (ShownMoment &m : slab.whole.moments) {
        m.element = StructuralElement::CoverSlab;
        m.load = LoadCase::CoverLoad;
    }
    return slab;
}
