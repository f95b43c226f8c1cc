// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/platesolver.h"

#include "plates/platefield.h"
#include "plates/plateresult.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The index of a letter is cast to Edge in EdgeOfLetter and back in EdgesText, so the order here
// must follow the enum.
constexpr char16_t kEdgeLetters[] = {u'C', u'S', u'F'}; // by Edge

std::optional<Edge> EdgeOfLetter(QChar letter)
{
    const char16_t upper = letter.toUpper().unicode();
    for (size_t k = 0; k < std::size(kEdgeLetters); ++k) {
        if (kEdgeLetters[k] == upper)
            return Edge(k);
    }
    return std::nullopt;
}

// A problem as the cache knows it: what the coefficients depend on.
using CacheKey =
    std::tuple<QString, double, double, std::vector<std::tuple<int, double, double>>, int>;

CacheKey KeyOf(const PlateProblem &problem, int refinement)
{
    // The depth of a part that is not hydrostatic is replaced by 1, so that a value without
    // meaning there cannot separate equal problems.
    std::vector<std::tuple<int, double, double>> parts;
    for (const LoadPart &part : problem.load.parts)
        parts.emplace_back(int(part.shape), part.scale,
                           part.shape == LoadShape::Hydrostatic ? part.depth : 1.0);
    // Sorted, so that the same parts added in another order find the same entry.
    std::ranges::sort(parts);
    // Only the ratio of the spans enters: plates of 3 by 6 and 4 by 8 share one solution. Ratios
    // are compared exactly, so one that differs in its last bit is just solved again.
    return {EdgesText(problem.edges), problem.Lx / problem.Ly, problem.nu, parts, refinement};
}

struct Solved
{
    PlateResult result; // positions in Lmin
    std::shared_ptr<const PlateField> field;
};

// The plates solved so far. A tank has a few panels; a sweep over many ratios starts afresh
// now and then rather than growing without end.
class PlateCache
{
public:
    // The caller shares ownership of what it gets, so an entry stays usable after insert has
    // emptied the map.
    std::shared_ptr<const Solved> find(const CacheKey &key)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_solved.find(key);
        return found == m_solved.end() ? nullptr : found->second;
    }
    void insert(const CacheKey &key, std::shared_ptr<const Solved> solved)
    {
        const std::lock_guard lock(m_mutex);
        if (m_solved.size() >= kCapacity)
            m_solved.clear();
        // If another thread has stored the same key meanwhile, emplace leaves that entry in place.
        m_solved.emplace(key, std::move(solved));
    }

private:
    static constexpr size_t kCapacity = 512;
    // Guards m_solved, and is held only inside find and insert. Solving runs without it, so a long
    // solution does not hold up other threads, at the price that two may solve the same plate at
    // once.
    std::mutex m_mutex;
    std::map<CacheKey, std::shared_ptr<const Solved>> m_solved;
};

PlateCache &Cache()
{
    // Built at the first call; the language makes that initialisation safe between threads.
    static PlateCache cache;
    return cache;
}

PlateValue Scaled(PlateValue value, double lmin)
{
    // Only the position has a length in it; the value is a coefficient and stays as it is.
    value.at.x *= lmin;
    value.at.y *= lmin;
    return value;
}

} // namespace

Edge PlateEdges::at(Side side) const
{
    switch (side) {
    case Side::Left:
        return left;
    case Side::Right:
        return right;
    case Side::Bottom:
        return bottom;
    case Side::Top:
        return top;
    }
    return left;
}

int PlateEdges::supported() const
{
    return int(std::ranges::count_if(kSides, [&](Side s) { return at(s) != Edge::Free; }));
}

std::optional<PlateEdges> ParseEdges(QStringView letters)
{
    // Four letters in either case, in the order left, right, bottom, top; any other length or
    // letter gives no value. EdgesText writes the same order in capitals.
    if (letters.size() != 4)
        return std::nullopt;
    std::array<Edge, 4> edges{};
    for (qsizetype k = 0; k < 4; ++k) {
        const std::optional<Edge> edge = EdgeOfLetter(letters[k]);
        if (!edge)
            return std::nullopt;
        edges[size_t(k)] = *edge;
    }
    return PlateEdges{edges[0], edges[1], edges[2], edges[3]};
}

