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
    return travelRoundingUlps * std::numeric_limits<double>::epsilon() * std::max(std::abs(bound), 1.0);
}

bool withinBounds(double value, double lower, double upper)
{
    return value >= lower - travelRounding(lower) && value <= upper + travelRounding(upper);
}

bool withinTravel(const JointRow& row, const TravelLimits& limits)
{
    const std::array<double, 5> values{row.x, row.y, row.z, row.aDeg, row.cDeg};
    for (std::size_t j = 0; j < values.size(); ++j)
        if (!withinBounds(values[j], limits.lower[j], limits.upper[j]))
            return false;
    return true;
}
