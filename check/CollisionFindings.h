#pragma once

#include "CollisionBodies.h"
#include "ShapeProblem.h"

#include <cstddef>
#include <string>
#include <vector>

namespace collision {
class Scene;
struct CheckResult;
struct CheckSettings;
} // namespace collision

// What the collision check found along a path, as the check's list, its summary, the plot and
// the animation show it. Poses are row indices from 0.

// Consecutive poses at which one pair of solids touches.
struct CollisionStretch
{
    collision::BodyPair pair;
    int first = 0;
    int last = 0;
    bool onTheWay = false; // first found on the move into `first`, both rows clear
    double deepest = 0.0;  // mm; 0 when no triangles cross (one solid holds the other)
    int deepestPose = 0;
};

// One pair's contacts over the whole path.
struct CollidingPair
{
    collision::BodyPair pair;
    int poses = 0;
    int first = 0;
    bool firstOnTheWay = false;
};

// The solids touching at one pose: a bit per collision::Body.
struct TouchingBodies
{
    int pose = 0;
    unsigned bodies = 0;
};

struct CollisionFindings
{
    // False when no collision check was made (no machine solids, nothing computed).
    bool run = false;
    bool cancelled = false;
    // Why the check ran on no row; empty when it ran.
    std::string refusal;
    std::vector<CollisionStretch> stretches; // by first pose
    std::vector<CollidingPair> pairs;        // by first pose
    std::vector<TouchingBodies> touching;    // by pose
    // The nearest approach of the head or the tool at a pose that touches nothing; none when
    // nothing came within the measured range.
    bool hasNearest = false;
    double nearestMm = 0.0;
    int nearestPose = 0;
    collision::BodyPair nearestPair{collision::Body::Head, collision::Body::Part};
    // Poses touching nothing whose clearance is under the near-miss threshold.
    int nearMisses = 0;
    int firstNearMiss = 0;
    int lastNearMiss = 0;
    double nearMissMm = 0.0;
    double clearanceRangeMm = 0.0;
    int uncheckedPoses = 0; // a joint that is not a number
    // The shapes the scene could not use, whole or in part ("the part: it has no faces, it is
    // not checked").
    std::vector<collision::SceneProblem> problems;

    bool collides() const { return !stretches.empty(); }
    // The solids touching at this pose (a bit per collision::Body), 0 when none.
    unsigned bodiesAt(int pose) const;
};

// The findings of a check's result on its scene, near misses counted under the settings'
// threshold (which may differ from the one the check ran with: the clearances are kept whole).
CollisionFindings collisionFindings(const collision::Scene& scene,
                                    const collision::CheckResult& result,
                                    const collision::CheckSettings& settings);
