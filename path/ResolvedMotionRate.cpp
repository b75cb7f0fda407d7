// Method 1: resolved motion rate along the discretised path.
#include "KorlanPath.h"

#include "Convergence.h"
#include "ResolvedRateSolver.h"
#include "RunFrame.h"

bool KorlanPath::computeResolvedMotionRate()
{
    // One solver serves every pose. Its matrices are working storage that each step overwrites, so
    // two poses must not be iterated on it at the same time.
    ResolvedRateSolver solver(*machine, pivotOffset, toolLength, exactAngleSteps);
    return runIterativeFrame(*this, [&](int i, math_Vector& q, RunPoll& poll) {
        return iterateUntilConverged([&] { return solver.iterate(q, points[i], orientations[i]); },
                                     precision, maxIter,
                                     [&](unsigned long k) { return poll.keepGoing(k); });
    });
}
