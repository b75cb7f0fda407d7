// Forward and inverse kinematics of the default machine, and its criteria weights.
#include "KorlanMachine.h"
#include "MachineSizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// GoogleTest constructs the fixture anew for each test, so a tool length changed in one does not
// reach the next.
struct MachineFixture : ::testing::Test
{
    MachineFixture() { machine.resetPlacements(); }
    KorlanMachine machine;
};

struct InverseCase
{
    gp_Pnt point;
    gp_Dir axis;
    kinematics::Joints expected;
};

gp_Dir axisOf(const gp_Mat& R)
{
    // The third column is the tool axis in workpiece coordinates: (sin A sin C, sin A cos C, cos
    // A).
    return gp_Dir(R.Column(3));
}

} // namespace

TEST_F(MachineFixture, InverseKinematicsOfKnownPoses)
{
    const double L = machinesizes::defaultToolLength;
    const double K = machinesizes::pivotOffset;
    // The workpiece origin lies K above the A axis. A quarter turn of A moves it K sideways and K
    // down, so Y makes up K and Z falls to L - K; a half turn puts it 2 K lower with no sideways
    // shift. In the last row X and Y are negated because the table carries the point under the
    // tool, and Z is the point's height plus L.
    const InverseCase cases[] = {
        {gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), {0, 0, L, 0, 0}},
        {gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), {0, K, L - K, 90, 0}},
        {gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), {0, K, L - K, 90, 90}},
        {gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), {0, K, L - K, 90, 180}},
        {gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1), {0, 0, L - 2 * K, 180, 0}},
        {gp_Pnt(10, 20, 30), gp_Dir(0, 0, 1), {-10, -20, 30 + L, 0, 0}},
    };
    for (const InverseCase& c : cases) {
        double X = 0, Y = 0, Z = 0, A = 0, C = 0;
        ASSERT_TRUE(machine.inverseKinematics(c.point, c.axis, X, Y, Z, A, C));
        EXPECT_NEAR(X, c.expected.x, 1e-9);
        EXPECT_NEAR(Y, c.expected.y, 1e-9);
        EXPECT_NEAR(Z, c.expected.z, 1e-9);
        EXPECT_NEAR(A, c.expected.aDeg, 1e-9);
        EXPECT_NEAR(C, c.expected.cDeg, 1e-9);
    }
}

TEST_F(MachineFixture, VerticalAxisTakesTheHintForC)
{
    // Neither start value is a right answer, so an output left unwritten shows.
    double A = -1, C = -1;
    ASSERT_TRUE(machine.rotaryAngles(gp_Dir(0, 0, 1), A, C, 33.0));
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(C, 33.0);

    // This axis leans about 0.081 degrees, enough to fix C by itself: equal x and y give 45
    // degrees, and the hint of 0 must not win.
    ASSERT_TRUE(machine.rotaryAngles(gp_Dir(1e-3, 1e-3, 1), A, C, 0.0));
    EXPECT_GT(A, 0.0);
    EXPECT_LT(A, 0.1);
    EXPECT_NEAR(C, 45.0, 1e-9);
}

TEST_F(MachineFixture, OrientationMatrixOfVerticalAxisIsIdentity)
{
    gp_Mat R;
    machine.orientationMatrix(gp_Dir(0, 0, 1), R, 0.0);
    // Exact comparison works because sin 0 and cos 0 carry no rounding error.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(R(r, c), r == c ? 1.0 : 0.0) << r << "," << c;
}

