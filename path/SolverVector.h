#pragma once

#include "JointOrder.h"
#include "Kinematics.h"

#include <math_Vector.hxx>

// The solvers hold a pose in a math_Vector of five elements, counted from 1 and in the solvers'
// order C, A (degrees), X, Y, Z (mm); its steps and gradients are vectors of the same kind, and
// their Jacobians have one column per joint in that order. These read them by joint name.

// The element of a solver vector, and the column of a solver's Jacobian, that holds the joint.
constexpr int element(SolverJoint joint)
{
    return int(position(joint)) + 1;
}

// The elements of the first and the last joint, which bound a solver vector and the columns of
// a Jacobian.
inline constexpr int firstJointElement = element(solverJoints.front());
inline constexpr int lastJointElement = element(solverJoints.back());

// One joint's value in a solver vector.
inline double& at(math_Vector& v, SolverJoint joint)
{
    return v(element(joint));
}
inline double at(const math_Vector& v, SolverJoint joint)
{
    return v(element(joint));
}

// A solver vector with every joint at 0.
inline math_Vector solverVector()
{
    return math_Vector(firstJointElement, lastJointElement, 0.0);
}

// The solver vector of a stored joint set, and the stored joint set of a solver vector.
inline math_Vector solverVector(const kinematics::Joints& joints)
{
    math_Vector q = solverVector();
    for (SolverJoint joint : solverJoints)
        at(q, joint) = joints[storedJoint(joint)];
    return q;
}
inline kinematics::Joints jointsOf(const math_Vector& q)
{
    using enum SolverJoint;
    return {.x = at(q, X), .y = at(q, Y), .z = at(q, Z), .aDeg = at(q, A), .cDeg = at(q, C)};
}
