// The resolved-motion-rate Jacobian against central differences of the forward kinematics.
#include "KorlanMachine.h"
#include "ResolvedRateJacobian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Tip and orientation at a solver joint vector.
void forwardAt(const KorlanMachine& machine, const math_Vector& q, gp_XYZ& p, gp_Mat& R)
{
    using enum SolverJoint;
    // The solver vector runs C, A, X, Y, Z, so each joint is picked by name to fit the argument
    // order X, Y, Z, A, C.
    machine.forwardKinematics(at(q, X), at(q, Y), at(q, Z), at(q, A), at(q, C), p, R);
}

// The axis-times-angle of the small rotation R1 R0^T, for R1 close to R0.
gp_XYZ rotationBetween(const gp_Mat& R0, const gp_Mat& R1)
{
    const gp_Mat D = R1 * R0.Transposed();
    // Half the skew part of a rotation by t about a unit axis u is u sin(t), which equals u t up
    // to t^3 / 6. A small turn about Z has D(2, 1) = sin(t) and D(1, 2) = -sin(t), so only the
    // third coordinate is left.
    return gp_XYZ((D(3, 2) - D(2, 3)) / 2, (D(1, 3) - D(3, 1)) / 2, (D(2, 1) - D(1, 2)) / 2);
}

} // namespace

TEST(ResolvedRateJacobian, MatchesFiniteDifferencesOfForwardKinematics)
{
    KorlanMachine machine;
    machine.resetPlacements();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> angle(-180.0, 180.0);
    std::uniform_real_distribution<double> tilt(-15.0, 120.0);
    std::uniform_real_distribution<double> linear(-300.0, 300.0);
    const double hRad = 1e-6;

    using enum SolverJoint;
    for (int pose = 0; pose < 200; ++pose) {
        math_Vector q = solverVector();
        at(q, C) = angle(random);
        at(q, A) = tilt(random);
        at(q, X) = linear(random);
        at(q, Y) = linear(random);
        at(q, Z) = linear(random) + 300.0;
        // Rows 1 to 3 take the angular velocity and rows 4 to 6 the tip's velocity, with one
        // column per joint.
        math_Matrix J(1, 6, firstJointElement, lastJointElement, 0.0);
        resolvedRateJacobian(q, machine.pivotOffset, machine.tool->length, J);

        for (SolverJoint joint : solverJoints) {
            const int j = element(joint);
            // Angles are held in degrees; the Jacobian's angular columns are per radian.
            const bool angular = joint == C || joint == A;
            // 1e-6 rad is about 5.73e-5 degrees, the amount added to A or C.
            const double h = angular ? kinematics::radToDeg(hRad) : 1e-6;
            math_Vector qPlus = q, qMinus = q;
            at(qPlus, joint) += h;
            at(qMinus, joint) -= h;
            gp_XYZ pPlus, pMinus;
            gp_Mat rPlus, rMinus;
            forwardAt(machine, qPlus, pPlus, rPlus);
            forwardAt(machine, qMinus, pMinus, rMinus);
            // The full width between the two poses, in radians for A and C although the vector
            // moved in degrees; dividing by degrees would make the columns too small by pi / 180.
            const double step = angular ? 2 * hRad : 2 * h;
            const gp_XYZ omega = rotationBetween(rMinus, rPlus) / step;
            const gp_XYZ velocity = (pPlus - pMinus) / step;
            for (int r = 1; r <= 3; ++r) {
                EXPECT_NEAR(J(r, j), omega.Coord(r), 1e-6)
                    << "pose " << pose << " row " << r << " column " << j;
                // Rounding in coordinates of several hundred is magnified by dividing by 2e-6,
                // hence the wider bound than for the rotation.
                EXPECT_NEAR(J(r + 3, j), velocity.Coord(r), 1e-4)
                    << "pose " << pose << " row " << r + 3 << " column " << j;
            }
        }
    }
}
