#pragma once

#include "MachineSizes.h"

// The ball-end mill's sizes: a diameter, a length from the tip to the head's Z reference (mm).
struct ToolSettings
{
    // Whether a ball of this diameter and a shank up to this length make a solid.
    static bool isBuildable(double diameter, double length);

    static constexpr double defaultDiameter = 19.05;
    static constexpr double defaultLength = machinesizes::defaultToolLength;

    double diameter = defaultDiameter;
    double length = defaultLength;
};
