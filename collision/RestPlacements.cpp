/*
 * Turns a body's base offset into its transform at rest; of these offsets, the head's alone
 * depends on the tool's length.
 */
#include "RestPlacements.h"

#include "RestPlacement.h"

namespace collision {

gp_Trsf restPlacement(Body body, double toolLength)
{
    using namespace machinesizes;
    switch (body) {
    case Body::Frame: return machinesizes::restPlacement(frameBase);
    case Body::XyTable: return machinesizes::restPlacement(xyTableBase);
    case Body::Trunnion: return machinesizes::restPlacement(trunnionBase);
    case Body::CTable: return machinesizes::restPlacement(cTableBase);
    case Body::Head: return machinesizes::restPlacement(headBase(toolLength));
    case Body::Tool:
    case Body::Part: break;
    }
    // A default gp_Trsf is the identity, so the tool and the part stay unmoved.
    return gp_Trsf();
}

} // namespace collision
