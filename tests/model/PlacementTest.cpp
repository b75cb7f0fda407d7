// Placements of a solid, and how the document poses the machine along its kinematic chain.
#include "KorlanObject.h"
#include "MachineLayout.h"
#include "MireloDoc.h"

#include <gp_Vec.hxx>

#include <gtest/gtest.h>

namespace {

gp_Trsf translation(double x, double y, double z)
{
    gp_Trsf t;
    t.SetTranslation(gp_Vec(x, y, z));
    return t;
}

gp_Trsf rotationAboutZ(double aRad)
{
    gp_Trsf t;
    t.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), aRad);
    return t;
}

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

} // namespace

TEST(KorlanObjectPlacement, MotionsReplaceEachOtherOnTopOfTheBase)
{
    KorlanObject solid;
    solid.setBasePlacement(translation(0, 0, 10));
    const gp_Pnt origin(0, 0, 0);

    solid.move(rotationAboutZ(M_PI / 2) * translation(5, 0, 0));
    expectSamePoint(placed(solid.currentPlacement, origin), gp_Pnt(0, 5, 10));

    solid.move(translation(1, 2, 3));
    expectSamePoint(placed(solid.currentPlacement, origin), gp_Pnt(1, 2, 13));

    solid.resetMotion();
    expectSamePoint(placed(solid.currentPlacement, origin), gp_Pnt(0, 0, 10));
}

TEST(KorlanObjectPlacement, TwelveValueMotionEqualsTheTransformation)
{
    KorlanObject byValues, byTrsf;
    byValues.setBasePlacement(translation(3, 0, 0));
    byTrsf.setBasePlacement(translation(3, 0, 0));
    byValues.move(1, 0, 0, 4, 0, 1, 0, -5, 0, 0, 1, 6);
    byTrsf.move(translation(4, -5, 6));
    const gp_Pnt probe(1, 2, 3);
    expectSamePoint(placed(byValues.currentPlacement, probe), placed(byTrsf.currentPlacement, probe));
}

TEST(KorlanObjectPlacement, ShowingTheBaseKeepsTheCurrentPlacement)
{
    KorlanObject solid;
    solid.setBasePlacement(translation(0, 0, 1));
    solid.move(translation(7, 0, 0));
    solid.showBasePlacement();
    expectSamePoint(placed(solid.currentPlacement, gp_Pnt(0, 0, 0)), gp_Pnt(7, 0, 1));
}

// The document poses the solids without a display: only their placements change.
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

TEST_F(PoseFixture, LinearJointsOnlyMoveTheHeadAndTool)
{
    const double L = doc.machine.tool->length;
    doc.poseMachine(0, 0, 300, 0, 0);
    expectSamePoint(placed(doc.part.currentPlacement, origin), origin);
    expectSamePoint(placed(doc.machine.tableC.currentPlacement, origin), gp_Pnt(0, 0, -36.96));
    expectSamePoint(placed(doc.machine.tableA.currentPlacement, origin), gp_Pnt(0, 0, -136.96));
    expectSamePoint(placed(doc.machine.tableXY.currentPlacement, origin), gp_Pnt(0, 0, -596.96));
    expectSamePoint(placed(doc.machine.tableZ.currentPlacement, origin), gp_Pnt(0, 150, 350));
    expectSamePoint(placed(doc.machine.tool->currentPlacement, origin), gp_Pnt(0, 0, 300 - L));
}

TEST_F(PoseFixture, TiltingSendsTheWorkpieceOriginAboutTheAAxis)
{
    const double K = doc.machine.pivotOffset;
    doc.poseMachine(12, -7, 200, 90, 0);
    expectSamePoint(placed(doc.part.currentPlacement, origin), gp_Pnt(12, -7 - K, -K));
    // The part's +Y comes up to +Z.
    expectSamePoint(placed(doc.part.currentPlacement, gp_Pnt(0, 1, 0)), gp_Pnt(12, -7 - K, 1 - K));
    expectSamePoint(placed(doc.machine.tableXY.currentPlacement, origin), gp_Pnt(12, -7, -596.96));
}

TEST_F(PoseFixture, TurningCLeavesTheTrunnionAndTableUnturned)
{
    doc.poseMachine(0, 0, 200, 0, 90);
    expectSamePoint(placed(doc.part.currentPlacement, gp_Pnt(1, 0, 0)), gp_Pnt(0, 1, 0));
    expectSamePoint(placed(doc.machine.tableC.currentPlacement, gp_Pnt(1, 0, 36.96)), gp_Pnt(0, 1, 0));
    expectSamePoint(placed(doc.machine.tableA.currentPlacement, gp_Pnt(1, 0, 0)), gp_Pnt(1, 0, -136.96));
    expectSamePoint(placed(doc.machine.tableXY.currentPlacement, gp_Pnt(1, 0, 0)), gp_Pnt(1, 0, -596.96));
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
