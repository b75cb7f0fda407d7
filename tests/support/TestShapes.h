#pragma once

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

// Faces built with the kernel for the path selection's tests, and the edges they are made of.
namespace testshapes {

// The first face of a fresh 10 × 20 × 30 box: a rectangle of four edges.
TopoDS_Face boxFace();
// The lateral face of a cylinder: its one wire visits the seam edge twice.
TopoDS_Face cylinderLateralFace();
// A square of side 40 with a circular hole; holeEdge receives the circle, the inner wire's edge.
TopoDS_Face squareWithHole(TopoDS_Edge& holeEdge);
// A regular planar polygon of the given number of sides.
TopoDS_Face polygonFace(int sides);
// The faces of a turned part: a stepped, chamfered profile revolved about Z by a whole turn.
// Its end face lies square to the C axis, its other faces are cylinders and cones.
std::vector<TopoDS_Face> turnedPartFaces();
// A flat helical ramp like a thread's flank: from radius `inner` to `inner + width` about Z,
// rising `pitch` per turn over `turns` turns.
TopoDS_Face helicalRamp(double inner, double width, double pitch, double turns);
// The top of a 100 × 60 × 20 box fused with a 40 × 20 × 20 one against its front: the fusion
// splits the top's front edge in three where the boxes meet, and the explorer visits the six
// edges out of their connected order.
TopoDS_Face fusedBoxTop();
// A floor 120 × 120 × 10 mm centred on the C axis with a wall 150 mm high along its back edge
// (y from 40 to 60): the outer wire of the floor's top runs at the foot of the wall, where a
// ball-end mill along the top's normal sinks into the wall.
TopoDS_Shape floorWithAWall();
// The shape's face lying flat at height z; a null face when it has none.
TopoDS_Face flatFaceAt(const TopoDS_Shape& shape, double z);
// The edges of the face's outer wire, in the order an explorer visits them.
std::vector<TopoDS_Edge> outerEdges(const TopoDS_Face& face);

} // namespace testshapes
