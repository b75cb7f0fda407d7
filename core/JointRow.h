#pragma once

#include "JointOrder.h"

namespace kinematics {

// Joint values in the stored order X, Y, Z (mm), A, C (degrees).
struct Joints
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double aDeg = 0.0;
    double cDeg = 0.0;

    // One joint's value, by its name.
    double& operator[](Joint joint) { return this->*field(joint); }
    double operator[](Joint joint) const { return this->*field(joint); }

private:
    static constexpr double Joints::*field(Joint joint)
    {
        constexpr double Joints::*fields[jointCount] = {&Joints::x, &Joints::y, &Joints::z,
                                                        &Joints::aDeg, &Joints::cDeg};
        return fields[position(joint)];
    }
};

} // namespace kinematics

// One solved pose: X, Y, Z (mm), A, C (degrees), the order of every stored or shown joint set.
using JointRow = kinematics::Joints;
