#pragma once

namespace collision {

// How a shape with no triangulation is meshed: the largest distance from the surface to its
// triangles (mm) and the largest angle between neighbouring triangles (radians).
struct MeshingSettings
{
    double deflection = 0.1;
    double angleRad = 0.35;
};

} // namespace collision
