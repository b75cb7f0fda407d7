#pragma once

#include "BodyPlacements.h"
#include "CollisionScene.h"

#include <fcl/geometry/bvh/BVH_model.h>
#include <fcl/math/bv/OBBRSS.h>

#include <array>
#include <memory>

// The geometry every check of a scene shares, read by all threads and changed by none: kept out
// of the scene's header so that its users need none of the library's headers.
namespace collision {

using MeshModel = fcl::BVHModel<fcl::OBBRSSd>;

// The geometry every check of the scene shares, read by all threads and changed by none.
struct SceneBodies
{
    kinematics::Geometry geometry;
    RestPlacements rest;
    // One hierarchy per solid in its own coordinates; none for the tool, or for a solid that
    // gave no triangles.
    std::array<std::shared_ptr<const MeshModel>, bodyCount> meshes;
    std::array<double, bodyCount> deflection{};
    std::array<BodyReach, bodyCount> reach{};
    double toolRadius = 0.0;
    double toolLength = 0.0;
    bool toolUsable = false;

    bool usable(Body body) const
    {
        return body == Body::Tool ? toolUsable : meshes[std::size_t(body)] != nullptr;
    }
};

} // namespace collision
