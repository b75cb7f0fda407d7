// Method 0: every pose from the machine's closed-form inverse kinematics.
#include "KorlanPath.h"

#include "MachineSettings.h"

bool KorlanPath::computeInverseKinematics()
{
    jointCoordinates.emplace(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        JointRow& row = (*jointCoordinates)[i];
        // For a unit axis the machine always finds angles, so every row is defined.
        machine->inverseKinematics(points[i], normals[i], row.x, row.y, row.z, row.aDeg, row.cDeg);
    }
    return true;
}
