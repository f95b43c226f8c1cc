// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankcalc.h"

#include "design/designcalc.h"
#include "kernel/finite.h"
#include "kernel/numberformat.h"
#include "materials/designmaterials.h"

#include <cmath>

namespace {

// The flotation window's texts: the weights and areas the tank derived, G4 as typed.
FlotationInputs FlotationTexts(const TankInputs &in, const TankDerived &d)
{
    // The flotation calculation takes texts, as its own window would, so the derived numbers are
    // formatted back. Areas is the whole base with its toe, Gb5 the soil on the cover and the toe
    // together.
    FlotationInputs f;
    f.Areas = FormatGeneral(d.Abase);
    f.Gb1 = FormatGeneral(d.G1);
    f.GB2 = FormatGeneral(d.Gcover);
    f.Gb3 = FormatGeneral(d.Gwall);
    f.Gb4 = in.G4;
    f.Gb5 = FormatGeneral(d.G5);
    f.H = FormatGeneral(d.Hf);
    return f;
}

// The moments to design, in the order of the rows: each wall's as its box lists them, the bottom
// slab's, the cover's; the face in tension follows the sign of the design moment M.
struct Designed
{
    TankElement element;
    // Points into the TankResult the list was made from, so that result must outlive it and its
    // moment lists must stay unchanged meanwhile.
    const QList<CombinedMoment> *moments;
    double h; // mm
    double c;
};

QList<Designed> DesignedElements(const TankResult &r)
{
    const TankNumbers &n = r.numbers;
    QList<Designed> elements{{TankElement::WallL, &r.walls[0].combined, n.tw, n.cw},
                             {TankElement::WallB, &r.walls[1].combined, n.tw, n.cw},
                             {TankElement::Bottom, &r.bottom.combined, n.tb, n.cb}};
    // An open tank has no cover and so no rows for it; the cover shares the concrete cover cb with
    // the bottom slab.
    if (r.cover)
        elements.append({TankElement::Cover, &r.cover->combined, n.tc, n.cb});
    return elements;
}

// The design of every row; false when a number overflowed.
bool Design(const TankInputs &in, TankResult &r)
{
    r.design.concrete = in.Com_Con;
    r.design.reinforcement = in.Com_rein;
    // Dereferenced without a test: CheckTankInputs has already refused unknown grades.
    r.design.materials = *DesignMaterialsOf(in.Com_Con, in.Com_rein);
    r.design.wlim = r.numbers.wlim;
    for (const Designed &element : DesignedElements(r)) {
        for (const CombinedMoment &m : *element.moments) {
            // The sign of M only picks the face; the steel is sized for the magnitudes. M = −42 is
            // designed for 42 on the face that FaceInTension gives for −42.
            const DesignMoment moment{m.shown,       FaceInTension(m.shown.load, m.M),
                                      std::abs(m.M), std::abs(m.Mq),
                                      element.h,     element.c};
            std::optional<DesignRow> row = DesignRowOf(moment, r.design.materials, r.numbers.wlim);
            if (!row)
                return false;
            r.design.rows.append(std::move(*row));
            // Kept in step with the rows: entry i names the element of design row i.
            r.rowElements.append(element.element);
        }
    }
    return true;
}

} // namespace

Computed<TankResult> ComputeTank(const TankInputs &in)
{
    // Has to come first: TankNumbersOf dereferences the parsed numbers without testing them.
    if (std::optional<Message> refusal = CheckTankInputs(in))
        return Computed<TankResult>::Refused(*refusal);
    const Message overflow = OverflowRefusal(TankFields(), in);
    const auto refused = [&overflow](const QList<Message> &boxes) {
        return Computed<TankResult>::Refused(TankRefusalOf(boxes, overflow));
    };

    TankResult r;
    r.numbers = TankNumbersOf(in);
    r.derived = DeriveTank(r.numbers);
    const TankDerived &d = r.derived;
    // Stops an overflow here, before the walls, slabs and flotation texts are made from the
    // derived values.
    if (!AllFinite(d))
        return Computed<TankResult>::Refused(overflow);

    const Computed<std::array<TankWall, 2>> walls = ComputeTankWalls(in, r.numbers, d);
    if (!walls)
        return refused(walls.refusal());
    r.walls = *walls;
    const Computed<TankSlab> bottom = ComputeTankBottom(r.numbers, d);
    if (!bottom)
        return refused(bottom.refusal());
    r.bottom = *bottom;
    if (r.numbers.covered()) {
        const Computed<TankSlab> cover = ComputeTankCover(r.numbers, d);
        if (!cover)
            return refused(cover.refusal());
        r.cover = *cover;
    }
    // The calculations can overflow even from finite derived values, so their results are tested
    // before the design reads them.
    if (!AllFinite(r.walls) || !AllFinite(r.bottom) || (r.cover && !AllFinite(*r.cover)))
        return Computed<TankResult>::Refused(overflow);

    // Only with a head above the base: a base 4.5 m deep with water at 1.5 m gives Hf = 3 and a
    // check, water at 5 m gives −0.5 and none.
    if (d.flotation()) {
        TankFlotation flotation{FlotationTexts(in, d), {}};
        const Computed<FlotationCheck> check = ComputeFlotation(flotation.inputs);
        if (!check)
            return refused(check.refusal());
        flotation.check = *check;
        r.flotation = flotation;
    }
    // Insufficient bearing is a result to report and refuses nothing; p_k equal to f_a passes.
    r.bearingSatisfied = d.pk <= d.fa;
    // Comes last, since it reads the combined moments of the walls, the bottom and the cover from
    // r.
    if (!Design(in, r))
        return Computed<TankResult>::Refused(overflow);
    return r;
}

// The summary and report are made from the same numeric result that ComputeTank gives the JSON
// output.
CalcOutcome CalcTank(const TankInputs &in)
{
    return Rendered(ComputeTank(in), [&](const TankResult &r) { return RenderTank(in, r); });
}