QString EdgesText(const PlateEdges &edges)
{
    QString text;
    for (const Side side : kSides)
        text += QChar(kEdgeLetters[size_t(edges.at(side))]);
    return text;
}

PlateLoad PlateLoad::Uniform(double scale)
{
    return {{{LoadShape::Uniform, scale, 1}}};
}

PlateLoad PlateLoad::Hydrostatic(double scale, double depth)
{
    return {{{LoadShape::Hydrostatic, scale, depth}}};
}

PlateLoad PlateLoad::operator+(const PlateLoad &other) const
{
    // Parts are appended, not merged: uniform loads of 1 and 2 stay two parts, and their cache key
    // differs from that of a single 3.
    PlateLoad sum = *this;
    sum.parts.insert(sum.parts.end(), other.parts.begin(), other.parts.end());
    return sum;
}

QString PlateProblemFault(const PlateProblem &problem)
{
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positive(problem.Lx) || !positive(problem.Ly))
        return u"the spans Lx and Ly must be positive"_s;
    // Two valid spans can still have a quotient that overflows or vanishes: 1e200 by 1e-200 gives
    // infinity, and the reverse gives zero. The inverse is tested as well because a tiny positive
    // ratio can have an infinite one.
    const double ratio = problem.Lx / problem.Ly;
    if (!positive(ratio) || !std::isfinite(1 / ratio))
        return u"the side ratio Lx/Ly is out of reach"_s;
    // Written as a negated range so that NaN, which fails every comparison, is refused too; the
    // depth test below does the same.
    if (!(problem.nu >= 0 && problem.nu < 0.5))
        return u"Poisson's ratio must lie in [0, 0.5)"_s;
    if (problem.edges.supported() < 2)
        return u"at least two edges must be supported (C or S)"_s;
    for (const LoadPart &part : problem.load.parts) {
        if (!std::isfinite(part.scale))
            return u"a load must be a finite number"_s;
        if (part.shape == LoadShape::Hydrostatic && !(part.depth > 0 && part.depth <= 1))
            return u"the depth of a hydrostatic load must lie in (0, Ly]"_s;
    }
    return {};
}

PlateSolution::PlateSolution(std::shared_ptr<const PlateField> field, double lmin)
    : m_field(std::move(field))
    , m_lmin(lmin)
{}

PlateMoments PlateSolution::at(PlatePoint point) const
{
    // The field works in Lmin, so the point, given in the problem's unit, is divided by the
    // shorter span.
    return m_field->moments(point.x / m_lmin, point.y / m_lmin);
}

PlateResult SolvePlate(const PlateProblem &problem, int refinement)
{
    const CacheKey key = KeyOf(problem, refinement);
    std::shared_ptr<const Solved> solved = Cache().find(key);
    if (!solved) {
        auto field = std::make_shared<const PlateField>(problem, refinement);
        solved = std::make_shared<const Solved>(Solved{ResultOf(*field), field});
        Cache().insert(key, solved);
    }
    // The cache holds positions in Lmin; they come back in the problem's unit.
    const double lmin = std::min(problem.Lx, problem.Ly);
    // A copy, because the cached result is shared and must stay in Lmin for the next caller, whose
    // spans may differ. For spans 4 and 6, a cached y of 0.75 comes back as 3.
    PlateResult result = solved->result;
    for (PlateValue *value :
         {&result.Mxmax, &result.Mymax, &result.Mxpeak, &result.Mypeak, &result.w})
        *value = Scaled(*value, lmin);
    for (const Side side : kSides) {
        auto &least = result.M0Min[size_t(side)];
        if (least)
            least = Scaled(*least, lmin);
        auto &reaction = result.reactions[size_t(side)];
        if (reaction)
            reaction->max = Scaled(reaction->max, lmin);
    }
    // The solution shares ownership of the field, so it can be evaluated even after the cache has
    // dropped the plate.
    result.solution = PlateSolution(solved->field, lmin);
    return result;
}
