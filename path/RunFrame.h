#pragma once

#include "ComputeProgress.h"
#include "KorlanPath.h"
#include "RunPoll.h"
#include "SolverVector.h"

#include <Standard_Failure.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <string>

namespace runframe {

// Why the run stopped at point i (0-based): told to the user with the pose's number.
inline std::string stoppedAt(int i, int n, const std::string& why)
{
    return "The computation stopped at pose " + std::to_string(i + 1) + " of " + std::to_string(n)
        + ": " + why;
}

// The kernel's words for a failure, or the failure's type when it gave none.
inline std::string kernelFailure(const Standard_Failure& failure)
{
    const char* words = failure.GetMessageString();
    return std::string("the geometry kernel failed (")
        + (words && *words ? words : failure.DynamicType()->Name()) + ")";
}

} // namespace runframe

// The frame shared by the iterative solvers: warm start from the previous point, one row per
// solved point, progress and cancel once per point and within a long point, iteration
// statistics and the points that stopped at the iteration limit. `solvePoint(i, q, poll)`
// moves q onto point i, asking `poll.keepGoing(k)` after each iteration, and returns the
// iterations it took.
// A failure of the kernel inside a point, or joints that are no numbers, end the run with no
// table and `refusal` naming the pose: nothing half-made is left for the document to show.
template <class SolvePoint> bool runIterativeFrame(KorlanPath& path, SolvePoint&& solvePoint)
{
    const int n = int(path.points.size());
    path.jointCoordinates.emplace();
    path.jointCoordinates->reserve(n);
    path.posesAtIterationLimit = 0;
    path.stoppedAtIterationLimit.assign(n, false);
    path.running = true;
    if (path.progress)
        path.progress->begin(n);
    RunPoll poll(path.progress, path.running);
    const auto finish = [&](bool whole) {
        if (path.progress)
            path.progress->end();
        return whole;
    };
    math_Vector q = solverVector();
    for (int i = 0; i < n; ++i) {
        if (path.progress)
            path.progress->advance(i);
        poll.served();
        if (!path.running)
            return finish(false);
        unsigned long k = 0;
        try {
            k = solvePoint(i, q, poll);
        } catch (const Standard_Failure& failure) {
            path.jointCoordinates.reset();
            path.refusal = runframe::stoppedAt(i, n, runframe::kernelFailure(failure));
            return finish(false);
        }
        // Cancelled within the point: the point has no row, as if cancelled before it.
        if (!path.running)
            return finish(false);
        const JointRow row = jointsOf(q);
        if (!isFiniteRow(row)) {
            path.jointCoordinates.reset();
            path.refusal = runframe::stoppedAt(i, n, "its joints are no numbers");
            return finish(false);
        }
        path.jointCoordinates->push_back(row);
        path.minNbIter = std::min(path.minNbIter, k);
        path.maxNbIter = std::max(path.maxNbIter, k);
        if (k >= path.maxIter) {
            path.stoppedAtIterationLimit[i] = true;
            ++path.posesAtIterationLimit;
        }
    }
    return finish(true);
}
