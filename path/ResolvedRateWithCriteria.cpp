// Method 2: resolved motion rate with criteria along the discretised path.
#include "KorlanPath.h"

#include "Convergence.h"
#include "CriteriaSolver.h"
#include "MachineSettings.h"
#include "RunFrame.h"

#include <iostream>

bool KorlanPath::computeWithCriteria()
{
    // The update runs before the weight is read, since w0 is a copy taken once and used for the
    // whole run.
    machine->updateOrientationWeight();
    const double w0 = machine->orientationWeight;
    std::cerr << "w0=" << w0 << std::endl;
    // The target is settled before the first pose: the middle of the ranges takes the machine
    // alone, the mean pose also all the path's points and normals.
    const CriteriaTarget target = criteria == CriteriaKind::MiddleOfRanges
        ? middleOfRangesTarget(*machine)
        : meanPoseTarget(*machine, points, normals);
    CriteriaSolver solver(*machine, pivotOffset, toolLength, target, w0, exactAngleSteps);
    return runIterativeFrame(*this, [&](int i, math_Vector& q, RunPoll& poll) {
        return iterateUntilConverged([&] { return solver.iterate(q, points[i], normals[i]); },
                                     precision, maxIter,
                                     [&](unsigned long k) { return poll.keepGoing(k); });
    });
}
