// Continuous rotary axes: rows that turn C the short way, by whole turns, by the mirrored
// solution near A = 0 and by holding C where it is undefined, with every tool tip and axis kept.
#include "ContinuousRotary.h"
#include "PoseCheck.h"
#include "SamplePaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A tool axis A degrees from the C axis, turned C degrees from +Y towards +X; A below 0 leans
// it the other way.
gp_Dir axisAt(double aDeg, double cDeg)
{
    const double a = kinematics::degToRad(aDeg), c = kinematics::degToRad(cDeg);
    return gp_Dir(std::sin(a) * std::sin(c), std::sin(a) * std::cos(c), std::cos(a));
}

// A pose: the tool's tip and axis.
struct Pose
{
    gp_Pnt tip;
    gp_Dir axis;
};

// The default machine's lengths and its A travel.
const MachineSettings defaultMachine;

// The rows of the closed-form inverse, made continuous.
std::vector<JointRow> continuousRows(const std::vector<Pose>& poses)
{
    std::vector<JointRow> rows(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i)
        kinematics::inverse(defaultMachine.geometry(), poses[i].tip, poses[i].axis, rows[i]);
    continuousrotary::makeContinuous(rows, defaultMachine.geometry(),
                                     {defaultMachine.Amin, defaultMachine.Amax});
    return rows;
}

// The tip's distance (mm) and the axis's angle (rad) between a row and a pose.
struct Miss
{
    double tipMm, axisRad;
};
Miss missOf(const JointRow& row, const Pose& pose)
{
    gp_XYZ tip;
    gp_Mat orientation;
    kinematics::forward(defaultMachine.geometry(), row, tip, orientation);
    const gp_Dir axis(orientation.Column(3));
    return {(tip - pose.tip.XYZ()).Modulus(), axis.Angle(pose.axis)};
}

} // namespace

TEST(ContinuousRotary, TurnsTheShortWayAndKeepsEveryPose)
{
    const gp_Pnt P(35.0, -20.0, 12.0);
    const struct
    {
        const char* what;
        std::vector<Pose> poses;
        std::vector<double> a, c; // the rows' A and C expected
    } cases[] = {
        {"C crossing +-180 turns on past 180",
         {{P, axisAt(30, 170)}, {P, axisAt(30, 179)}, {P, axisAt(30, -179)}, {P, axisAt(30, -170)}},
         {30, 30, 30, 30},
         {170, 179, 181, 190}},
        {"C crossing -180 downwards",
         {{P, axisAt(30, -170)}, {P, axisAt(30, 175)}, {P, axisAt(30, 100)}},
         {30, 30, 30},
         {-170, -185, -260}},
        // Tilting through the vertical in one plane: A goes below 0 and C stays, and at A = 0
        // (where the inverse takes C = 0) C holds.
        {"through A = 0",
         {{P, axisAt(2, 60)},
          {P, axisAt(1, 60)},
          {P, axisAt(0, 0)},
          {P, axisAt(1, -120)},
          {P, axisAt(2, -120)}},
         {2, 1, 0, -1, -2},
         {60, 60, 60, 60, 60}},
        {"the mirrored solution nearer and within the A travel",
         {{P, axisAt(10, 0)}, {P, axisAt(10, 170)}},
         {10, -10},
         {0, -10}},
        {"the mirrored solution nearer but past the A travel",
         {{P, axisAt(20, 0)}, {P, axisAt(20, 170)}},
         {20, 20},
         {0, 170}},
        // Mirrored through the vertical, the tables would have to come back at A = -15, turning
        // A by 30 degrees beside C's half turn: C turns its half turn at the vertical instead.
        {"the mirror that runs into the A travel later",
         {{P, axisAt(2, 60)},
          {P, axisAt(1, 60)},
          {P, axisAt(1, -125)},
          {P, axisAt(10, -125)},
          {P, axisAt(20, -128)}},
         {2, 1, 1, 10, 20},
         {60, 60, 235, 235, 232}},
        // Vertical rows before and after the tilt stand at the C of the tilt.
        {"vertical at both ends",
         {{P, axisAt(0, 0)},
          {gp_Pnt(0, 0, 40), axisAt(0, 0)},
          {P, axisAt(5, 40)},
          {P, axisAt(0, 0)}},
         {0, 0, 5, 0},
         {40, 40, 40, 40}},
    };
    for (const auto& c : cases) {
        const std::vector<JointRow> rows = continuousRows(c.poses);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string where = std::string(c.what) + ", row " + std::to_string(i + 1);
            EXPECT_NEAR(rows[i].aDeg, c.a[i], 1e-9) << where;
            EXPECT_NEAR(rows[i].cDeg, c.c[i], 1e-9) << where;
            const Miss miss = missOf(rows[i], c.poses[i]);
            EXPECT_LT(miss.tipMm, 1e-9) << where;
            EXPECT_LT(miss.axisRad, 1e-9) << where;
        }
    }
}

// On the sample parts' curved faces, with every method: the option moves no tool tip and no
// tool axis, and leaves no C turn above half a revolution between two rows.
TEST(ContinuousRotary, EveryMethodKeepsItsPosesOnTheCurvedFaces)
{
    for (const char* part : {"cylinder-cap.brep", "plate-with-hole.brep"})
        for (const int method : {0, 1, 2}) {
            const std::string where = std::string(part) + ", method " + std::to_string(method);
            FacePath sample(sampleFace(part, GeomAbs_Cylinder), 20);
            ASSERT_TRUE(sample.solve(method, false)) << where;
            const std::vector<JointRow> asSolved = *sample.path.jointCoordinates;
            sample.path.continuousRotary = true;
            ASSERT_TRUE(sample.path.compute()) << where;
            const std::vector<JointRow>& rows = *sample.path.jointCoordinates;
            ASSERT_EQ(rows.size(), asSolved.size()) << where;
            double widestTurn = 0.0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Pose solved = [&] {
                    gp_XYZ tip;
                    gp_Mat orientation;
                    kinematics::forward(sample.machine.geometry(), asSolved[i], tip, orientation);
                    return Pose{gp_Pnt(tip), gp_Dir(orientation.Column(3))};
                }();
                const Miss miss = missOf(rows[i], solved);
                EXPECT_LT(miss.tipMm, 1e-9) << where << ", row " << i + 1;
                EXPECT_LT(miss.axisRad, 2 * continuousrotary::verticalZoneRad)
                    << where << ", row " << i + 1;
                if (i > 0)
                    widestTurn = std::max(widestTurn, std::abs(rows[i].cDeg - rows[i - 1].cDeg));
            }
            EXPECT_LE(widestTurn, 180.0 + 1e-9) << where;
        }
}
