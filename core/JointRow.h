#pragma once

namespace kinematics {

// Joint values in the stored order X, Y, Z (mm), A, C (degrees).
struct Joints
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double aDeg = 0.0;
    double cDeg = 0.0;
};

} // namespace kinematics

// One solved pose: X, Y, Z (mm), A, C (degrees), the order of every stored or shown joint set.
using JointRow = kinematics::Joints;
