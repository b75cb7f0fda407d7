#pragma once

#include "SceneBodies.h"

#include <fcl/common/types.h>

#include <utility>
#include <vector>

// The distance from a segment to the triangles of a hierarchy: the tool is a capsule (a segment
// and a radius), and a capsule's distance is its segment's less the radius. The library's own
// query fits a loose volume round a primitive and tests each triangle by an iterative method;
// this one bounds the hierarchy's volumes by the segment exactly and measures each triangle in
// closed form, which on a triangulated plane under a tool is tens of times faster.
namespace collision {

double pointTriangleDistance(const fcl::Vector3d& p, const fcl::Vector3d& a, const fcl::Vector3d& b,
                             const fcl::Vector3d& c);
double segmentSegmentDistance(const fcl::Vector3d& p1, const fcl::Vector3d& q1,
                              const fcl::Vector3d& p2, const fcl::Vector3d& q2);
double segmentTriangleDistance(const fcl::Vector3d& p, const fcl::Vector3d& q,
                               const fcl::Vector3d& a, const fcl::Vector3d& b,
                               const fcl::Vector3d& c);

// The volumes still to visit, kept by the caller so that a query allocates nothing.
using TraversalStack = std::vector<std::pair<int, double>>;

// The distance from segment [a, b] (in the model's own coordinates) to the model's triangles
// when it is under `limit`, and `limit` otherwise; 0 when the segment crosses a triangle.
double segmentDistance(const MeshModel& model, const fcl::Vector3d& a, const fcl::Vector3d& b,
                       double limit, TraversalStack& stack);

} // namespace collision
