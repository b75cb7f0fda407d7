#pragma once

#include "SimulationRecord.h"

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <optional>

// The part at its place on the C table: the placement's transformation, the placed copy the
// path is taken on, and where a part stands against the table. Values in, values out: no display.
namespace placedpart {

// How far the part's lowest point may lie above or below the C table's top, in mm, for the
// part to count as standing on it.
constexpr double tableContactTolerance = 0.5;

// The turn about the C axis first, then the translation.
gp_Trsf transformation(const PartPlacement& placement);

// The part at its placement: the shape itself for the identity, otherwise a copy with geometry
// of its own (the path samples it as it would a part modelled there) that keeps the mesh its
// faces carry, moved with them, so that a part meshed for display is not meshed again.
TopoDS_Shape placed(const TopoDS_Shape& modelled, const PartPlacement& placement);

// The shape's tight bounding box, from its geometry rather than its mesh; void when the shape
// has no geometry.
Bnd_Box tightBox(const TopoDS_Shape& shape);

// The placement with the turn `cDeg` that stands the part on the C table: its bounding box
// centred on the C axis, its lowest point on the table's top. None for a part with no extent
// or an unbounded one.
std::optional<PartPlacement> onTheTable(const TopoDS_Shape& modelled, double cDeg);

// Where a shape's bounding box is against the C table.
struct TableStanding
{
    double lowest;  // its lowest Z; the table's top is at Z = 0
    double centreX; // its centre's X and Y
    double centreY;
    double offAxis; // its centre's distance from the C axis
    bool onTable;   // lowest within the tolerance of the top, centre within the table's radius
};
// None for a shape with no extent or an unbounded one.
std::optional<TableStanding> standing(const TopoDS_Shape& shape);

} // namespace placedpart
