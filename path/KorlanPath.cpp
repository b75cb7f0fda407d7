#include "KorlanPath.h"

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
    jointCoordinates.reset();
}

bool KorlanPath::compute()
{
    switch (method) {
    case 0:
        return computeInverseKinematics();
    case 1:
        return computeResolvedMotionRate();
    case 2:
        return computeWithCriteria();
    default:
        return false;
    }
}

void KorlanPath::slotCancel()
{
    running = false;
}
