#pragma once

#include "SceneBodies.h"
#include "SegmentDistance.h"

#include <fcl/math/bv/AABB.h>
#include <fcl/narrowphase/collision_object.h>

#include <array>
#include <memory>

// One thread's own objects over a scene's shared hierarchies, and the queries of one pair at
// the placements last set. The library keeps per-object state, so threads never share these.
namespace collision {

class SceneObjects
{
public:
    // `gougeAllowance` is how deep the tool may sink into the part before it gouges it.
    SceneObjects(const SceneBodies& sceneBodies, double gougeAllowance);

    void place(const Placements& placements);

    // The distance between the pair's bodies when it is under `cap`, and `cap` otherwise; 0
    // when they touch or one holds the other whole. The cut pair measures the tool thinner by
    // the gouge allowance, so that it touches only a part the tool sinks into deeper than that.
    // `mayBeInside` false skips looking for a body wholly inside the other, for a caller that
    // knows it was outside and has not moved far enough to have gone in.
    double separation(const BodyPair& pair, double cap, bool mayBeInside = true);
    // The distance between the tool's shank and the part, capped: the shank taken as a capsule
    // of the tool's radius from one radius above the ball's centre, which is the shank exactly
    // except at its foot, where the ball's touch rules.
    double shankDistance(double cap);
    // How deep the pair's bodies cross, mm: the tool by the depth of its capsule, two solids
    // from the triangles that cross; 0 when none cross (one body holds the other).
    double depth(const BodyPair& pair);

private:
    struct Solid
    {
        std::unique_ptr<fcl::CollisionObjectd> object;
        fcl::AABBd localBox;
        fcl::AABBd worldBox;
    };
    // The tool as a capsule: a segment on its axis (from the ball's centre up) and a radius.
    struct Capsule
    {
        double radius = 0.0;
        double foot = 0.0;         // the segment's lower end above the tip
        fcl::Vector3d bottom, top; // world
        fcl::AABBd worldBox;
    };

    double solidDistance(Solid& a, Solid& b, double cap);
    double capsuleDistance(const Capsule& capsule, Body body, double cap);
    bool holds(const Solid& outer, Body outerBody, const fcl::Vector3d& innerPoint) const;
    bool holdsSolid(const Solid& outer, Body outerBody, const Solid& inner, Body innerBody) const;
    const Capsule& toolCapsule(const BodyPair& pair) const;

    const SceneBodies& bodies;
    std::array<Solid, bodyCount> solids;
    Capsule tool;       // ball and shank
    Capsule shrunkTool; // the same, thinner by the gouge allowance
    Capsule shank;      // the shank above the ball
    TraversalStack stack;
};

} // namespace collision
