#pragma once

#include "CollisionBodies.h"
#include "JointRow.h"

#include <span>

// How far the points of two bodies can move against each other between two joint rows. The
// distance between the bodies cannot change by more than that on the straight move from one row
// to the other, which bounds what the motion between checked rows can hide.
namespace collision {

// How far a body on the tables' side reaches from the axes that turn it, mm: from the A axis
// (over every C, so from the pivot for the bodies C turns) and from the C axis.
struct BodyReach
{
    double fromA = 0.0;
    double fromC = 0.0;
};

// The reach of a body from its vertices at rest (machine frame, x y z after one another),
// widened by `margin` for the surface between the vertices. The bodies C turns reach from the
// pivot whatever C is.
BodyReach bodyReach(Body body, std::span<const double> restVertices, double pivotOffset,
                    double margin);

// Which joints move one body of a pair and not the other, with the levers of the turns.
struct PairMotion
{
    bool xy = false;
    bool z = false;
    double leverA = 0.0; // 0 when A turns both bodies or neither
    double leverC = 0.0;
};

// `reach` holds the reach of every body, indexed by Body.
PairMotion pairMotion(const BodyPair& pair, const BodyReach* reach);

// The most any point of one body moves against the other on the straight move between the rows.
double displacement(const PairMotion& motion, const JointRow& from, const JointRow& to);

// The row a fraction t of the way from `a` to `b`: every joint moves at its own constant rate
// between two rows, as the controller runs a straight move of all five axes.
JointRow between(const JointRow& a, const JointRow& b, double t);

} // namespace collision
