#pragma once

#include "CollisionCheck.h"
#include "CollisionScene.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

// Shapes, scenes and joint rows for the collision tests, and the kernel's exact distance on the
// placed solids that the engine is compared with.
namespace collisiontest {

using collision::Body;

// A B-rep file of the repository's data folder; a file that cannot be read stops the test with
// its name.
TopoDS_Shape dataShape(const std::string& relative);

// The machine's five solids from data/machine/ with the given part and the default tool.
collision::SceneShapes machineWith(const TopoDS_Shape& part);

// The scene of the machine with the given part, built once per part file name or fixture name.
const collision::Scene& sceneFor(const std::string& name, const TopoDS_Shape& part);

// A box from (x0, y0, z0) to (x1, y1, z1) in workpiece coordinates.
TopoDS_Shape box(double x0, double y0, double z0, double x1, double y1, double z1);
// The union of solids, as one solid.
TopoDS_Shape fused(const TopoDS_Shape& a, const TopoDS_Shape& b);

// The rows that put the tool's tip on each point with the tool along its normal, by the
// closed-form inverse; C follows on from the row before.
std::vector<JointRow> rowsThrough(const std::vector<gp_Pnt>& points,
                                  const std::vector<gp_Dir>& normals);

// Points along the face's outer wire, `perEdge` on each edge, with the face's outward normal.
void sampleOuterWire(const TopoDS_Face& face, int perEdge, std::vector<gp_Pnt>& points,
                     std::vector<gp_Dir>& normals);

// Whether every joint of the row is within the machine's default travel.
bool inTravel(const JointRow& row);

// The body's solid as the machine places it at `row` (the tool built as the program builds it).
TopoDS_Shape placedSolid(const collision::SceneShapes& shapes, Body body, const JointRow& row);

// The tool at `row`, thinner by `thinner` about its axis and its ball's centre: the tool the
// engine measures the part against to find a gouge.
TopoDS_Shape placedThinnerTool(const collision::SceneShapes& shapes, const JointRow& row,
                               double thinner);

// The kernel's exact distance between two placed solids; 0 when one is inside the other.
double kernelDistance(const TopoDS_Shape& a, const TopoDS_Shape& b);

// The kernel's distance between the bodies of a pair at `row`.
double kernelDistance(const collision::SceneShapes& shapes, const collision::BodyPair& pair,
                      const JointRow& row);

// The rows of the result at which the pair touches (at the row or on the way to it).
std::vector<std::size_t> touchingRows(const collision::Scene& scene,
                                      const collision::CheckResult& result,
                                      const collision::BodyPair& pair);

} // namespace collisiontest
