// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/plateresult.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using Along = std::function<double(double)>;

// The largest of f on [low, high] near a sample: golden-section search between its neighbours.
// The samples are dense enough (several in every knot span) that the neighbours bracket the
// local maximum.
PlateValue Refine(const Along &f, double low, double high, double best, double bestValue,
                  const std::function<PlatePoint(double)> &point)
{
    // The reciprocal of the golden ratio, for which g² = 1 - g. Because of this, one of the two
    // inner points of an interval is also an inner point of the shortened interval, and each round
    // needs only one new value of f.
    constexpr double g = 0.6180339887498949;
    double a = low;
    double b = high;
    double c = b - g * (b - a);
    double d = a + g * (b - a);
    double fc = f(c);
    double fd = f(d);
    // The tolerance is relative for large coordinates and absolute near zero, so the loop also
    // ends far along a long side. An interval of no width skips the loop.
    while (b - a > 1e-10 * (1 + std::abs(high))) {
        // The part beyond the lower inner point is dropped. On [0, 1] the points are 0.382 and
        // 0.618; if the first is higher, [0, 0.618] remains, 0.382 becomes the new d with its
        // value, and only c = 0.236 is evaluated.
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = f(d);
        }
    }
    const double t = fc > fd ? c : d;
    const double value = std::max(fc, fd);
    // The search never evaluates the ends of its interval, so a maximum at the end of a side is
    // only approached. Keeping the sample unless the search is strictly better returns that end
    // exactly, and the result is never below the sampled value.
    if (value > bestValue)
        return {value, point(t)};
    return {bestValue, point(best)};
}

// The largest value of f on the samples (ascending), refined; f is sampled at each once.
PlateValue LargestAlong(const Along &f, const std::vector<double> &samples,
                        const std::function<PlatePoint(double)> &point)
{
    // The samples must not be empty, as the first is read at once. Of equal values the first is
    // kept.
    size_t best = 0;
    double bestValue = f(samples[0]);
    for (size_t k = 1; k < samples.size(); ++k) {
        const double value = f(samples[k]);
        if (value > bestValue) {
            bestValue = value;
            best = k;
        }
    }
    // At the first or last sample the bracket has one side only, from that sample to its single
    // neighbour.
    const double low = samples[best > 0 ? best - 1 : 0];
    const double high = samples[std::min(best + 1, samples.size() - 1)];
    return Refine(f, low, high, samples[best], bestValue, point);
}

Eigen::VectorXd Scaled(const std::vector<double> &samples, double length)
{
    // The map only views the caller's vector; the product is evaluated into the returned vector,
    // which owns its numbers.
    return Eigen::Map<const Eigen::VectorXd>(samples.data(), Eigen::Index(samples.size())) * length;
}

std::vector<double> Scaled(const std::vector<double> &samples, double length, double low,
                           double high)
{
    // The samples are fractions of the length. Those outside [low, high] are dropped and the two
    // bounds put in where missing, so the result is ascending, never empty and reaches both
    // bounds. With length 2, bounds 0.1 and 2 and samples 0, 0.25, 0.5, 0.75, 1, the result is
    // 0.1, 0.5, 1, 1.5, 2.
    std::vector<double> inside;
    for (double s : samples) {
        if (s * length >= low && s * length <= high)
            inside.push_back(s * length);
    }
    if (inside.empty() || inside.front() > low)
        inside.insert(inside.begin(), low);
    if (inside.back() < high)
        inside.push_back(high);
    return inside;
}

// The largest value of a moment over the plate: the largest on a grid of samples, then
// coordinate searches from it until the value stops growing.
PlateValue LargestOver(const Eigen::MatrixXd &grid, const Eigen::VectorXd &xs,
                       const Eigen::VectorXd &ys, const std::function<double(double, double)> &f)
{
    Eigen::Index i = 0;
    Eigen::Index j = 0;
    // The grid must hold f at the points xs × ys, rows by x, because its largest value is the
    // starting value that the searches have to beat.
    double value = grid.maxCoeff(&i, &j);
    double x = xs[i];
    double y = ys[j];
    const auto neighbours = [](const Eigen::VectorXd &v, double t) {
        const auto *upper = std::upper_bound(v.data(), v.data() + v.size(), t);
        const Eigen::Index k = upper - v.data();
        return std::pair{v[std::max<Eigen::Index>(k - 2, 0)], v[std::min(k, v.size() - 1)]};
    };
    // Each round searches along x at the present y, then along y at the new x. Refine never
    // returns less than the value passed in, so the value cannot fall from round to round, and the
    // gain of a whole round decides when to stop. The count bounds the work when the gains stay
    // small but do not vanish.
    for (int round = 0; round < 40; ++round) {
        const double before = value;
        const auto [x0, x1] = neighbours(xs, x);
        const PlateValue alongX = Refine([&](double t) { return f(t, y); }, x0, x1, x, value,
                                         [&](double t) {
                                             return PlatePoint{t, y};
                                         });
        x = alongX.at.x;
        value = alongX.value;
        const auto [y0, y1] = neighbours(ys, y);
        const PlateValue alongY = Refine([&](double t) { return f(x, t); }, y0, y1, y, value,
                                         [&](double t) {
                                             return PlatePoint{x, t};
                                         });
        y = alongY.at.y;
        value = alongY.value;
        if (value - before <= 1e-14)
            break;
    }
    return {value, {x, y}};
}

