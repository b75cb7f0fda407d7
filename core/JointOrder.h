#pragma once

#include <array>
#include <cmath>
#include <cstddef>

// The five joints are kept in two orders, named here once; code reads joints by these names
// and never by a number of its own.
// - The stored order X, Y, Z, A, C: every joint set that is kept or shown (the rows of a joint
//   table, the files, the travel limits, the check's findings, the plot).
// - The solvers' order C, A, X, Y, Z, rotary joints first: the solvers' joint vector, the
//   columns of their Jacobians, and the criteria's target joints and weights (the machine's
//   jointWeights among them).

// A joint in the stored order: X, Y, Z (mm), A, C (degrees).
enum class Joint { X, Y, Z, A, C };

// A joint in the solvers' order: C, A (degrees), X, Y, Z (mm).
enum class SolverJoint { C, A, X, Y, Z };

inline constexpr std::size_t jointCount = 5;

// Every joint, in each order.
inline constexpr std::array<Joint, jointCount> storedJoints{Joint::X, Joint::Y, Joint::Z, Joint::A,
                                                            Joint::C};
inline constexpr std::array<SolverJoint, jointCount> solverJoints{
    SolverJoint::C, SolverJoint::A, SolverJoint::X, SolverJoint::Y, SolverJoint::Z};
// The solvers' rotary joints, which turn the tool, and their linear ones, which move it.
inline constexpr std::array<SolverJoint, 2> rotaryJoints{SolverJoint::C, SolverJoint::A};
inline constexpr std::array<SolverJoint, 3> linearJoints{SolverJoint::X, SolverJoint::Y,
                                                         SolverJoint::Z};

// Where a joint sits in an array of five values of its own order, from 0.
constexpr std::size_t position(Joint joint)
{
    return std::size_t(joint);
}
constexpr std::size_t position(SolverJoint joint)
{
    return std::size_t(joint);
}

// True for the joints that turn (A, C, in degrees), false for those that slide (X, Y, Z, in mm).
constexpr bool isRotary(Joint joint)
{
    return joint == Joint::A || joint == Joint::C;
}

// The joint's letter, as the machine's axes and a G-code program's words name it.
constexpr char jointLetter(Joint joint)
{
    return "XYZAC"[position(joint)];
}

// The stored joint of the same name as a solver joint.
constexpr Joint storedJoint(SolverJoint joint)
{
    constexpr std::array<Joint, jointCount> solverOrder{Joint::C, Joint::A, Joint::X, Joint::Y,
                                                        Joint::Z};
    return solverOrder[position(joint)];
}

// One joint's value in an array of five values kept in that joint's order.
template <class T, class Order> constexpr T& at(std::array<T, jointCount>& values, Order joint)
{
    return values[position(joint)];
}
template <class T, class Order>
constexpr const T& at(const std::array<T, jointCount>& values, Order joint)
{
    return values[position(joint)];
}

// True when all five joints of the row are finite numbers. Any row with the fields x, y, z,
// aDeg, cDeg will do: the solvers' rows and the files' rows alike.
template <class Row> bool isFiniteRow(const Row& row)
{
    return std::isfinite(row.x) && std::isfinite(row.y) && std::isfinite(row.z)
        && std::isfinite(row.aDeg) && std::isfinite(row.cDeg);
}
