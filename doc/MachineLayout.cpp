#include "MachineLayout.h"

#include "KorlanMachine.h"
#include "MachineSizes.h"

#include <gp_Vec.hxx>

namespace machinelayout {

namespace {
gp_Trsf translation(const machinesizes::Offset& offset)
{
    gp_Trsf placement;
    placement.SetTranslation(gp_Vec(offset.x, offset.y, offset.z));
    return placement;
}
} // namespace

gp_Trsf headPlacement(double toolLength)
{
    return translation(machinesizes::headBase(toolLength));
}

std::array<Solid, 5> solidsInReadingOrder(KorlanMachine& machine)
{
    using namespace machinesizes;
    const double toolLength = machine.tool ? machine.tool->length : KorlanTool::defaultLength;
    return {{
        {&machine.frame, "frame.brep", Quantity_NOC_GREEN4, translation(frameBase)},
        {&machine.tableXY, "table_XY.brep", Quantity_NOC_YELLOW, translation(xyTableBase)},
        {&machine.tableZ, "table_Z.brep", Quantity_NOC_GREEN, headPlacement(toolLength)},
        {&machine.tableA, "table_A.brep", Quantity_NOC_ORANGE, translation(trunnionBase)},
        {&machine.tableC, "table_C.brep", Quantity_NOC_BLUE1, translation(cTableBase)},
    }};
}

} // namespace machinelayout
