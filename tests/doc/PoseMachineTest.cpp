// How the document poses the machine's solids and the workpiece for joint values and for a
// point of the path, with no display: only their placements change.
#include "MachineLayout.h"
#include "MachineSizes.h"
#include "MireloDoc.h"

#include <gtest/gtest.h>

namespace {

using namespace machinesizes;

gp_Pnt placed(const gp_Trsf& placement, const gp_Pnt& p)
{
    return p.Transformed(placement);
}

void expectSamePoint(const gp_Pnt& actual, const gp_Pnt& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

// A document whose machine solids sit at their rest placements, with no shapes.
struct PoseFixture : ::testing::Test
{
    PoseFixture()
    {
        doc.machine.resetPlacements();
        for (const machinelayout::Solid& solid : machinelayout::solidsInReadingOrder(doc.machine))
            solid.object->setBasePlacement(solid.basePlacement);
    }
    gp_Pnt origin{0, 0, 0};
    MireloDoc doc;
};

} // namespace

TEST_F(PoseFixture, LinearJointsOnlyMoveTheHeadAndTool)
{
    const double L = doc.machine.tool->length;
    doc.poseMachine(0, 0, 300, 0, 0);
    expectSamePoint(placed(doc.part.currentPlacement, origin), origin);
    expectSamePoint(placed(doc.machine.tableC.currentPlacement, origin),
                    gp_Pnt(0, 0, cTableBase.z));
    expectSamePoint(placed(doc.machine.tableA.currentPlacement, origin),
                    gp_Pnt(0, 0, trunnionBase.z));
    expectSamePoint(placed(doc.machine.tableXY.currentPlacement, origin),
                    gp_Pnt(0, 0, xyTableBase.z));
    expectSamePoint(placed(doc.machine.tableZ.currentPlacement, origin),
                    gp_Pnt(0, headBehindTool, 300 + headAboveTool));
    expectSamePoint(placed(doc.machine.tool->currentPlacement, origin), gp_Pnt(0, 0, 300 - L));
}

TEST_F(PoseFixture, TiltingSendsTheWorkpieceOriginAboutTheAAxis)
{
    const double K = doc.machine.pivotOffset;
    doc.poseMachine(12, -7, 200, 90, 0);
    expectSamePoint(placed(doc.part.currentPlacement, origin), gp_Pnt(12, -7 - K, -K));
    // The part's +Y comes up to +Z.
    expectSamePoint(placed(doc.part.currentPlacement, gp_Pnt(0, 1, 0)), gp_Pnt(12, -7 - K, 1 - K));
    expectSamePoint(placed(doc.machine.tableXY.currentPlacement, origin),
                    gp_Pnt(12, -7, xyTableBase.z));
}

TEST_F(PoseFixture, TurningCLeavesTheTrunnionAndTableUnturned)
{
    doc.poseMachine(0, 0, 200, 0, 90);
    expectSamePoint(placed(doc.part.currentPlacement, gp_Pnt(1, 0, 0)), gp_Pnt(0, 1, 0));
    expectSamePoint(placed(doc.machine.tableC.currentPlacement, gp_Pnt(1, 0, -cTableBase.z)),
                    gp_Pnt(0, 1, 0));
    expectSamePoint(placed(doc.machine.tableA.currentPlacement, gp_Pnt(1, 0, 0)),
                    gp_Pnt(1, 0, trunnionBase.z));
    expectSamePoint(placed(doc.machine.tableXY.currentPlacement, gp_Pnt(1, 0, 0)),
                    gp_Pnt(1, 0, xyTableBase.z));
}

// Posing by a point and axis puts the tool tip on that point of the posed workpiece.
TEST_F(PoseFixture, ReachingAPointPutsTheTipOnIt)
{
    const gp_Pnt target(30, -20, 15);
    const gp_Dir axis(0.3, -0.4, 0.866);
    doc.reachPoint(target, axis);
    const gp_Pnt tip = placed(doc.machine.tool->currentPlacement, origin);
    expectSamePoint(placed(doc.part.currentPlacement, target), tip);
    const gp_Dir toolAxis = gp_Dir(0, 0, 1);
    EXPECT_LT(axis.Transformed(doc.part.currentPlacement).Angle(toolAxis), 1e-9);
}
