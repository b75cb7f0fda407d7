// The motions of the machine's solids against the tool tip the solvers use: both come from one
// chain, so the tip the head carries is where the posed workpiece holds the computed tip.
#include "KinematicChain.h"
#include "MachineSizes.h"

#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using kinematics::Joints;

const kinematics::Geometry defaultGeometry{machinesizes::pivotOffset,
                                           machinesizes::defaultToolLength};

gp_Pnt placed(const gp_Trsf& placement, const gp_XYZ& p)
{
    return gp_Pnt(p).Transformed(placement);
}

gp_Trsf translation(const machinesizes::Offset& offset)
{
    gp_Trsf t;
    t.SetTranslation(gp_Vec(offset.x, offset.y, offset.z));
    return t;
}

void expectSamePoint(const gp_Pnt& actual, const gp_Pnt& expected, const char* what)
{
    EXPECT_LT(actual.Distance(expected), 1e-9)
        << what << ": (" << actual.X() << ", " << actual.Y() << ", " << actual.Z()
        << ") instead of (" << expected.X() << ", " << expected.Y() << ", " << expected.Z() << ")";
}

// The edge rows (A at 0 and at its limits, C across the half turn) and a seeded spread.
std::vector<Joints> jointRows()
{
    std::vector<Joints> rows = {
        {0, 0, 0, 0, 0},
        {0, 0, 200, machinesizes::aMin, 0},
        {-30, 40, 150, machinesizes::aMax, 180},
        {machinesizes::xMin, machinesizes::yMax, machinesizes::zMin, 90, -180},
        {machinesizes::xMax, machinesizes::yMin, machinesizes::zMax, 180, 179.999},
    };
    std::mt19937 random(2718);
    std::uniform_real_distribution<double> x(machinesizes::xMin, machinesizes::xMax);
    std::uniform_real_distribution<double> y(machinesizes::yMin, machinesizes::yMax);
    std::uniform_real_distribution<double> z(machinesizes::zMin, machinesizes::zMax);
    std::uniform_real_distribution<double> a(-180.0, 180.0);
    std::uniform_real_distribution<double> c(-720.0, 720.0);
    for (int i = 0; i < 300; ++i)
        rows.push_back({x(random), y(random), z(random), a(random), c(random)});
    return rows;
}

} // namespace

TEST(KinematicChain, PosedWorkpieceHoldsTheTipWhereTheToolIs)
{
    for (const kinematics::Geometry& geometry :
         {defaultGeometry, kinematics::Geometry{60.0, 100.0}}) {
        for (const Joints& joints : jointRows()) {
            SCOPED_TRACE(testing::Message()
                         << "K " << geometry.pivotOffset << " L " << geometry.toolLength << " X "
                         << joints.x << " Y " << joints.y << " Z " << joints.z << " A "
                         << joints.aDeg << " C " << joints.cDeg);
            const kinematics::SolidMotions motions = kinematics::solidMotions(geometry, joints);
            const kinematics::RotaryTrig trig(joints.aDeg, joints.cDeg);
            const gp_Pnt toolTip = placed(motions.tool, gp_XYZ(0, 0, 0));
            expectSamePoint(placed(motions.part, kinematics::tipPosition(geometry, joints, trig)),
                            toolTip, "tip on the posed workpiece");
            const gp_Dir axis(kinematics::rotationMatrix(trig).Column(3));
            EXPECT_LT(axis.Transformed(motions.part).Angle(gp::DZ()), 1e-12) << "tool axis";
            // The head carries the spindle nose on the tool's top, at height Z.
            const gp_Trsf head =
                motions.head * translation(machinesizes::headBase(geometry.toolLength));
            const gp_XYZ nose(machinesizes::spindleNose.x, machinesizes::spindleNose.y,
                              machinesizes::spindleNose.z);
            expectSamePoint(placed(head, nose), gp_Pnt(0, 0, joints.z), "spindle nose");
            // C turns about the workpiece's own Z axis, which the trunnion carries.
            for (double along : {-geometry.pivotOffset, 0.0, 50.0})
                expectSamePoint(placed(motions.part, gp_XYZ(0, 0, along)),
                                placed(motions.trunnion, gp_XYZ(0, 0, along)), "C axis");
            // A turns about its axis, which the X/Y table carries.
            for (double along : {-100.0, 0.0, 100.0})
                expectSamePoint(placed(motions.trunnion, gp_XYZ(along, 0, -geometry.pivotOffset)),
                                placed(motions.xyTable, gp_XYZ(along, 0, -geometry.pivotOffset)),
                                "A axis");
        }
    }
}

// With X, Y, A and C at 0 the tables rest; the head and tool rise by Z - L, and the tip is
// that far above the workpiece origin.
TEST(KinematicChain, RestPosesLeaveTheTablesAtRest)
{
    const double L = machinesizes::defaultToolLength;
    const struct
    {
        double z;
        gp_Pnt tip;
    } rows[] = {{L, gp_Pnt(0, 0, 0)}, {0.0, gp_Pnt(0, 0, -L)}, {300.0, gp_Pnt(0, 0, 300 - L)}};
    const gp_XYZ probes[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {12, -34, 56}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "Z " << row.z);
        const Joints joints{0, 0, row.z, 0, 0};
        const kinematics::SolidMotions motions = kinematics::solidMotions(defaultGeometry, joints);
        for (const gp_XYZ& p : probes) {
            for (const gp_Trsf* table :
                 {&motions.part, &motions.cTable, &motions.trunnion, &motions.xyTable})
                expectSamePoint(placed(*table, p), gp_Pnt(p), "a table");
            for (const gp_Trsf* head : {&motions.head, &motions.tool})
                expectSamePoint(placed(*head, p), gp_Pnt(p + gp_XYZ(0, 0, row.z - L)),
                                "the head side");
        }
        expectSamePoint(gp_Pnt(kinematics::tipPosition(defaultGeometry, joints, {0, 0})), row.tip,
                        "tip");
    }
}
