#pragma once

#include <TopoDS_Shape.hxx>

// Sample workpieces, each resting on the C table: bottom face on z = 0, near the origin.
namespace parts {

// A 120 x 80 x 15 plate with filleted vertical edges: its top face's outer wire mixes
// lines and arcs.
TopoDS_Shape filletedPlate();

// A 100 x 80 block whose top is a cylindrical surface (axis along Y), bounded by two
// lines and two arcs.
TopoDS_Shape cylinderCap();

// A 100 x 70 x 12 plate with a through hole: its top face has an inner wire.
TopoDS_Shape plateWithHole();

} // namespace parts