// Where a side lies: its points for a parameter along it, and its fixed coordinate.
struct SideLine
{
    bool vertical;
    double at;     // x of a vertical side, y of a horizontal one
    double length; // b or a
};

// The parameter along a side runs from 0 to its length, upwards on a vertical side and from left
// to right on a horizontal one. EndsOf relies on this direction.
SideLine LineOf(const PlateField &field, Side side)
{
    switch (side) {
    case Side::Left:
        return {true, 0, field.b()};
    case Side::Right:
        return {true, field.a(), field.b()};
    case Side::Bottom:
        return {false, 0, field.a()};
    case Side::Top:
        return {false, field.b(), field.a()};
    }
    return {true, 0, 0};
}

PlatePoint PointOn(const SideLine &line, double t)
{
    return line.vertical ? PlatePoint{line.at, t} : PlatePoint{t, line.at};
}

// The sides meeting a side at its two ends, in the order of its parameter.
std::pair<Side, Side> EndsOf(Side side)
{
    // The first side meets the parameter 0 and the second the full length; ReactionOf pairs them
    // with those positions.
    const bool vertical = side == Side::Left || side == Side::Right;
    return vertical ? std::pair{Side::Bottom, Side::Top} : std::pair{Side::Left, Side::Right};
}

EdgeReaction ReactionOf(const PlateField &field, Side side)
{
    const SideLine line = LineOf(field, side);
    const SplineBasis &basis = line.vertical ? field.yBasis() : field.xBasis();
    const Eigen::VectorXd splines = field.reactionSplines(side);
    // The spline basis runs over fractions of the side, hence the division by the length. A row of
    // spline values at one point times the coefficients gives the reaction there.
    const auto r = [&](double t) {
        return (basis.splineValues(Eigen::VectorXd::Constant(1, t / line.length), 0) * splines)(0);
    };
    EdgeReaction reaction;
    // The dot product integrates the reaction over the unit interval of the basis, and the length
    // turns that into the integral over the side.
    reaction.total =
        line.length * basis.splinePressure(std::numeric_limits<double>::infinity()).dot(splines);

    const PlateEdges &edges = field.edges();
    const auto [first, second] = EndsOf(side);
    for (const auto &[end, t] : {std::pair{first, 0.0}, std::pair{second, line.length}}) {
        // A corner force goes to the supported edges that meet there, in equal shares.
        const PlatePoint p = PointOn(line, t);
        // Beside a free edge this side takes the whole corner force, since ResultOf asks for no
        // reaction of a free edge. Between two supported edges each adds its half in its own call,
        // so the force is counted once over the plate.
        const double share = edges.at(end) == Edge::Free ? 1.0 : 0.5;
        reaction.total += share * field.cornerForce(p.x, p.y);
    }

    // Only the search for the maximum keeps away from an end that meets a free edge; the total
    // above still covers the full length.
    const double low = edges.at(first) == Edge::Free ? kReactionEndZone : 0;
    const double high = line.length - (edges.at(second) == Edge::Free ? kReactionEndZone : 0);
    reaction.max = LargestAlong(r, Scaled(basis.samples(4), line.length, low, high),
                                [&](double t) { return PointOn(line, t); });
    return reaction;
}

} // namespace

