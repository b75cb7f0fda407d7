#pragma once

#include <fcl/common/types.h>
#include <fcl/math/triangle.h>

#include <cmath>
#include <cstddef>

// Whether a point lies inside a closed triangle mesh. The hierarchies only meet surfaces: a
// body wholly inside another crosses none of its triangles, and this is how it is found.
namespace collision {

// The winding number of the mesh about `point` (the solid angle the triangles cover, over a
// full sphere): about 1 inside a closed mesh, about 0 outside, whatever the triangles' order
// and without the edge cases of casting a ray.
double windingNumber(const fcl::Vector3d& point, const fcl::Vector3d* vertices,
                     const fcl::Triangle* triangles, std::size_t triangleCount);

inline bool insideMesh(const fcl::Vector3d& point, const fcl::Vector3d* vertices,
                       const fcl::Triangle* triangles, std::size_t triangleCount)
{
    return std::abs(windingNumber(point, vertices, triangles, triangleCount)) > 0.5;
}

} // namespace collision
