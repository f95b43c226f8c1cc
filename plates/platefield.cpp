// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/platefield.h"

#include <Eigen/Cholesky>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The series: spans of about `spacing` Lmin and `layers` halving spans at each end. Chosen so
// that a finer series changes no coefficient by 1e-5 (tests/plates/tst_platesolver); more
// layers make the smallest spans so short that rounding starts to show (the stiffness grows
// as the fourth inverse power of a span).
struct Resolution
{
    double spacing;
    int layers;
};

Resolution ResolutionOf(int refinement)
{
    return {0.0625 / (1 + 0.5 * refinement), 5};
}

// The top of the lowest-reaching hydrostatic part below the top edge, as a fraction of Ly: the
// pressure's slope changes there, so a knot stands there.
double LoadKink(const PlateLoad &load)
{
    double kink = -1;
    for (const LoadPart &part : load.parts) {
        if (part.shape == LoadShape::Hydrostatic && part.depth < 1)
            kink = kink < 0 ? part.depth : std::min(kink, part.depth);
    }
    return kink;
}

SplineBasis XBasis(const PlateProblem &problem, double a, int refinement)
{
    const Resolution r = ResolutionOf(refinement);
    const PlateEdges &e = problem.edges;
    // The loads are uniform along x: with alike side edges the deflection is symmetric.
    return SplineBasis(PlateKnots(a, r.spacing, r.layers), e.left, e.right, e.left == e.right);
}

SplineBasis YBasis(const PlateProblem &problem, double b, int refinement)
{
    const Resolution r = ResolutionOf(refinement);
    const PlateEdges &e = problem.edges;
    return SplineBasis(PlateKnots(b, r.spacing, r.layers, LoadKink(problem.load)), e.bottom, e.top,
                       false);
}

// The pairs of functions whose one-dimensional integrals are not all zero (B-splines meet only
// within kSplineDegree spans), with those integrals.
struct Pair
{
    int i;
    int k;
    double mass;
    double slope;
    double bending;
    double curvature;  // ∫ φi'' φk
    double transposed; // ∫ φk'' φi
};

std::vector<Pair> PairsOf(const SplineBasis &basis)
{
    std::vector<Pair> pairs;
    for (int i = 0; i < basis.size(); ++i) {
        for (int k = 0; k < basis.size(); ++k) {
            const Pair pair{i,
                            k,
                            basis.mass()(i, k),
                            basis.slope()(i, k),
                            basis.bending()(i, k),
                            basis.curvature()(i, k),
                            basis.curvature()(k, i)};
            if (pair.mass != 0 || pair.slope != 0 || pair.bending != 0 || pair.curvature != 0 ||
                pair.transposed != 0)
                pairs.push_back(pair);
        }
    }
    return pairs;
}

} // namespace

PlateField::PlateField(const PlateProblem &problem, int refinement)
    : m_a(problem.Lx / std::min(problem.Lx, problem.Ly))
    , m_b(problem.Ly / std::min(problem.Lx, problem.Ly))
    , m_nu(problem.nu)
    , m_edges(problem.edges)
    , m_x(XBasis(problem, m_a, refinement))
    , m_y(YBasis(problem, m_b, refinement))
{
    const int nx = m_x.size();
    const int ny = m_y.size();
    m_terms = nx * ny;
    // The direction with fewer functions runs inside the unknowns' order, which keeps the
    // stiffness within a narrow band: factored in that order it fills in least.
    const bool yInside = ny <= nx;
    const auto unknown = [&](int i, int j) { return yInside ? i * ny + j : j * nx + i; };

    // The strain energy ½∫∫[wxx² + wyy² + 2ν·wxx·wyy + 2(1−ν)·wxy²] in the separable series
    // w = Σ c_ij φi(x/a) ψj(y/b) is a sum of products of one-dimensional integrals; divided by
    // a·b throughout, as the load is.
    const double xx = 1 / std::pow(m_a, 4);
    const double yy = 1 / std::pow(m_b, 4);
    const double xy = 1 / (m_a * m_a * m_b * m_b);
    const std::vector<Pair> alongX = PairsOf(m_x);
    const std::vector<Pair> alongY = PairsOf(m_y);
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(alongX.size() * alongY.size() / 2 + size_t(m_terms));
    for (const Pair &X : alongX) {
        for (const Pair &Y : alongY) {
            const int row = unknown(X.i, Y.i);
            const int column = unknown(X.k, Y.k);
            if (row < column)
                continue; // the factorisation reads the lower triangle
            const double value =
                xx * X.bending * Y.mass + yy * X.mass * Y.bending +
                m_nu * xy * (X.curvature * Y.transposed + X.transposed * Y.curvature) +
                2 * (1 - m_nu) * xy * X.slope * Y.slope;
            entries.emplace_back(row, column, value);
        }
    }
    Eigen::SparseMatrix<double> stiffness(m_terms, m_terms);
    stiffness.setFromTriplets(entries.begin(), entries.end());

    // The work of the load: uniform along x, its shape along y.
    m_loadX = m_x.splinePressure(std::numeric_limits<double>::infinity());
    m_loadY = Eigen::VectorXd::Zero(m_y.splines());
    for (const LoadPart &part : problem.load.parts) {
        const double top =
            part.shape == LoadShape::Uniform ? std::numeric_limits<double>::infinity() : part.depth;
        m_loadY += part.scale * m_y.splinePressure(top);
    }
    const Eigen::VectorXd loadX = m_x.fold().transpose() * m_loadX;
    const Eigen::VectorXd loadY = m_y.fold().transpose() * m_loadY;
    Eigen::VectorXd load(m_terms);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j)
            load[unknown(i, j)] = loadX[i] * loadY[j];
    }

    const Eigen::SimplicialLLT<Eigen::SparseMatrix<double>, Eigen::Lower,
                               Eigen::NaturalOrdering<int>>
        cholesky(stiffness);
    const Eigen::VectorXd c = cholesky.solve(load);
    m_solution.resize(nx, ny);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j)
            m_solution(i, j) = c[unknown(i, j)];
    }
    m_splines = m_x.fold() * m_solution * m_y.fold().transpose();
}

