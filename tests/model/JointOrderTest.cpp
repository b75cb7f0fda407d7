// The joint order: every name reads its own joint from a stored row, and a row is finite only
// when each of its five joints is.
#include "Kinematics.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Joints that all differ, so that a joint read from another's place shows.
constexpr kinematics::Joints distinctRow{.x = 1.0, .y = 2.0, .z = 3.0, .aDeg = 4.0, .cDeg = 5.0};

} // namespace

TEST(JointOrder, EachNameReadsItsOwnJoint)
{
    const struct
    {
        Joint stored;
        double value;
        char letter;
    } cases[] = {
        {Joint::X, 1.0, 'X'}, {Joint::Y, 2.0, 'Y'}, {Joint::Z, 3.0, 'Z'},
        {Joint::A, 4.0, 'A'}, {Joint::C, 5.0, 'C'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(distinctRow[c.stored], c.value);
        EXPECT_EQ(jointLetter(c.stored), c.letter);
        kinematics::Joints row = distinctRow;
        row[c.stored] = -1.0;
        for (Joint other : storedJoints)
            EXPECT_EQ(row[other], other == c.stored ? -1.0 : distinctRow[other]);
    }
}

TEST(JointOrder, ARowIsFiniteOnlyWhenEveryJointIs)
{
    EXPECT_TRUE(isFiniteRow(distinctRow));
    for (Joint joint : storedJoints)
        for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
            kinematics::Joints row = distinctRow;
            row[joint] = bad;
            EXPECT_FALSE(isFiniteRow(row)) << jointLetter(joint) << " = " << bad;
        }
}
