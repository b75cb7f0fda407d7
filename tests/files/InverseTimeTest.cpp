// Inverse-time programs read back as a controller reads them: the tool tip moves over the part
// at the requested feed, whatever the rotary joints do.
#include "GCode.h"
#include "KorlanMachine.h"
#include "PoseCheck.h"
#include "ProgramPlan.h"
#include "ProgramReader.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct InverseTimeTest : ::testing::Test
{
    InverseTimeTest()
    {
        KorlanMachine machine;
        machine.resetPlacements();
        const CheckedMachine checked = checkedMachine(machine);
        limits = checked.limits;
        geometry = checked.geometry;
    }

    // The program of the rows in the feed mode, read back.
    JointProgram program(const std::vector<JointRow>& rows, GCodeFeedMode mode) const
    {
        GCodeMotion motion;
        motion.feedMmPerMin = feed;
        motion.feedMode = mode;
        const ProgramPlan plan(rows, {}, PoseCheckSettings(), geometry, motion, defaultRapidRates);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(writeGCode(buffer, {}, rows, limits, motion, plan.plan()));
        const ReadResult<JointProgram> read = readJointProgramText(buffer.data());
        EXPECT_TRUE(read) << read.problem.toStdString();
        return read ? *read.value : JointProgram{};
    }

    gp_XYZ tip(const JointValues& v) const
    {
        return kinematics::tipPosition(geometry, {v.x, v.y, v.z, v.aDeg, v.cDeg}, {v.aDeg, v.cDeg});
    }

    TravelLimits limits;
    kinematics::Geometry geometry;
    const double feed = 800.0;
};

} // namespace

// With A and C still, the tip's path over the part is the X, Y, Z path: both programs move at
// the feed on every move.
TEST_F(InverseTimeTest, APurelyLinearPathMovesAsTheFeedPerMinuteProgram)
{
    std::vector<JointRow> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({-100.0 + 4.0 * i, 30.0 * std::sin(0.2 * i), 300.0 - 1.5 * i, 20.0, 35.0});
    const JointProgram perMinute = program(rows, GCodeFeedMode::PerMinute);
    const JointProgram inverseTime = program(rows, GCodeFeedMode::InverseTime);
    ASSERT_EQ(perMinute.moves.size(), inverseTime.moves.size());
    int compared = 0;
    for (std::size_t k = 4; k < perMinute.moves.size(); ++k) {
        const ProgrammedMove& a = perMinute.moves[k];
        const ProgrammedMove& b = inverseTime.moves[k];
        ASSERT_EQ(a.feedMode, FeedMode::PerMinute);
        ASSERT_EQ(b.feedMode, FeedMode::InverseTime);
        const JointValues& from = perMinute.moves[k - 1].end;
        const double length = std::hypot(a.end.x - from.x, a.end.y - from.y, a.end.z - from.z);
        EXPECT_NEAR(length * b.feed / a.feed, 1.0, 1e-3) << "line " << b.line;
        ++compared;
    }
    EXPECT_EQ(compared, 39);
}

// Turning C under a tilted A, the tip's speed over the part from the F words is the feed; a
// turn of C about the tip takes the time C needs at its rapid rate.
TEST_F(InverseTimeTest, OnAPathThatTurnsCTheTipMovesAtTheFeed)
{
    // At A = 0 with X = Y = 0 the tip sits on the C axis: the first turn of C leaves it where
    // it is. Then A tilts and C turns on while X and Y move.
    std::vector<JointRow> rows{{0.0, 0.0, 250.0, 0.0, 0.0}, {0.0, 0.0, 250.0, 0.0, 36.0}};
    for (int i = 1; i < 60; ++i)
        rows.push_back({0.5 * i, 0.3 * i, 250.0, 0.5 * i, 36.0 + 6.0 * i});
    const JointProgram inverseTime = program(rows, GCodeFeedMode::InverseTime);
    const std::vector<ProgrammedMove>& moves = inverseTime.moves;
    ASSERT_EQ(moves.size(), rows.size() + 3);
    EXPECT_NEAR(moves[4].feed, at(defaultRapidRates, Joint::C) / 36.0, 1e-4);
    for (std::size_t k = 5; k < moves.size(); ++k) {
        const double path = (tip(moves[k].end) - tip(moves[k - 1].end)).Modulus();
        EXPECT_NEAR(path * moves[k].feed / feed, 1.0, 1e-3) << "line " << moves[k].line;
    }
}
