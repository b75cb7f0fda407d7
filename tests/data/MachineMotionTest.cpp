// The machine's solids clear one another over the joints' travel: the trunnion and the C
// table swing above the X/Y table, the moving tables stay clear of the frame, and the head
// runs along the column without touching the tables. The solids move as the program moves them.
#include "KinematicChain.h"
#include "MachineSizes.h"
#include "TestData.h"

#include <gtest/gtest.h>

using namespace testdata;

namespace {

// The solids of the machine at rest, in world coordinates.
struct RestMachine
{
    TopoDS_Shape frame, xy, trunnion, cTable, head;
};

const RestMachine& restMachine()
{
    static const RestMachine machine{
        placedPiece(machinePiece("frame.brep")), placedPiece(machinePiece("table_XY.brep")),
        placedPiece(machinePiece("table_A.brep")), placedPiece(machinePiece("table_C.brep")),
        placedPiece(machinePiece("table_Z.brep"))};
    return machine;
}

} // namespace

TEST(MachineMotion, SolidsStayApartOverTheTravel)
{
    using namespace machinesizes;
    const kinematics::Geometry geometry{pivotOffset, defaultToolLength};
    // Z is the head's joint: the spindle nose is at world z = Z.
    const kinematics::Joints rows[] = {
        {0, 0, defaultToolLength, 0, 0}, {0, 0, zMin, 45, 30},
        {xMin, yMin, zMin, aMin, -90},   {xMax, yMax, zMax, aMax, 180},
        {xMin, yMax, zMin, aMax, 45},    {xMax, yMin, zMax, aMin, 0},
    };
    const RestMachine& rest = restMachine();
    for (const kinematics::Joints& joints : rows) {
        SCOPED_TRACE(testing::Message()
                     << "X " << joints.x << " Y " << joints.y << " Z " << joints.z << " A "
                     << joints.aDeg << " C " << joints.cDeg);
        const kinematics::SolidMotions motions = kinematics::solidMotions(geometry, joints);
        const TopoDS_Shape xy = transformed(rest.xy, motions.xyTable);
        const TopoDS_Shape trunnion = transformed(rest.trunnion, motions.trunnion);
        const TopoDS_Shape cTable = transformed(rest.cTable, motions.cTable);
        const TopoDS_Shape head = transformed(rest.head, motions.head);
        const struct
        {
            const char* what;
            const TopoDS_Shape& a;
            const TopoDS_Shape& b;
        } pairs[] = {
            {"X/Y table and frame", xy, rest.frame},   {"trunnion and frame", trunnion, rest.frame},
            {"C table and frame", cTable, rest.frame}, {"head and frame", head, rest.frame},
            {"trunnion and X/Y table", trunnion, xy},  {"C table and X/Y table", cTable, xy},
            {"head and X/Y table", head, xy},          {"head and trunnion", head, trunnion},
            {"head and C table", head, cTable},
        };
        for (const auto& pair : pairs)
            EXPECT_NEAR(commonVolume(pair.a, pair.b), 0.0, 1e-6) << pair.what;
    }
}
