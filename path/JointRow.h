#pragma once

#include "Kinematics.h"

// One solved pose: X, Y, Z (mm), A, C (degrees), the order of every stored or shown joint set.
using JointRow = kinematics::Joints;