// Near the vertical, sin(acos(n.z)) is computed with a large relative error and the quotient
// n.x / sin(a) can come out above 1 for a perfectly unit axis.
TEST_F(MachineFixture, RoundingNearTheVerticalStillGivesAngles)
{
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> tilt(1e-9, 1e-7);
    std::uniform_real_distribution<double> turn(-M_PI, M_PI);
    int tripped = 0;
    for (int i = 0; i < 2000; ++i) {
        const double t = tilt(random), phi = turn(random);
        const gp_Dir axis(std::sin(t) * std::sin(phi), std::sin(t) * std::cos(phi), std::cos(t));
        // Repeats the plain quotient to pick out the axes where it fails. For a tilt of 1.8e-8,
        // cos rounds to about 1.1e-16 below 1, whose acos is near 1.49e-8, so the quotient can
        // reach 1.2 and asin or acos of it would be NaN. When the cosine rounds to 1, s is 0 and
        // the axis is skipped.
        const double s = std::sin(std::acos(axis.Z()));
        if (s == 0.0 || (std::abs(axis.X() / s) <= 1.0 && std::abs(axis.Y() / s) <= 1.0))
            continue;
        ++tripped;
        double A = 0, C = 0;
        ASSERT_TRUE(machine.rotaryAngles(axis, A, C, 0.0));
        gp_Mat R;
        machine.rotationMatrix(A, C, R);
        EXPECT_LT(axisOf(R).Angle(axis), 1e-6);
    }
    // Without this count the loop could skip every axis and still pass.
    EXPECT_GT(tripped, 0) << "no axis of the table trips the rounding";
}

// forward(inverse(P, N)) = (P, N) over poses with A over [0, 180] and C over the full circle.
TEST_F(MachineFixture, InverseThenForwardRoundTrip)
{
    std::mt19937 random(4242);
    std::uniform_real_distribution<double> coordinate(-300.0, 300.0);
    std::uniform_real_distribution<double> aDeg(0.0, 180.0);
    std::uniform_real_distribution<double> cDeg(-180.0, 180.0);
    for (int i = 0; i < 5000; ++i) {
        const double a = kinematics::degToRad(aDeg(random));
        const double c = kinematics::degToRad(cDeg(random));
        const gp_Dir N(std::sin(a) * std::sin(c), std::sin(a) * std::cos(c), std::cos(a));
        const gp_Pnt P(coordinate(random), coordinate(random), coordinate(random));
        double X, Y, Z, A, C;
        ASSERT_TRUE(machine.inverseKinematics(P, N, X, Y, Z, A, C));
        // A = 30, C = 0 and A = -30, C = 180 give the same axis; the inverse must return the
        // solution with A not negative.
        EXPECT_GE(A, 0.0);
        EXPECT_LE(A, 180.0);
        EXPECT_GE(C, -180.0);
        EXPECT_LE(C, 180.0);
        gp_XYZ p;
        gp_Mat R;
        machine.forwardKinematics(X, Y, Z, A, C, p, R);
        EXPECT_LT((p - P.XYZ()).Modulus(), 1e-9) << "pose " << i;
        // The axes are compared, not the angles, because C is poorly determined as A nears 0 or
        // 180.
        EXPECT_LT(axisOf(R).Angle(N), 1e-9) << "pose " << i;
    }
}

TEST_F(MachineFixture, KinematicsFollowTheToolLength)
{
    // Only the length is changed, with no rebuild or reset before the call, so the solver has to
    // read it afresh. The tip stands at Z - L, and reaching the origin takes Z = 100.
    machine.tool->length = 100.0;
    double X, Y, Z, A, C;
    machine.inverseKinematics(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), X, Y, Z, A, C);
    EXPECT_NEAR(Z, 100.0, 1e-12);
}

TEST(MachineWeights, DefaultLimitsGiveTheKnownWeights)
{
    KorlanMachine machine;
    EXPECT_EQ(machine.orientationWeight, 1.0);
    EXPECT_EQ(machine.jointWeights[0], 0.0);
    machine.updateWeights();
    // In solver order: C, A, X, Y, Z.
    const double expected[5] = {1.6e-11, 5.80499e-05, 1.10555e-06, 3.46831e-06, 3.15392e-06};
    for (int j = 0; j < 5; ++j)
        EXPECT_NEAR(machine.jointWeights[j] / expected[j], 1.0, 1e-5) << "joint " << j;
    EXPECT_NEAR(machine.orientationWeight, 0.772741, 1e-6);
}
