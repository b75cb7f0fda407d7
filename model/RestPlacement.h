#pragma once

#include "MachineSizes.h"

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace machinesizes {

// Where a solid of the machine sits with every joint at rest: moved by its offset.
inline gp_Trsf restPlacement(const Offset& offset)
{
    gp_Trsf placement;
    placement.SetTranslation(gp_Vec(offset.x, offset.y, offset.z));
    return placement;
}

} // namespace machinesizes
