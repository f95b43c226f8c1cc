// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plates/platesolver.h"
#include "plates/splinebasis.h"

#include <Eigen/Core>

#include <vector>

// The Ritz solution of one plate, internal to plates/. Lengths are in Lmin: x in [0, a],
// y in [0, b] with a = Lx/Lmin and b = Ly/Lmin; the deflection is of q·Lmin⁴/D, so that its
// derivatives give the coefficients directly.

// The deflection and its derivatives at a point; wxyy = ∂³w/∂x∂y², and so on.
struct Derivatives
{
    double w = 0;
    double wx = 0;
    double wy = 0;
    double wxx = 0;
    double wxy = 0;
    double wyy = 0;
    double wxxx = 0;
    double wxxy = 0;
    double wxyy = 0;
    double wyyy = 0;
};

class PlateField
{
public:
    // Solves the plate; `refinement` > 0 takes finer series.
    PlateField(const PlateProblem &problem, int refinement);

    double a() const { return m_a; }
    double b() const { return m_b; }
    double nu() const { return m_nu; }
    const PlateEdges &edges() const { return m_edges; }
    int terms() const { return m_terms; }
    const SplineBasis &xBasis() const { return m_x; }
    const SplineBasis &yBasis() const { return m_y; }

    Derivatives at(double x, double y) const;
    PlateMoments moments(double x, double y) const;
    // The Kirchhoff reaction per unit length, against the load, at a point of a supported edge.
    double reaction(Side side, double x, double y) const;
    // The concentrated force of a supported corner, against the load.
    double cornerForce(double x, double y) const;
    // The reaction per unit length along a supported side, recovered from the work it does:
    // the coefficients of the B-splines along the side (of the y basis for a vertical side).
    // Far more accurate than the shear of the series itself, which is a third derivative.
    Eigen::VectorXd reactionSplines(Side side) const;

    // Mx and My on the grid xs × ys (in Lmin): rows x, columns y.
    Eigen::MatrixXd mxGrid(const Eigen::VectorXd &xs, const Eigen::VectorXd &ys) const;
    Eigen::MatrixXd myGrid(const Eigen::VectorXd &xs, const Eigen::VectorXd &ys) const;
    Eigen::MatrixXd wGrid(const Eigen::VectorXd &xs, const Eigen::VectorXd &ys) const;

private:
    Eigen::MatrixXd grid(const Eigen::VectorXd &xs, const Eigen::VectorXd &ys, int dx,
                         int dy) const;

    double m_a;
    double m_b;
    double m_nu;
    PlateEdges m_edges;
    SplineBasis m_x;
    SplineBasis m_y;
    Eigen::MatrixXd m_solution; // by the kept functions: x × y
    Eigen::MatrixXd m_splines;  // the same as B-spline coefficients
    Eigen::VectorXd m_loadX;    // ∫ p Bi of all the B-splines along x (p = 1)
    Eigen::VectorXd m_loadY;    // and along y, with the load's shape
    int m_terms = 0;
};
