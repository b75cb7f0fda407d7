#include "PairQuery.h"

#include "InsideMesh.h"

#include <fcl/narrowphase/collision.h>
#include <fcl/narrowphase/distance.h>

#include <algorithm>

namespace collision {

namespace {

// The box of a local box under a placement: the box of its eight corners.
fcl::AABBd placedBox(const fcl::AABBd& local, const fcl::Transform3d& placement)
{
    const fcl::Vector3d centre = placement * local.center();
    const fcl::Vector3d half = (local.max_ - local.min_) * 0.5;
    const fcl::Vector3d extent = placement.linear().cwiseAbs() * half;
    return fcl::AABBd(centre - extent, centre + extent);
}

fcl::AABBd capsuleBox(const fcl::Vector3d& a, const fcl::Vector3d& b, double radius)
{
    const fcl::Vector3d r = fcl::Vector3d::Constant(radius);
    return fcl::AABBd(a.cwiseMin(b) - r, a.cwiseMax(b) + r);
}

} // namespace

SceneObjects::SceneObjects(const SceneBodies& sceneBodies, double gougeAllowance)
    : bodies(sceneBodies)
{
    for (std::size_t i = 0; i < bodyCount; ++i) {
        const std::shared_ptr<const MeshModel>& mesh = bodies.meshes[i];
        if (!mesh)
            continue;
        // The library's objects hold their geometry through a pointer to a non-const model;
        // no query changes it.
        solids[i].object =
            std::make_unique<fcl::CollisionObjectd>(std::const_pointer_cast<MeshModel>(mesh));
        solids[i].localBox = mesh->aabb_local;
    }
    const double r = bodies.toolRadius;
    tool.radius = r;
    tool.foot = r;
    // Kept above zero: a gouge allowance as large as the ball leaves the tool's axis.
    shrunkTool.radius = std::max(r - gougeAllowance, r * 0.01);
    shrunkTool.foot = r;
    shank.radius = r;
    shank.foot = 2.0 * r;
    stack.reserve(256);
}

void SceneObjects::place(const Placements& placements)
{
    for (std::size_t i = 0; i < bodyCount; ++i) {
        Solid& solid = solids[i];
        if (!solid.object)
            continue;
        solid.object->setTransform(placements[i]);
        solid.worldBox = placedBox(solid.localBox, placements[i]);
    }
    const fcl::Transform3d& toolPlacement = placements[std::size_t(Body::Tool)];
    const fcl::Vector3d top = toolPlacement * fcl::Vector3d(0.0, 0.0, bodies.toolLength);
    for (Capsule* c : {&tool, &shrunkTool, &shank}) {
        c->bottom = toolPlacement * fcl::Vector3d(0.0, 0.0, std::min(c->foot, bodies.toolLength));
        c->top = top;
        c->worldBox = capsuleBox(c->bottom, c->top, c->radius);
    }
}

double SceneObjects::solidDistance(Solid& a, Solid& b, double cap)
{
    // The traversal drops every pair of volumes farther apart than the best distance so far:
    // starting it at the cap makes a distant pair cost a few volume tests.
    fcl::DistanceRequestd request;
    // The library's own solver: about twice as fast here as the default one.
    request.gjk_solver_type = fcl::GST_INDEP;
    fcl::DistanceResultd result;
    result.min_distance = cap;
    fcl::distance(a.object.get(), b.object.get(), request, result);
    return std::max(result.min_distance, 0.0);
}

double SceneObjects::capsuleDistance(const Capsule& capsule, Body body, double cap)
{
    const Solid& solid = solids[std::size_t(body)];
    const fcl::Transform3d toLocal = solid.object->getTransform().inverse(Eigen::Isometry);
    const double d = segmentDistance(*bodies.meshes[std::size_t(body)], toLocal * capsule.bottom,
                                     toLocal * capsule.top, cap + capsule.radius, stack);
    return std::max(d - capsule.radius, 0.0);
}

const SceneObjects::Capsule& SceneObjects::toolCapsule(const BodyPair& pair) const
{
    return pair == cutPair ? shrunkTool : tool;
}

double SceneObjects::separation(const BodyPair& pair, double cap, bool mayBeInside)
{
    if (pair.near == Body::Tool || pair.far == Body::Tool) {
        const Body other = pair.near == Body::Tool ? pair.far : pair.near;
        const Capsule& capsule = toolCapsule(pair);
        const double distance = capsuleDistance(capsule, other, cap);
        if (distance <= 0.0)
            return 0.0;
        if (!mayBeInside)
            return distance;
        const Solid& solid = solids[std::size_t(other)];
        // A tool wholly inside a solid crosses none of its triangles: its axis's middle tells.
        if (solid.worldBox.contain(capsule.worldBox)
            && holds(solid, other, (capsule.bottom + capsule.top) * 0.5))
            return 0.0;
        return distance;
    }
    Solid& a = solids[std::size_t(pair.near)];
    Solid& b = solids[std::size_t(pair.far)];
    const double distance = solidDistance(a, b, cap);
    if (distance <= 0.0)
        return 0.0;
    if (mayBeInside
        && (holdsSolid(b, pair.far, a, pair.near) || holdsSolid(a, pair.near, b, pair.far)))
        return 0.0;
    return distance;
}

double SceneObjects::shankDistance(double cap)
{
    return capsuleDistance(shank, Body::Part, cap);
}

double SceneObjects::depth(const BodyPair& pair)
{
    if (pair.near == Body::Tool || pair.far == Body::Tool) {
        // How far the capsule reaches past the surface nearest its axis; a full radius once
        // the axis itself crosses it. The cut pair's depth is the whole tool's.
        const Body other = pair.near == Body::Tool ? pair.far : pair.near;
        const double axis =
            capsuleDistance({0.0, 0.0, tool.bottom, tool.top, tool.worldBox}, other, tool.radius);
        return tool.radius - axis;
    }
    fcl::CollisionRequestd request(16, true);
    fcl::CollisionResultd result;
    fcl::collide(solids[std::size_t(pair.near)].object.get(),
                 solids[std::size_t(pair.far)].object.get(), request, result);
    double deepest = 0.0;
    for (std::size_t i = 0; i < result.numContacts(); ++i)
        deepest = std::max(deepest, result.getContact(i).penetration_depth);
    return deepest;
}

bool SceneObjects::holdsSolid(const Solid& outer, Body outerBody, const Solid& inner,
                              Body innerBody) const
{
    // With no triangle crossing, the inner body is wholly in or wholly out: one point tells.
    if (!outer.worldBox.contain(inner.worldBox))
        return false;
    const fcl::Vector3d point =
        inner.object->getTransform() * bodies.meshes[std::size_t(innerBody)]->vertices[0];
    return holds(outer, outerBody, point);
}

bool SceneObjects::holds(const Solid& outer, Body outerBody, const fcl::Vector3d& world) const
{
    const fcl::Vector3d local = outer.object->getTransform().inverse(Eigen::Isometry) * world;
    if (!outer.localBox.contain(local))
        return false;
    const MeshModel& mesh = *bodies.meshes[std::size_t(outerBody)];
    return insideMesh(local, mesh.vertices, mesh.tri_indices, std::size_t(mesh.num_tris));
}

} // namespace collision