Derivatives PlateField::at(double x, double y) const
{
    const SplinesAt sx = m_x.at(std::clamp(x / m_a, 0.0, 1.0), kMaxDerivative);
    const SplinesAt sy = m_y.at(std::clamp(y / m_b, 0.0, 1.0), kMaxDerivative);
    const auto sum = [&](int dx, int dy) {
        double value = 0;
        for (int j = 0; j <= kSplineDegree; ++j) {
            double column = 0;
            for (int k = 0; k <= kSplineDegree; ++k)
                column += sy.values[dy][k] * m_splines(sx.first + j, sy.first + k);
            value += sx.values[dx][j] * column;
        }
        return value / (std::pow(m_a, dx) * std::pow(m_b, dy));
    };
    Derivatives d;
    d.w = sum(0, 0);
    d.wx = sum(1, 0);
    d.wy = sum(0, 1);
    d.wxx = sum(2, 0);
    d.wxy = sum(1, 1);
    d.wyy = sum(0, 2);
    d.wxxx = sum(3, 0);
    d.wxxy = sum(2, 1);
    d.wxyy = sum(1, 2);
    d.wyyy = sum(0, 3);
    return d;
}

PlateMoments PlateField::moments(double x, double y) const
{
    const Derivatives d = at(x, y);
    return {-(d.wxx + m_nu * d.wyy), -(d.wyy + m_nu * d.wxx), -(1 - m_nu) * d.wxy, d.w};
}

double PlateField::reaction(Side side, double x, double y) const
{
    // The effective shear Qn + ∂Mnt/∂t at the edge, D·∂/∂n[w,nnn + (2−ν)·w,ntt] with the
    // outward normal n: positive where the support pushes against the load.
    const Derivatives d = at(x, y);
    switch (side) {
    case Side::Left:
        return -(d.wxxx + (2 - m_nu) * d.wxyy);
    case Side::Right:
        return d.wxxx + (2 - m_nu) * d.wxyy;
    case Side::Bottom:
        return -(d.wyyy + (2 - m_nu) * d.wxxy);
    case Side::Top:
        return d.wyyy + (2 - m_nu) * d.wxxy;
    }
    return 0;
}

double PlateField::cornerForce(double x, double y) const
{
    // The jump of the twisting moment round the corner, 2·Mxy, with the outward normals' signs.
    const double nx = x < m_a / 2 ? -1 : 1;
    const double ny = y < m_b / 2 ? -1 : 1;
    return -2 * (1 - m_nu) * nx * ny * at(x, y).wxy;
}

