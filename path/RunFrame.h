#pragma once

#include "ComputeProgress.h"
#include "KorlanPath.h"
#include "ResolvedRateJacobian.h"

#include <math_Vector.hxx>

#include <algorithm>

// The frame shared by the iterative solvers: warm start from the previous point, one row per
// solved point, progress and cancel once per point, iteration statistics and the points that
// stopped at the iteration limit.
// `solvePoint(i, q)` moves q onto point i and returns the iterations it took.
template <class SolvePoint>
bool runIterativeFrame(KorlanPath& path, SolvePoint&& solvePoint)
{
    const int n = int(path.points.size());
    path.jointCoordinates.emplace();
    path.jointCoordinates->reserve(n);
    path.posesAtIterationLimit = 0;
    path.stoppedAtIterationLimit.assign(n, false);
    path.running = true;
    if (path.progress)
        path.progress->begin(n);
    math_Vector q(1, 5, 0.0);
    for (int i = 0; i < n; ++i) {
        if (path.progress)
            path.progress->advance(i);
        if (!path.running) {
            if (path.progress)
                path.progress->end();
            return false;
        }
        const unsigned long k = solvePoint(i, q);
        path.jointCoordinates->push_back(jointsOf(q));
        path.minNbIter = std::min(path.minNbIter, k);
        path.maxNbIter = std::max(path.maxNbIter, k);
        if (k >= path.maxIter) {
            path.stoppedAtIterationLimit[i] = true;
            ++path.posesAtIterationLimit;
        }
    }
    if (path.progress)
        path.progress->end();
    return true;
}
