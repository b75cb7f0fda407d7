// The two joint orders: every name reads its own joint from a stored row and from a solver
// vector, and a row is finite only when each of its five joints is.
#include "SolverVector.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Joints that all differ, so that a joint read from another's place shows.
constexpr kinematics::Joints distinctRow{.x = 1.0, .y = 2.0, .z = 3.0, .aDeg = 4.0, .cDeg = 5.0};

} // namespace

TEST(JointOrder, EachNameReadsItsOwnJointInBothOrders)
{
    const struct
    {
        Joint stored;
        SolverJoint solver;
        double value;
        char letter;
    } cases[] = {
        {Joint::X, SolverJoint::X, 1.0, 'X'}, {Joint::Y, SolverJoint::Y, 2.0, 'Y'},
        {Joint::Z, SolverJoint::Z, 3.0, 'Z'}, {Joint::A, SolverJoint::A, 4.0, 'A'},
        {Joint::C, SolverJoint::C, 5.0, 'C'},
    };
    const math_Vector q = solverVector(distinctRow);
    const kinematics::Joints back = jointsOf(q);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(distinctRow[c.stored], c.value);
        EXPECT_EQ(at(q, c.solver), c.value);
        EXPECT_EQ(back[c.stored], c.value);
        EXPECT_EQ(storedJoint(c.solver), c.stored);
        EXPECT_EQ(jointLetter(c.stored), c.letter);
        kinematics::Joints row = distinctRow;
        row[c.stored] = -1.0;
        for (Joint other : storedJoints)
            EXPECT_EQ(row[other], other == c.stored ? -1.0 : distinctRow[other]);
    }
    // The Jacobians' columns and the machine's weights, which the simulation file keeps in
    // this order, rely on this layout of the vector.
    ASSERT_EQ(q.Lower(), 1);
    ASSERT_EQ(q.Upper(), 5);
    EXPECT_EQ(q(1), distinctRow.cDeg);
    EXPECT_EQ(q(2), distinctRow.aDeg);
    EXPECT_EQ(q(3), distinctRow.x);
    EXPECT_EQ(q(4), distinctRow.y);
    EXPECT_EQ(q(5), distinctRow.z);
}

TEST(JointOrder, ARowIsFiniteOnlyWhenEveryJointIs)
{
    EXPECT_TRUE(isFiniteRow(distinctRow));
    for (Joint joint : storedJoints)
        for (double bad :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity()}) {
            kinematics::Joints row = distinctRow;
            row[joint] = bad;
            EXPECT_FALSE(isFiniteRow(row)) << jointLetter(joint) << " = " << bad;
        }
}
