/*
 * Pairs the machine's solids with their files, colours and rest placements, of which only the Z
 * head's is worked out from the tool length.
 */
#include "MachineLayout.h"

#include "KorlanMachine.h"
#include "MachineSolids.h"
#include "RestPlacement.h"

namespace machinelayout {

gp_Trsf headPlacement(double toolLength)
{
    return machinesizes::restPlacement(machinesizes::headBase(toolLength));
}

// The entries point into `machine`, so it must outlive the array.
std::array<Solid, 5> solidsInReadingOrder(KorlanMachine& machine)
{
    using namespace machinesizes;
    // With no tool mounted, the head sits as for one of the default length.
    const double toolLength = machine.tool ? machine.tool->length : KorlanTool::defaultLength;
    // Files are matched by index: reordering machineSolidFiles alone would give objects the wrong
    // solids.
    return {{
        {&machine.frame, machineSolidFiles[0], Quantity_NOC_GREEN4, restPlacement(frameBase)},
        {&machine.tableXY, machineSolidFiles[1], Quantity_NOC_YELLOW, restPlacement(xyTableBase)},
        {&machine.tableZ, machineSolidFiles[2], Quantity_NOC_GREEN, headPlacement(toolLength)},
        {&machine.tableA, machineSolidFiles[3], Quantity_NOC_ORANGE, restPlacement(trunnionBase)},
        {&machine.tableC, machineSolidFiles[4], Quantity_NOC_BLUE1, restPlacement(cTableBase)},
    }};
}

} // namespace machinelayout
