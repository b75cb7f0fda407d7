#include "KorlanPath.h"

#include "ContinuousRotary.h"
#include "MachineSettings.h"

namespace {

// The method's name as the options dialog shows it.
std::string methodName(SolverMethod method)
{
    constexpr const char* names[] = {"Inverse kinematics", "Resolve motion rate",
                                     "Resolve motion rate with criteria"};
    return names[toInt(method)];
}

} // namespace

KorlanPath::KorlanPath() = default;
KorlanPath::~KorlanPath() = default;

void KorlanPath::clear()
{
    edges.Clear();
    curves.clear();
    pcurves.clear();
    clearResults();
    minNbIter = initialMinNbIter;
    maxNbIter = 0;
    firstPoint = defaultPoint();
    lastPoint = defaultPoint();
    firstNormal = defaultNormal();
    lastNormal = defaultNormal();
}

void KorlanPath::clearResults()
{
    points.clear();
    normals.clear();
    orientations.clear();
    sampledFor.reset();
    jointCoordinates.reset();
    posesAtIterationLimit = 0;
    stoppedAtIterationLimit.clear();
}

bool KorlanPath::compute()
{
    refusal.clear();
    // Each method reads the tables and the framing its own sampling makes (method 1 the
    // orientations, method 2 the descent): poses sampled for another method are refused
    // rather than read past their end.
    if (!points.empty() && sampledFor != method) {
        const std::string sampling =
            sampledFor ? "for \"" + methodName(*sampledFor) + "\"" : std::string("by no method");
        refusal = "The poses were sampled " + sampling + ", not for \"" + methodName(method)
            + "\": discretise the path again";
        return false;
    }
    refusal = runRefusal();
    if (!refusal.empty())
        return false;
    const bool whole = runMethod();
    // A cancelled run keeps the rows it made: they are shown, so they turn C as the rest do.
    if (continuousRotary && jointCoordinates)
        continuousrotary::makeContinuous(*jointCoordinates, machine->geometry(),
                                         {machine->Amin, machine->Amax});
    if (method != SolverMethod::InverseKinematics)
        return whole;
    refusal = rowsRefusal();
    if (refusal.empty())
        return whole;
    jointCoordinates.reset();
    return false;
}

bool KorlanPath::runMethod()
{
    if (method == SolverMethod::InverseKinematics)
        return computeInverseKinematics();
    if (method == SolverMethod::ResolvedMotionRate)
        return computeResolvedMotionRate();
    return computeWithCriteria();
}

void KorlanPath::slotCancel()
{
    running = false;
}