PlateResult ResultOf(const PlateField &field)
{
    const double a = field.a();
    const double b = field.b();
    PlateResult result;
    result.terms = field.terms();
    const PlateMoments centre = field.moments(a / 2, b / 2);
    result.Mx = centre.Mx;
    result.My = centre.My;

    const auto mx = [&](double x, double y) { return field.moments(x, y).Mx; };
    const auto my = [&](double x, double y) { return field.moments(x, y).My; };
    // The largest moments anywhere leave out the corners where a free edge meets a supported
    // one: the moments do not settle there (they are not smooth at the corner itself).
    const PlateEdges &edges = field.edges();
    const auto singular = [&](double x, double y) {
        const double zone = kReactionEndZone;
        const bool nearLeft = x < zone;
        const bool nearRight = x > a - zone;
        const bool nearBottom = y < zone;
        const bool nearTop = y > b - zone;
        const auto corner = [&](bool nearX, Side sideX, bool nearY, Side sideY) {
            if (!nearX || !nearY)
                return false;
            const Edge ex = edges.at(sideX);
            const Edge ey = edges.at(sideY);
            // True when exactly one of the two sides is free. Corners between two supported or two
            // free edges stay in the search.
            return (ex == Edge::Free) != (ey == Edge::Free);
        };
        return corner(nearLeft, Side::Left, nearBottom, Side::Bottom) ||
               corner(nearLeft, Side::Left, nearTop, Side::Top) ||
               corner(nearRight, Side::Right, nearBottom, Side::Bottom) ||
               corner(nearRight, Side::Right, nearTop, Side::Top);
    };
    // The function needs the same mask as the grid: LargestOver starts from a grid value but then
    // moves freely between grid lines, and could otherwise walk into a corner that the grid left
    // out. Minus infinity loses every comparison with a finite moment.
    const auto masked = [&](const auto &f) {
        // The moment function is captured by value because the returned lambda outlives the
        // parameter f; singular is a local of ResultOf and lives until the searches are done.
        return [&singular, f](double x, double y) {
            return singular(x, y) ? -std::numeric_limits<double>::infinity() : f(x, y);
        };
    };
    const auto maskGrid = [&](Eigen::MatrixXd grid, const Eigen::VectorXd &xs,
                              const Eigen::VectorXd &ys) {
        for (Eigen::Index i = 0; i < xs.size(); ++i) {
            for (Eigen::Index j = 0; j < ys.size(); ++j) {
                if (singular(xs[i], ys[j]))
                    grid(i, j) = -std::numeric_limits<double>::infinity();
            }
        }
        return grid;
    };
    // Mxmax and Mymax are sought only on the centre line x = a/2, over the full height, while the
    // peaks further down are sought over the whole plate.
    const std::vector<double> ySamples = Scaled(field.yBasis().samples(4), b, 0, b);
    const auto onCentreLine = [&](double y) { return PlatePoint{a / 2, y}; };
    result.Mxmax = LargestAlong([&](double y) { return mx(a / 2, y); }, ySamples, onCentreLine);
    result.Mymax = LargestAlong([&](double y) { return my(a / 2, y); }, ySamples, onCentreLine);

    const Eigen::VectorXd xs = Scaled(field.xBasis().samples(4), a);
    const Eigen::VectorXd ys = Scaled(field.yBasis().samples(4), b);
    result.Mxpeak = LargestOver(maskGrid(field.mxGrid(xs, ys), xs, ys), xs, ys, masked(mx));
    result.Mypeak = LargestOver(maskGrid(field.myGrid(xs, ys), xs, ys), xs, ys, masked(my));
    const Eigen::MatrixXd w = field.wGrid(xs, ys);
    const auto deflection = [&](double x, double y) { return field.moments(x, y).w; };
    const PlateValue down = LargestOver(w, xs, ys, deflection);
    // The smallest deflection is found as the largest of -w, on a negated grid with a negated
    // function, and gets its sign back below. The one larger in size is kept with its sign: 0.004
    // and -0.001 give 0.004, and a tie goes to the positive search.
    PlateValue up = LargestOver(-w, xs, ys, [&](double x, double y) { return -deflection(x, y); });
    up.value = -up.value;
    result.w = std::abs(up.value) > std::abs(down.value) ? up : down;

    // A fixed edge fills M0, M0Min and its reaction, a simply supported one only its reaction, and
    // a free one only MFree. The entries that do not apply keep their defaults.
    for (const Side side : kSides) {
        const Edge edge = field.edges().at(side);
        const SideLine line = LineOf(field, side);
        // Across a vertical side bends Mx, along it My; the other way for a horizontal side.
        const auto across = [&](double t) {
            const PlatePoint p = PointOn(line, t);
            const PlateMoments m = field.moments(p.x, p.y);
            return line.vertical ? m.Mx : m.My;
        };
        const auto along = [&](double t) {
            const PlatePoint p = PointOn(line, t);
            const PlateMoments m = field.moments(p.x, p.y);
            return line.vertical ? m.My : m.Mx;
        };
        const size_t index = size_t(side);
        if (edge == Edge::Fixed) {
            result.M0[index] = across(line.length / 2);
            const SplineBasis &basis = line.vertical ? field.yBasis() : field.xBasis();
            // The lowest moment along the edge, found as the largest of its negative and then
            // turned back. With -0.05 at the middle and -0.06 elsewhere, M0 is -0.05 and M0Min is
            // -0.06.
            PlateValue least = LargestAlong([&](double t) { return -across(t); },
                                            Scaled(basis.samples(4), line.length, 0, line.length),
                                            [&](double t) { return PointOn(line, t); });
            least.value = -least.value;
            result.M0Min[index] = least;
        }
        if (edge == Edge::Free)
            result.MFree[index] = along(line.length / 2);
        if (edge != Edge::Free)
            result.reactions[index] = ReactionOf(field, side);
    }
    return result;
}
