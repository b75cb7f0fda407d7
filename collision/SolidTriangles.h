#pragma once

#include "MeshingSettings.h"
#include "ShapeProblem.h"

#include <TopoDS_Shape.hxx>

#include <fcl/common/types.h>
#include <fcl/math/triangle.h>

#include <string>
#include <vector>

// The triangles of a solid, taken from its faces' triangulations, for a bounding-volume
// hierarchy.
namespace collision {

// A solid's triangles in its own coordinates, each wound so that its normal points out of the
// solid. `problem` says what is wrong with the shape in the user's words; empty when nothing is.
// A problem with some triangles left (faces the mesher could not mesh) still leaves the others.
struct SolidTriangles
{
    std::vector<fcl::Vector3d> vertices;
    std::vector<fcl::Triangle> triangles;
    double deflection = 0.0; // the coarsest of the faces' triangulations, mm
    std::string problem;
    // The problem as values, for a window that words it in the user's language.
    ShapeProblem kind = ShapeProblem::None;
    int facesNotMeshed = 0;
    int faces = 0;
    std::string kernelMessage;
};

// The triangles of `shape`: from the triangulation its faces carry when every face has one as
// fine as `meshing` asks, otherwise from a mesh of a copy, so that the caller's shape (and a
// display sharing it) is left as it was. Never throws: a kernel failure becomes the problem.
SolidTriangles solidTriangles(const TopoDS_Shape& shape, const MeshingSettings& meshing);

} // namespace collision
