// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/designrun.h"

#include "bottom/bottomcalc.h"
#include "design/designcalc.h"
#include "wall/wallmoments.h"

#include <algorithm>

namespace {

// The moments of one run, in the order of its result box.
Computed<QList<ShownMoment>> MomentsOf(const CalculationRun &run)
{
    // Generic over the result type, so both calculations share it: a refusal is passed on,
    // otherwise only the moments are kept.
    const auto moments = [](const auto &computed) -> Computed<QList<ShownMoment>> {
        if (!computed)
            return Computed<QList<ShownMoment>>::Refused(computed.refusal());
        return computed->moments;
    };
    // Any run that is not the wall's is computed as a bottom slab, so callers must pass no other
    // kind.
    if (run.calculation == kWallCalculation)
        return moments(ComputeWall(WallTypeOf(run.texts), InputsFrom(WallFields(), run.texts)));
    return moments(ComputeBottomSlab(InputsFrom(BottomFields(), run.texts)));
}

} // namespace

Computed<QList<ShownMoment>> DesignMoments(const QList<CalculationRun> &calculated)
{
    QList<ShownMoment> moments;
    // This list sets the order, wall first, whatever the order of `calculated`; of several runs of
    // one calculation the first is used.
    for (QStringView element : {kWallCalculation, kBottomCalculation}) {
        const auto run = std::ranges::find(calculated, element, &CalculationRun::calculation);
        // A calculation that has not been run is no refusal: with neither run the result is an
        // empty list.
        if (run == calculated.end())
            continue;
        const Computed<QList<ShownMoment>> shown = MomentsOf(*run);
        // The first refusal ends the search and drops the moments gathered so far; after a refused
        // wall the bottom slab is not computed.
        if (!shown)
            return shown;
        moments.append(*shown);
    }
    return moments;
}

Computed<DesignResult> ComputeProjectDesign(const RunContext &context)
{
    const Computed<QList<ShownMoment>> moments = DesignMoments(context.calculated);
    if (!moments)
        return Computed<DesignResult>::Refused(moments.refusal());
    return ComputeDesign(InputsFrom(DesignFields(), context.texts), *moments);
}

CalcOutcome RunDesign(const RunContext &context)
{
    const Computed<QList<ShownMoment>> moments = DesignMoments(context.calculated);
    // The refusal is wrapped anew because the outcome is another type than the moments' result.
    if (!moments)
        return CalcOutcome::Refused(moments.refusal());
    return CalcDesign(InputsFrom(DesignFields(), context.texts), *moments);
}
