// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/splinebasis.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int p = kSplineDegree;

// How many splines an end holds at zero: the end value for a support, and the slope too for a
// fixed edge (on a clamped knot vector the first spline alone is nonzero at the end, and the
// first two alone have a slope there).
int HeldSplines(Edge edge)
{
    switch (edge) {
    case Edge::Fixed:
        return 2;
    case Edge::Simple:
        return 1;
    case Edge::Free:
        return 0;
    }
    return 0;
}

} // namespace

Quadrature GaussLegendre(int points, double low, double high)
{
    // Golub–Welsch: the nodes are the eigenvalues of the Jacobi matrix of the Legendre
    // polynomials, the weights the squared first components of its eigenvectors.
    Eigen::MatrixXd jacobi = Eigen::MatrixXd::Zero(points, points);
    for (int k = 1; k < points; ++k)
        jacobi(k, k - 1) = jacobi(k - 1, k) = k / std::sqrt(4.0 * k * k - 1);
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(jacobi);
    const double half = 0.5 * (high - low);
    Quadrature q;
    q.nodes = (solver.eigenvalues().array() + 1) * half + low;
    q.weights = solver.eigenvectors().row(0).transpose().array().square() * (2 * half);
    return q;
}

SplineBasis::SplineBasis(const std::vector<double> &knots, Edge start, Edge end, bool symmetric)
{
    m_knots.assign(p + 1, 0.0);
    m_knots.insert(m_knots.end(), knots.begin(), knots.end());
    m_knots.insert(m_knots.end(), p + 1, 1.0);
    const int n = int(m_knots.size()) - p - 1;

    const int first = HeldSplines(start);
    const int last = n - 1 - HeldSplines(end);
    const int kept = last - first + 1;
    const int columns = symmetric ? (kept + 1) / 2 : kept;
    m_fold = Eigen::MatrixXd::Zero(n, columns);
    for (int k = 0; k < columns; ++k) {
        m_fold(first + k, k) = 1;
        if (symmetric)
            m_fold(n - 1 - first - k, k) = 1; // the middle spline of an odd count once
    }

    const Quadrature gauss = GaussLegendre(p + 1, 0, 1);
    std::vector<double> nodes;
    std::vector<double> weights;
    for (size_t k = 0; k + 1 < m_knots.size(); ++k) {
        const double width = m_knots[k + 1] - m_knots[k];
        if (width <= 0)
            continue;
        for (Eigen::Index g = 0; g < gauss.nodes.size(); ++g) {
            nodes.push_back(m_knots[k] + width * gauss.nodes[g]);
            weights.push_back(width * gauss.weights[g]);
        }
    }
    m_quadrature.nodes = Eigen::Map<Eigen::VectorXd>(nodes.data(), Eigen::Index(nodes.size()));
    m_quadrature.weights =
        Eigen::Map<Eigen::VectorXd>(weights.data(), Eigen::Index(weights.size()));

    const auto &w = m_quadrature.weights;
    const Eigen::MatrixXd f0 = splineValues(m_quadrature.nodes, 0);
    const Eigen::MatrixXd f1 = splineValues(m_quadrature.nodes, 1);
    const Eigen::MatrixXd f2 = splineValues(m_quadrature.nodes, 2);
    Integrals &all = m_splineIntegrals;
    all.mass = f0.transpose() * w.asDiagonal() * f0;
    all.slope = f1.transpose() * w.asDiagonal() * f1;
    all.bending = f2.transpose() * w.asDiagonal() * f2;
    all.curvature = f2.transpose() * w.asDiagonal() * f0;
    m_mass = m_fold.transpose() * all.mass * m_fold;
    m_slope = m_fold.transpose() * all.slope * m_fold;
    m_bending = m_fold.transpose() * all.bending * m_fold;
    m_curvature = m_fold.transpose() * all.curvature * m_fold;
}

SplinesAt SplineBasis::at(double s, int derivatives) const
{
    // The knot span [u_i, u_i+1) holding s; s = 1 belongs to the last span.
    const int n = int(m_knots.size()) - p - 1;
    const auto upper = std::upper_bound(m_knots.begin() + p, m_knots.begin() + n, s);
    const int i = int(upper - m_knots.begin()) - 1;
    const double *u = m_knots.data();

    // The Cox–de Boor table of the splines of degrees 0 … p (upper triangle) with the knot
    // differences (lower triangle), then the derivatives from it.
    double ndu[p + 1][p + 1];
    double left[p + 1];
    double right[p + 1];
    ndu[0][0] = 1;
    for (int j = 1; j <= p; ++j) {
        left[j] = s - u[i + 1 - j];
        right[j] = u[i + j] - s;
        double saved = 0;
        for (int r = 0; r < j; ++r) {
            ndu[j][r] = right[r + 1] + left[j - r];
            const double temp = ndu[r][j - 1] / ndu[j][r];
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    SplinesAt out;
    out.first = i - p;
    for (int j = 0; j <= p; ++j)
        out.values[0][j] = ndu[j][p];
    for (int r = 0; r <= p; ++r) {
        double a[2][p + 1] = {};
        int s1 = 0;
        int s2 = 1;
        a[0][0] = 1;
        for (int k = 1; k <= derivatives; ++k) {
            double d = 0;
            const int rk = r - k;
            const int pk = p - k;
            if (r >= k) {
                a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
                d = a[s2][0] * ndu[rk][pk];
            }
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = r - 1 <= pk ? k - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
                d += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][k] = -a[s1][k - 1] / ndu[pk + 1][r];
                d += a[s2][k] * ndu[r][pk];
            }
            out.values[k][r] = d;
            std::swap(s1, s2);
        }
    }
    double factor = p;
    for (int k = 1; k <= derivatives; ++k) {
        for (int j = 0; j <= p; ++j)
            out.values[k][j] *= factor;
        factor *= p - k;
    }
    return out;
}

