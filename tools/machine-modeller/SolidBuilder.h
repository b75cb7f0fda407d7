#pragma once

#include <TopoDS_Shape.hxx>

#include <initializer_list>
#include <string>

// Small wrappers over the kernel's primitives and Booleans, in mm.
namespace solids {

// An axis-aligned box between two corners.
TopoDS_Shape box(double x0, double y0, double z0, double x1, double y1, double z1);

// A cylinder of radius r along X through (y, z), from x0 to x1.
TopoDS_Shape cylinderX(double y, double z, double x0, double x1, double r);

// A cylinder of radius r along Z through (x, y), from z0 to z1.
TopoDS_Shape cylinderZ(double x, double y, double z0, double z1, double r);

// The union of the shapes, with coplanar faces merged, as one solid.
TopoDS_Shape fuse(std::initializer_list<TopoDS_Shape> shapes);

// The base with the tools removed, with coplanar faces merged, as one solid.
TopoDS_Shape cut(const TopoDS_Shape& base, std::initializer_list<TopoDS_Shape> tools);

// A copy of the shape rotated about the Z axis by the angle in degrees.
TopoDS_Shape rotatedZ(const TopoDS_Shape& shape, double degrees);

// A copy of the shape translated by (dx, dy, dz), with the move baked into its geometry.
TopoDS_Shape translated(const TopoDS_Shape& shape, double dx, double dy, double dz);

// Checks the shape is one valid solid and writes it in BRep format with the mesh the display
// would make of it; throws on failure.
void writeSolid(const TopoDS_Shape& shape, const std::string& path);

} // namespace solids
