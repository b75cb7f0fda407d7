#include "RestPlacements.h"

#include "MachineSizes.h"

#include <gp_Vec.hxx>

namespace collision {

namespace {
gp_Trsf translation(const machinesizes::Offset& offset)
{
    gp_Trsf placement;
    placement.SetTranslation(gp_Vec(offset.x, offset.y, offset.z));
    return placement;
}
} // namespace

gp_Trsf restPlacement(Body body, double toolLength)
{
    using namespace machinesizes;
    switch (body) {
    case Body::Frame: return translation(frameBase);
    case Body::XyTable: return translation(xyTableBase);
    case Body::Trunnion: return translation(trunnionBase);
    case Body::CTable: return translation(cTableBase);
    case Body::Head: return translation(headBase(toolLength));
    case Body::Tool:
    case Body::Part: break;
    }
    return gp_Trsf();
}

} // namespace collision
