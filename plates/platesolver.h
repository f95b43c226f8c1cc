// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The rectangular Kirchhoff plate of any side ratio: x runs along the bottom edge from the left
// edge (0 … Lx), y up from the bottom edge (0 … Ly). Moments are positive sagging (tension on
// the face away from the load), negative hogging, as the coefficient tables give them.

enum class Edge { Fixed, Simple, Free };
enum class Side { Left, Right, Bottom, Top };
inline constexpr std::array<Side, 4> kSides = {Side::Left, Side::Right, Side::Bottom, Side::Top};

struct PlateEdges
{
    Edge left = Edge::Fixed;
    Edge right = Edge::Fixed;
    Edge bottom = Edge::Fixed;
    Edge top = Edge::Fixed;

    Edge at(Side side) const;
    int supported() const; // edges that are not free
    bool operator==(const PlateEdges &) const = default;
};

// "CCCF": one letter per edge in the order left, right, bottom, top; C fixed, S simply
// supported, F free (upper or lower case). None for any other text.
std::optional<PlateEdges> ParseEdges(QStringView letters);
QString EdgesText(const PlateEdges &edges);

// A pressure on the plate as a sum of parts, each relative to the pressure q that the results
// are coefficients of. A uniform part presses `scale` everywhere; a hydrostatic part presses
// `scale` at the bottom edge, falling linearly to nothing at the height depth × Ly (depth 1: the
// top edge) and nothing above. Parts are solved together, so their peaks are those of the sum.
enum class LoadShape { Uniform, Hydrostatic };

struct LoadPart
{
    LoadShape shape = LoadShape::Uniform;
    double scale = 1;
    double depth = 1; // hydrostatic parts only: 0 < depth <= 1

    bool operator==(const LoadPart &) const = default;
};

struct PlateLoad
{
    std::vector<LoadPart> parts;

    static PlateLoad Uniform(double scale = 1);
    static PlateLoad Hydrostatic(double scale = 1, double depth = 1);
    PlateLoad operator+(const PlateLoad &other) const;
    bool operator==(const PlateLoad &) const = default;
};

// Lx and Ly in any one unit (only their ratio enters the coefficients; positions come back in
// that unit). 0 <= nu < 0.5.
struct PlateProblem
{
    double Lx = 1;
    double Ly = 1;
    PlateEdges edges;
    PlateLoad load = PlateLoad::Uniform();
    double nu = 0;
};

// Why a problem cannot be solved; empty when it can. English, for the command line and tests.
QString PlateProblemFault(const PlateProblem &problem);

struct PlatePoint
{
    double x = 0;
    double y = 0;
};

struct PlateValue
{
    double value = 0;
    PlatePoint at;
};

struct EdgeReaction
{
    double total = 0; // of q·Lmin², corner forces included (see PlateResult)
    PlateValue max;   // the largest per unit length, of q·Lmin
};

// The moments at a point, as coefficients of q·Lmin², and the deflection, of q·Lmin⁴/D.
struct PlateMoments
{
    double Mx = 0;  // bending stress along x (horizontal bars)
    double My = 0;  // bending stress along y (vertical bars)
    double Mxy = 0; // twisting
    double w = 0;
};

class PlateField;

// The solved plate: its moments anywhere, for values the result does not list.
class PlateSolution
{
public:
    // `lmin`: Lmin in the problem's unit.
    explicit PlateSolution(std::shared_ptr<const PlateField> field = {}, double lmin = 1);
    PlateMoments at(PlatePoint point) const; // in the problem's unit; not on a null solution
    bool isNull() const { return !m_field; }

private:
    std::shared_ptr<const PlateField> m_field;
    double m_lmin = 1;
};

// Coefficients of q·Lmin² for moments and total reactions, q·Lmin for reactions per unit length,
// q·Lmin⁴/D for the deflection, Lmin = min(Lx, Ly). Per edge arrays are indexed by Side; an
// entry is empty where the edge's condition gives no such value.
struct PlateResult
{
    double Mx = 0; // at the centre
    double My = 0;
    PlateValue Mxmax; // the largest along the vertical centre line x = Lx/2
    PlateValue Mymax;
    // The largest anywhere, but within kReactionEndZone·Lmin (in x and y) of a corner where a
    // free edge meets a supported one: the moments are not smooth at such a corner.
    PlateValue Mxpeak;
    PlateValue Mypeak;
    std::array<std::optional<double>, 4>
        M0; // fixed edges: the moment across the edge at its middle
    std::array<std::optional<PlateValue>, 4> M0Min; // fixed edges: the most negative along the edge
    std::array<std::optional<double>, 4>
        MFree;    // free edges: the moment along the edge at its middle
    PlateValue w; // the deflection of largest magnitude
    // Supported edges. The Kirchhoff reaction (shear plus the change of twisting moment along
    // the edge) per unit length; `total` adds the concentrated corner forces 2·Mxy, each shared
    // equally by the two supported edges meeting at the corner (wholly the supported edge's
    // where the other is free). The totals then sum to the load. `max` leaves out the last
    // kReactionEndZone·Lmin at an end where a free edge meets the edge: the reaction grows
    // without bound at such a corner.
    std::array<std::optional<EdgeReaction>, 4> reactions;
    int terms = 0; // functions of the series solved for
    PlateSolution solution;
};

inline constexpr double kReactionEndZone = 0.05;

// The converged result of a plate, cached by edges, side ratio, ν and load: a second call with
// the same panel in another unit costs a look-up. `refinement` > 0 solves with finer series, to
// show that the result has converged. The problem must have no fault (PlateProblemFault).
PlateResult SolvePlate(const PlateProblem &problem, int refinement = 0);
