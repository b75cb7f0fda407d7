#include "MachineLayout.h"

#include "KorlanMachine.h"

#include <gp_Vec.hxx>

namespace machinelayout {

namespace {
gp_Trsf translation(double x, double y, double z)
{
    gp_Trsf placement;
    placement.SetTranslation(gp_Vec(x, y, z));
    return placement;
}
} // namespace

gp_Trsf headPlacement(double toolLength)
{
    return translation(0.0, headBehindTool, toolLength + headAboveTool);
}

std::array<Solid, 5> solidsInReadingOrder(KorlanMachine& machine)
{
    const double toolLength = machine.tool ? machine.tool->length : KorlanTool::defaultLength;
    return {{
        {&machine.frame, "frame.brep", Quantity_NOC_GREEN4, translation(0.0, 0.0, -596.96)},
        {&machine.tableXY, "table_XY.brep", Quantity_NOC_YELLOW, translation(0.0, 0.0, -596.96)},
        {&machine.tableZ, "table_Z.brep", Quantity_NOC_GREEN, headPlacement(toolLength)},
        {&machine.tableA, "table_A.brep", Quantity_NOC_ORANGE, translation(0.0, 0.0, -136.96)},
        {&machine.tableC, "table_C.brep", Quantity_NOC_BLUE1, translation(0.0, 0.0, -36.96)},
    }};
}

} // namespace machinelayout
