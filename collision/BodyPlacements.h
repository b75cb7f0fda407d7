#pragma once

#include "CollisionBodies.h"
#include "JointRow.h"
#include "Kinematics.h"

#include <gp_Trsf.hxx>

#include <fcl/math/geometry.h>

#include <array>

// Where the bodies are for one joint row: each body's motion from the kinematic chain applied
// on top of its rest placement.
namespace collision {

using Placements = std::array<fcl::Transform3d, bodyCount>;
using RestPlacements = std::array<gp_Trsf, bodyCount>;

fcl::Transform3d toFcl(const gp_Trsf& trsf);

// The world placement of every body at `row`.
void placeBodies(const kinematics::Geometry& geometry, const RestPlacements& rest,
                 const JointRow& row, Placements& out);

} // namespace collision
