#pragma once

#include "JointRow.h"

#include <array>

// Travel of each joint in the stored order X, Y, Z (mm), A, C (degrees), read by at(); a value
// equal to a bound, or past it by its rounding alone, is inside.
struct TravelLimits
{
    std::array<double, jointCount> lower{};
    std::array<double, jointCount> upper{};
};

// How far past a bound a joint value still lies on it: the rounding that the joints' own
// computation leaves, a few units in the last place of the bound's size (of 1 for a bound at
// 0). A tool axis whose z is -6e-17 instead of 0 gives A = 90.00000000000001 on a travel up
// to 90, which the machine reaches.
double travelRounding(double bound);

// True when `value` is a number within [lower, upper], each bound widened by its rounding.
bool withinBounds(double value, double lower, double upper);

// True when every joint of the row is finite and within its travel (bounds included).
bool withinTravel(const JointRow& row, const TravelLimits& limits);
