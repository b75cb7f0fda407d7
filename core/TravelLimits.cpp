#include "TravelLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Units in the last place of a bound's size that a joint value may lie past it by rounding.
constexpr double travelRoundingUlps = 4.0;

} // namespace

double travelRounding(double bound)
{
    return travelRoundingUlps * std::numeric_limits<double>::epsilon()
        * std::max(std::abs(bound), 1.0);
}

bool withinBounds(double value, double lower, double upper)
{
    return value >= lower - travelRounding(lower) && value <= upper + travelRounding(upper);
}

bool withinTravel(const JointRow& row, const TravelLimits& limits)
{
    for (Joint j : storedJoints)
        if (!withinBounds(row[j], at(limits.lower, j), at(limits.upper, j)))
            return false;
    return true;
}
