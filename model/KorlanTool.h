#pragma once

#include "KorlanObject.h"
#include "MachineSizes.h"

// The ball-end mill in the head: a diameter, a length from the tip to the head's Z reference.
class KorlanTool : public KorlanObject
{
public:
    KorlanTool();

    // Whether a ball of this diameter and a shank up to this length make a solid.
    static bool isBuildable(double diameter, double length);

    // Builds the solid (tip at the origin, axis +Z) and makes it the shape; needs isBuildable.
    void buildShape();

    static constexpr double defaultDiameter = 19.05;
    static constexpr double defaultLength = machinesizes::defaultToolLength;

    double diameter = defaultDiameter;
    double length = defaultLength;
};
