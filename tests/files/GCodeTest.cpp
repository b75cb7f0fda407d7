// The G-code program of a joint table as a controller reads it back, its refusals, and the two
// result files' number format.
#include "GCode.h"
#include "KorlanMachine.h"
#include "NgcReader.h"
#include "PoseCheck.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

struct GCodeTest : ::testing::Test
{
    GCodeTest()
    {
        KorlanMachine machine;
        machine.resetPlacements();
        limits = checkedMachine(machine).limits;
    }

    QString program(const std::vector<JointRow>& written, const GCodeMotion& motion)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(writeGCode(buffer, header, written, limits, motion));
        return QString::fromUtf8(buffer.data());
    }

    static std::array<double, 5> values(const JointRow& row)
    {
        return {row.x, row.y, row.z, row.aDeg, row.cDeg};
    }

    // Each end point equals its row to the program's four decimals.
    static void expectRoundedTo(const std::array<double, 5>& end, const JointRow& row, int line)
    {
        const std::array<double, 5> expected = values(row);
        for (std::size_t j = 0; j < 5; ++j) {
            EXPECT_NEAR(end[j], expected[j], 0.5e-4 + 1e-9) << "line " << line << " joint " << j;
            EXPECT_NEAR(end[j] * 1e4, std::round(end[j] * 1e4), 1e-6) << "line " << line;
        }
    }

    TravelLimits limits;
    GCodeHeader header{QStringLiteral("/parts/plate (copy).brep"), QStringLiteral("1 Resolve motion rate"),
                       QStringLiteral("discretisation 50"), QStringLiteral("2024-05-01T10:00:00")};
    // Rows inside the default travel, with values that round across a decimal, to zero from
    // below, onto a bound and far out in C.
    std::vector<JointRow> rows{
        {0.0, 0.0, 361.3662, 0.0, 0.0},
        {1.23456789, -0.00004, 300.99995, -14.99996, 359.99995},
        {-453.13346, 219.25788, 63.5, 90.0, -99999.999},
        {307.71846, -210.30946, 513.969, 45.123449, 12345.678951},
    };
};

} // namespace

TEST_F(GCodeTest, ProgramReadsBackToTheRowsRoundedToFourDecimals)
{
    GCodeMotion motion;
    motion.feedMmPerMin = 2500.0;
    motion.safeHeightMm = 450.0;
    const QString text = program(rows, motion);
    const NgcProgram ngc = readNgc(text);

    EXPECT_TRUE(ngc.faults.isEmpty()) << ngc.faults.join('\n').toStdString();
    EXPECT_TRUE(ngc.metric && ngc.absolute && ngc.feedPerMinute && ngc.ended);
    EXPECT_EQ(ngc.numbersWithOtherDecimals, 0);
    EXPECT_FALSE(text.contains(QLatin1String("-0.0000")));
    EXPECT_TRUE(text.trimmed().endsWith(QLatin1String("\nM2")));
    // The header names the part (its parentheses made harmless), the method, settings and date.
    EXPECT_EQ(ngc.comments.mid(1), (QStringList{"part: /parts/plate [copy].brep", "method: 1 Resolve motion rate",
                                                "settings: discretisation 50", "date: 2024-05-01T10:00:00"}));

    // Z rises first, then X, Y, A, C reach the first row, then Z comes down onto it.
    ASSERT_EQ(ngc.moves.size(), rows.size() + 3);
    const JointRow& first = rows.front();
    EXPECT_EQ(ngc.moves[0].motion, 0);
    EXPECT_EQ(ngc.moves[0].end[2], 450.0);
    EXPECT_EQ(ngc.moves[1].motion, 0);
    expectRoundedTo(ngc.moves[1].end, {first.x, first.y, 450.0, first.aDeg, first.cDeg}, ngc.moves[1].line);
    EXPECT_EQ(ngc.moves[2].motion, 0);
    expectRoundedTo(ngc.moves[2].end, first, ngc.moves[2].line);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const NgcProgram::Move& move = ngc.moves[i + 3];
        EXPECT_EQ(move.motion, 1);
        EXPECT_EQ(move.feed, 2500.0);
        expectRoundedTo(move.end, rows[i], move.line);
    }
    EXPECT_NEAR(ngc.moves[4].end[1], 0.0, 0.0);
    EXPECT_EQ(ngc.moves[6].end[4], 12345.679);
}

TEST_F(GCodeTest, SafeHeightDefaultsToTheTopOfTheZTravel)
{
    const NgcProgram ngc = readNgc(program(rows, GCodeMotion{}));
    ASSERT_FALSE(ngc.moves.empty());
    EXPECT_EQ(ngc.moves[0].end[2], at(limits.upper, Joint::Z));
    EXPECT_EQ(ngc.moves[3].feed, 1000.0);
}

TEST_F(GCodeTest, RefusalNamesTheFirstPoseAtFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<JointRow> twoOutside = rows;
    twoOutside[2].aDeg = -20.0;
    twoOutside[3].x = 400.0;
    std::vector<JointRow> notANumber = twoOutside;
    notANumber[3].cDeg = nan;
    GCodeMotion tooHigh;
    tooHigh.safeHeightMm = 600.0;
    GCodeMotion noFeed;
    noFeed.feedMmPerMin = 0.0;

    const struct
    {
        const char* name;
        std::vector<JointRow> rows;
        GCodeMotion motion;
        bool force;
        const char* says; // nullptr: accepted
    } cases[] = {
        {"inside, bounds included", rows, {}, false, nullptr},
        {"outside", twoOutside, {}, false, "pose 3: A = -20 is outside its travel -15 to 90"},
        {"outside, forced", twoOutside, {}, true, nullptr},
        {"safe height above the travel", rows, tooHigh, false, "the safe height Z = 600 is outside its travel 63.5 to 513.969"},
        {"safe height above the travel, forced", rows, tooHigh, true, nullptr},
        {"not a number, even forced", notANumber, {}, true, "pose 4 holds a value that is not a number"},
        {"no rows", {}, {}, true, "there is no joint row to write"},
        {"no feed", rows, noFeed, true, "the feed rate 0 mm/min is not above 0"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> refusal = gcodeRefusal(c.rows, limits, c.motion, c.force);
        EXPECT_EQ(refusal.value_or(QString()).toStdString(), c.says ? c.says : "") << c.name;
    }
}

TEST_F(GCodeTest, ForcedProgramCarriesTheRowsOutsideTheTravel)
{
    rows[2].aDeg = -20.0;
    ASSERT_FALSE(gcodeRefusal(rows, limits, GCodeMotion{}, true));
    const NgcProgram ngc = readNgc(program(rows, GCodeMotion{}));
    ASSERT_EQ(ngc.moves.size(), rows.size() + 3);
    EXPECT_EQ(ngc.moves[5].end[3], -20.0);
}
