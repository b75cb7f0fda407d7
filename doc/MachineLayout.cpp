#include "MachineLayout.h"

#include "KorlanMachine.h"
#include "MachineSizes.h"
#include "MachineSolids.h"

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
        {&machine.frame, machineSolidFiles[0], Quantity_NOC_GREEN4, translation(frameBase)},
        {&machine.tableXY, machineSolidFiles[1], Quantity_NOC_YELLOW, translation(xyTableBase)},
        {&machine.tableZ, machineSolidFiles[2], Quantity_NOC_GREEN, headPlacement(toolLength)},
        {&machine.tableA, machineSolidFiles[3], Quantity_NOC_ORANGE, translation(trunnionBase)},
        {&machine.tableC, machineSolidFiles[4], Quantity_NOC_BLUE1, translation(cTableBase)},
    }};
}

} // namespace machinelayout
