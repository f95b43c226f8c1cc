// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plates/platesolver.h"

#include <Eigen/Core>

#include <vector>

// One direction of the plate's series: B-splines of degree kSplineDegree on [0, 1], less those
// that the edge conditions at the two ends hold at zero. Internal to plates/.

inline constexpr int kSplineDegree = 5;
inline constexpr int kMaxDerivative = 3;

struct Quadrature
{
    Eigen::VectorXd nodes;
    Eigen::VectorXd weights;
};

// Gauss–Legendre points on [low, high].
Quadrature GaussLegendre(int points, double low, double high);

// The nonzero B-splines at a point and their derivatives: `values[d][k]` is the d-th derivative
// of B-spline `first + k`.
struct SplinesAt
{
    int first = 0;
    double values[kMaxDerivative + 1][kSplineDegree + 1] = {};
};

class SplineBasis
{
public:
    // `knots`: the interior knots, ascending in (0, 1). With `symmetric` (the same edge at both
    // ends and knots symmetric about 1/2), only the functions symmetric about 1/2 are kept.
    SplineBasis(const std::vector<double> &knots, Edge start, Edge end, bool symmetric);

    int size() const { return int(m_fold.cols()); }
    int splines() const { return int(m_fold.rows()); }
    const std::vector<double> &knots() const { return m_knots; } // the full knot vector

    SplinesAt at(double s, int derivatives) const;
    // Rows: the points; columns: the kept functions' derivatives of order `order`.
    Eigen::MatrixXd values(const Eigen::VectorXd &s, int order) const;
    // The same of all the B-splines.
    Eigen::MatrixXd splineValues(const Eigen::VectorXd &s, int order) const;
    // The B-spline coefficients of the kept functions: splines() × size().
    const Eigen::MatrixXd &fold() const { return m_fold; }

    // ∫ φi φj, ∫ φi' φj', ∫ φi'' φj'' and ∫ φi'' φj over [0, 1], of the kept functions.
    const Eigen::MatrixXd &mass() const { return m_mass; }
    const Eigen::MatrixXd &slope() const { return m_slope; }
    const Eigen::MatrixXd &bending() const { return m_bending; }
    const Eigen::MatrixXd &curvature() const { return m_curvature; }
    // The same of all the B-splines, those held at the ends too.
    struct Integrals
    {
        Eigen::MatrixXd mass;
        Eigen::MatrixXd slope;
        Eigen::MatrixXd bending;
        Eigen::MatrixXd curvature;
    };
    const Integrals &splineIntegrals() const { return m_splineIntegrals; }

    // ∫ p(s) Bi ds of all the B-splines for p(s) = max(0, 1 − s / top); top > 1 or infinite
    // gives a linear or uniform pressure over all of [0, 1].
    Eigen::VectorXd splinePressure(double top) const;
    // Points in every knot span (`perSpan` each, both ends included), ascending.
    std::vector<double> samples(int perSpan) const;
    // ∫ g(s) ds for g given at the Gauss points of every span: the points and their weights.
    const Quadrature &quadrature() const { return m_quadrature; }

private:
    std::vector<double> m_knots;
    Eigen::MatrixXd m_fold;
    Integrals m_splineIntegrals;
    Eigen::MatrixXd m_mass;
    Eigen::MatrixXd m_slope;
    Eigen::MatrixXd m_bending;
    Eigen::MatrixXd m_curvature;
    Quadrature m_quadrature;
};

// The interior knots of a direction `length` long (in Lmin): spans of about `spacing` within
// one Lmin of either end, growing geometrically towards the middle of a long direction, and
// `layers` spans halving towards each end, where corners concentrate the moments. `extra` (in
// (0, 1)) becomes a knot too, where a load changes slope. Symmetric about 1/2 without `extra`.
std::vector<double> PlateKnots(double length, double spacing, int layers, double extra = -1);