Eigen::MatrixXd SplineBasis::splineValues(const Eigen::VectorXd &s, int order) const
{
    Eigen::MatrixXd splines = Eigen::MatrixXd::Zero(s.size(), this->splines());
    for (Eigen::Index q = 0; q < s.size(); ++q) {
        const SplinesAt b = at(s[q], order);
        for (int j = 0; j <= p; ++j)
            splines(q, b.first + j) = b.values[order][j];
    }
    return splines;
}

Eigen::MatrixXd SplineBasis::values(const Eigen::VectorXd &s, int order) const
{
    return splineValues(s, order) * m_fold;
}

Eigen::VectorXd SplineBasis::splinePressure(double top) const
{
    const Quadrature gauss = GaussLegendre(p + 2, 0, 1);
    Eigen::VectorXd integrals = Eigen::VectorXd::Zero(splines());
    for (size_t k = 0; k + 1 < m_knots.size(); ++k) {
        const double low = m_knots[k];
        const double high = std::min(m_knots[k + 1], top);
        if (high <= low)
            continue;
        const Eigen::VectorXd s = (gauss.nodes.array() * (high - low) + low).matrix();
        const Eigen::VectorXd load = (1 - s.array() / top) * gauss.weights.array() * (high - low);
        integrals += splineValues(s, 0).transpose() * load;
    }
    return integrals;
}

std::vector<double> SplineBasis::samples(int perSpan) const
{
    std::vector<double> points;
    for (size_t k = 0; k + 1 < m_knots.size(); ++k) {
        const double width = m_knots[k + 1] - m_knots[k];
        if (width <= 0)
            continue;
        for (int j = 0; j < perSpan - 1; ++j)
            points.push_back(m_knots[k] + width * j / (perSpan - 1));
    }
    points.push_back(1);
    return points;
}

std::vector<double> PlateKnots(double length, double spacing, int layers, double extra)
{
    // One half, from the end to the middle, in units of Lmin.
    const double half = length / 2;
    const double reach = std::min(1.0, half);
    const double fine = reach / std::ceil(reach / spacing - 1e-9);
    std::vector<double> positions;
    for (int layer = layers; layer >= 1; --layer)
        positions.push_back(std::ldexp(fine, -layer));
    double position = fine;
    for (; position < reach - 1e-9; position += fine)
        positions.push_back(position);
    // Beyond one Lmin from the end a long panel bends as a strip: the spans may grow.
    for (double span = fine * 1.5; position < half - 0.6 * span; span *= 1.5) {
        positions.push_back(position);
        position += span;
    }
    if (position < half - 1e-9)
        positions.push_back(position);

    std::vector<double> knots;
    for (double x : positions) {
        knots.push_back(x / length);
        knots.push_back(1 - x / length);
    }
    knots.push_back(0.5);
    std::sort(knots.begin(), knots.end());
    knots.erase(std::unique(knots.begin(), knots.end(),
                            [](double a, double b) { return std::abs(a - b) < 1e-12; }),
                knots.end());
    if (extra > 0 && extra < 1) {
        // The nearest knot moves onto the load's kink when it is close, so no sliver span forms.
        const auto nearest = std::ranges::min_element(
            knots, [&](double a, double b) { return std::abs(a - extra) < std::abs(b - extra); });
        // The span on the kink's side of that knot.
        const auto index = nearest - knots.begin();
        const auto beside = index + (*nearest < extra ? 1 : -1);
        const double neighbour = beside < 0                               ? 0.0
                                 : beside >= std::ptrdiff_t(knots.size()) ? 1.0
                                                                          : knots[size_t(beside)];
        const double gap = std::abs(neighbour - *nearest);
        if (std::abs(*nearest - extra) < 0.3 * gap)
            *nearest = extra;
        else
            knots.insert(std::ranges::upper_bound(knots, extra), extra);
    }
    return knots;
}
