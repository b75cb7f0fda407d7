#pragma once

#include <optional>

// The joint solver a path is computed with. The numbers are those the options dialog and the
// simulation file store.
enum class SolverMethod {
    InverseKinematics = 0,          // closed form, one pose at a time
    ResolvedMotionRate = 1,         // Newton steps through the Jacobian's pseudo-inverse
    ResolvedMotionRateCriteria = 2, // the same, spending the spare freedom on criteria
};

// What method 2 pulls the joints towards: "Criteria 1" (0) the middle of each joint's range,
// "Criteria 2" (1) the joints of the mean pose of the path.
enum class CriteriaKind {
    MiddleOfRanges = 0,
    MeanPose = 1,
};

// How picks build the path: not chosen yet, a face's whole outer wire, or a face and some of
// its outer-wire edges one by one.
enum class PathKind {
    None = 0,
    OuterWire = 1,
    CustomPath = 2,
};

// The stored number of each mode, for the file and the dialog that keep integers.
constexpr int toInt(SolverMethod method)
{
    return static_cast<int>(method);
}
constexpr int toInt(CriteriaKind criteria)
{
    return static_cast<int>(criteria);
}
constexpr int toInt(PathKind kind)
{
    return static_cast<int>(kind);
}

// The mode a stored number names; none for a number that names no mode.
constexpr std::optional<SolverMethod> solverMethodFromInt(int value)
{
    if (value < 0 || value > 2)
        return std::nullopt;
    return static_cast<SolverMethod>(value);
}
constexpr std::optional<CriteriaKind> criteriaKindFromInt(int value)
{
    if (value < 0 || value > 1)
        return std::nullopt;
    return static_cast<CriteriaKind>(value);
}
constexpr std::optional<PathKind> pathKindFromInt(int value)
{
    if (value < 0 || value > 2)
        return std::nullopt;
    return static_cast<PathKind>(value);
}
