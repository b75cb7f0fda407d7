#include "KorlanMachine.h"

#include <cmath>

KorlanMachine::KorlanMachine() = default;
KorlanMachine::~KorlanMachine() = default;

void KorlanMachine::resetPlacements()
{
    for (KorlanObject* solid : {&frame, &tableXY, &tableZ, &tableA, &tableC})
        solid->resetMotion();
    if (!tool)
        tool = std::make_unique<KorlanTool>();
    tool->resetMotion();
}

void KorlanMachine::showBasePlacements()
{
    for (KorlanObject* solid : {&frame, &tableXY, &tableZ, &tableA, &tableC})
        solid->showBasePlacement();
    if (tool)
        tool->showBasePlacement();
}

void KorlanMachine::updateOrientationWeight()
{
    orientationWeight = orientationFactor * std::cos(kinematics::degToRad(maxDeviation));
}

void KorlanMachine::updateWeights()
{
    updateOrientationWeight();
    // An axis with no travel has nothing to keep it away from: no weight rather than infinity.
    const auto weightOf = [this](double range) {
        return range == 0.0 ? 0.0 : (1.0 - orientationFactor) / (range * range * 0.3125);
    };
    using enum SolverJoint;
    at(jointWeights, C) = weightOf(Cmax - Cmin);
    at(jointWeights, A) = weightOf(Amax - Amin);
    at(jointWeights, X) = weightOf(Xmax - Xmin);
    at(jointWeights, Y) = weightOf(Ymax - Ymin);
    at(jointWeights, Z) = weightOf(Zmax - Zmin);
}

bool KorlanMachine::rotaryAngles(const gp_Dir& axis, double& A, double& C, double hintC) const
{
    return kinematics::rotaryAngles(axis, A, C, hintC);
}

void KorlanMachine::rotationMatrix(double A, double C, gp_Mat& R) const
{
    R = kinematics::rotationMatrix(A, C);
}

void KorlanMachine::orientationMatrix(const gp_Dir& axis, gp_Mat& R, double hintC) const
{
    double A = 0.0;
    double C = 0.0;
    rotaryAngles(axis, A, C, hintC);
    rotationMatrix(A, C, R);
}

void KorlanMachine::forwardKinematics(double X, double Y, double Z, double A, double C,
                                      gp_XYZ& p, gp_Mat& R) const
{
    kinematics::forward(geometry(), {X, Y, Z, A, C}, p, R);
}

bool KorlanMachine::inverseKinematics(gp_Pnt P, gp_Dir N, double& X, double& Y, double& Z,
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

kinematics::Geometry KorlanMachine::geometry() const
{
    return {pivotOffset, tool ? tool->length : KorlanTool::defaultLength};
}
