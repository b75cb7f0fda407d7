/*
 * Sums the signed solid angles a mesh's triangles cover as seen from a point, as a share of the
 * full sphere.
 */
#include "InsideMesh.h"

#include <cmath>
#include <numbers>

namespace collision {

double windingNumber(const fcl::Vector3d& point, const fcl::Vector3d* vertices,
                     const fcl::Triangle* triangles, std::size_t triangleCount)
{
    // The solid angle of each triangle by Van Oosterom and Strackee's formula.
    double total = 0.0;
    for (std::size_t i = 0; i < triangleCount; ++i) {
        const fcl::Triangle& t = triangles[i];
        const fcl::Vector3d a = vertices[t[0]] - point;
        const fcl::Vector3d b = vertices[t[1]] - point;
        const fcl::Vector3d c = vertices[t[2]] - point;
        const double la = a.norm(), lb = b.norm(), lc = c.norm();
        const double numerator = a.dot(b.cross(c));
        const double denominator = la * lb * lc + a.dot(b) * lc + a.dot(c) * lb + b.dot(c) * la;
        // The formula gives the tangent of half the angle, hence the factor 2. atan2 keeps the
        // right quadrant when a close, wide triangle makes the denominator negative.
        total += 2.0 * std::atan2(numerator, denominator);
    }
    return total / (4.0 * std::numbers::pi);
}

} // namespace collision
