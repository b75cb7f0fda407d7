#pragma once

#include "CollisionBodies.h"

#include <gp_Trsf.hxx>

// Where each body sits with every joint at rest, in the machine's fixed frame: the machine's
// solids by the offsets of MachineSizes.h (the head's follows the tool's length), the tool with
// its tip at the workpiece origin, the part at that origin.
namespace collision {

gp_Trsf restPlacement(Body body, double toolLength);

} // namespace collision
