#include "ToolSettings.h"

#include <cmath>

bool ToolSettings::isBuildable(double newDiameter, double newLength)
{
    // NaN fails both comparisons, so it is never buildable.
    return std::isfinite(newDiameter) && std::isfinite(newLength) && newDiameter > 0.0
        && newLength > newDiameter * 0.5;
}
