/*
 * Derives the criteria weights from the travel limits and factors, and answers kinematic questions
 * with the machine's current lengths. The weights are stored, so updateWeights must run again
 * after a limit or factor changes, while the lengths are read at each call.
 */
#include "MachineSettings.h"

#include <cmath>

void MachineSettings::updateOrientationWeight()
{
    orientationWeight = orientationFactor * std::cos(kinematics::degToRad(maxDeviation));
}

void MachineSettings::updateWeights()
{
    updateOrientationWeight();
    // An axis with no travel has nothing to keep it away from: no weight rather than infinity.
    const auto weightOf = [this](double range) {
        // The weight falls with the square of the travel: a factor of 0.8 and A from -15 to 90
        // give 0.2 / (105 * 105 * 0.3125), about 0.000058.
        return range == 0.0 ? 0.0 : (1.0 - orientationFactor) / (range * range * 0.3125);
    };
    using enum SolverJoint;
    at(jointWeights, C) = weightOf(Cmax - Cmin);
    at(jointWeights, A) = weightOf(Amax - Amin);
    at(jointWeights, X) = weightOf(Xmax - Xmin);
    at(jointWeights, Y) = weightOf(Ymax - Ymin);
    at(jointWeights, Z) = weightOf(Zmax - Zmin);
}

bool MachineSettings::rotaryAngles(const gp_Dir& axis, double& A, double& C, double hintC) const
{
    return kinematics::rotaryAngles(axis, A, C, hintC);
}

void MachineSettings::rotationMatrix(double A, double C, gp_Mat& R) const
{
    R = kinematics::rotationMatrix(A, C);
}

void MachineSettings::orientationMatrix(const gp_Dir& axis, gp_Mat& R, double hintC) const
{
    double A = 0.0;
    double C = 0.0;
    // For an axis along +Z this gives A = 0 and C = hintC, so the hint alone decides the matrix.
    rotaryAngles(axis, A, C, hintC);
    rotationMatrix(A, C, R);
}

void MachineSettings::forwardKinematics(double X, double Y, double Z, double A, double C, gp_XYZ& p,
                                        gp_Mat& R) const
{
    kinematics::forward(geometry(), {X, Y, Z, A, C}, p, R);
}

bool MachineSettings::inverseKinematics(gp_Pnt P, gp_Dir N, double& X, double& Y, double& Z,
                                        double& A, double& C) const
{
    kinematics::Joints joints;
    if (!kinematics::inverse(geometry(), P, N, joints))
        return false;
    X = joints.x;
    Y = joints.y;
    Z = joints.z;
    A = joints.aDeg;
    C = joints.cDeg;
    return true;
}

kinematics::Geometry MachineSettings::geometry() const
{
    // toolSettings() is virtual, so a displayed machine supplies its own tool's length here.
    return {pivotOffset, toolSettings().length};
}