Eigen::VectorXd PlateField::reactionSplines(Side side) const
{
    // The virtual work of the load less that of the moments on v = g·ψn, where g lifts the
    // side (1 with no slope on it, nothing a few spans in) and ψn runs through the B-splines
    // along it, is the work of the side's reaction on ψn, plus that of the corner forces and
    // of the perpendicular sides' reactions and moments on the few spans g reaches. Those are
    // taken off, as the solution gives them there; the rest is ∫ R ψn along the side.
    const bool vertical = side == Side::Left || side == Side::Right;
    const bool start = side == Side::Left || side == Side::Bottom;
    const SplineBasis &across = vertical ? m_x : m_y;
    const SplineBasis &along = vertical ? m_y : m_x;
    const int n = across.splines();
    Eigen::VectorXd g = Eigen::VectorXd::Zero(n);
    g[start ? 0 : n - 1] = g[start ? 1 : n - 2] = 1;

    const SplineBasis::Integrals &A = across.splineIntegrals();
    const SplineBasis::Integrals &B = along.splineIntegrals();
    // W with the lifted direction first.
    const Eigen::MatrixXd W = vertical ? m_splines : Eigen::MatrixXd(m_splines.transpose());
    const double lengthAcross = vertical ? m_a : m_b;
    const double lengthAlong = vertical ? m_b : m_a;
    const double aa = 1 / std::pow(lengthAcross, 4);
    const double bb = 1 / std::pow(lengthAlong, 4);
    const double ab = 1 / (m_a * m_a * m_b * m_b);
    const Eigen::RowVectorXd work =
        aa * (g.transpose() * A.bending * W * B.mass) +
        bb * (g.transpose() * A.mass * W * B.bending) +
        m_nu * ab *
            ((A.curvature * g).transpose() * W * B.curvature.transpose() +
             (A.curvature.transpose() * g).transpose() * W * B.curvature) +
        2 * (1 - m_nu) * ab * (g.transpose() * A.slope * W * B.slope);
    const Eigen::VectorXd loadAcross = vertical ? m_loadX : m_loadY;
    const Eigen::VectorXd loadAlong = vertical ? m_loadY : m_loadX;
    Eigen::VectorXd r = m_a * m_b * (g.dot(loadAcross) * loadAlong - work.transpose());

    // The corners and the perpendicular sides, where g reaches them.
    const double fixedAt = start ? 0 : lengthAcross;
    const auto point = [&](double off, double t) {
        return vertical ? std::pair{off, t} : std::pair{t, off};
    };
    const Quadrature &q = across.quadrature();
    const double reach = across.knots()[size_t(start ? kSplineDegree + 2 : n - 2)];
    const int m = along.splines();
    for (const bool far : {false, true}) {
        const Side end =
            vertical ? (far ? Side::Top : Side::Bottom) : (far ? Side::Right : Side::Left);
        const double t = far ? lengthAlong : 0;
        const auto [cx, cy] = point(fixedAt, t);
        const int first = far ? m - 1 : 0;
        r[first] -= cornerForce(cx, cy);
        const Edge edge = m_edges.at(end);
        if (edge == Edge::Free)
            continue;
        // The slope of the end's B-spline along the end side's outward normal; the next one's
        // is its opposite, and no other has a slope there.
        const std::vector<double> &u = along.knots();
        const double firstSpan = far ? 1 - u[size_t(m - 1)] : u[size_t(kSplineDegree) + 1];
        const double slopeOut = kSplineDegree / (lengthAlong * firstSpan);
        for (Eigen::Index k = 0; k < q.nodes.size(); ++k) {
            const double s = q.nodes[k];
            if (start ? s >= reach : s <= reach)
                continue;
            const double lift = across.splineValues(Eigen::VectorXd::Constant(1, s), 0).row(0) * g;
            const auto [x, y] = point(s * lengthAcross, t);
            const double weight = q.weights[k] * lengthAcross * lift;
            r[first] -= weight * reaction(end, x, y);
            if (edge == Edge::Fixed) {
                const PlateMoments mm = moments(x, y);
                const double bending = vertical ? mm.My : mm.Mx;
                r[first] -= weight * bending * slopeOut;
                r[far ? m - 2 : 1] += weight * bending * slopeOut;
            }
        }
    }
    return (lengthAlong * B.mass).ldlt().solve(r);
}

Eigen::MatrixXd PlateField::grid(const Eigen::VectorXd &xs, const Eigen::VectorXd &ys, int dx,
                                 int dy) const
{
    const Eigen::MatrixXd alongX = m_x.values(xs / m_a, dx);
    const Eigen::MatrixXd alongY = m_y.values(ys / m_b, dy);
    return alongX * m_solution * alongY.transpose() / (std::pow(m_a, dx) * std::pow(m_b, dy));
}

Eigen::MatrixXd PlateField::mxGrid(const Eigen::VectorXd &xs, const Eigen::VectorXd &ys) const
{
    return -(grid(xs, ys, 2, 0) + m_nu * grid(xs, ys, 0, 2));
}

Eigen::MatrixXd PlateField::myGrid(const Eigen::VectorXd &xs, const Eigen::VectorXd &ys) const
{
    return -(grid(xs, ys, 0, 2) + m_nu * grid(xs, ys, 2, 0));
}

Eigen::MatrixXd PlateField::wGrid(const Eigen::VectorXd &xs, const Eigen::VectorXd &ys) const
{
    return grid(xs, ys, 0, 0);
}
