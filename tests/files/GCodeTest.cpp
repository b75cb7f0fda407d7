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
    GCodeHeader header{QStringLiteral("/parts/plate (copy).brep"),
                       QStringLiteral("1 Resolve motion rate"), QStringLiteral("discretisation 50"),
                       QStringLiteral("2024-05-01T10:00:00")};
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
    EXPECT_EQ(ngc.comments.mid(1),
              (QStringList{"part: /parts/plate [copy].brep", "method: 1 Resolve motion rate",
                           "settings: discretisation 50", "date: 2024-05-01T10:00:00"}));

    // Z rises first, then X, Y, A, C reach the first row, then Z comes down onto it.
    ASSERT_EQ(ngc.moves.size(), rows.size() + 3);
    const JointRow& first = rows.front();
    EXPECT_EQ(ngc.moves[0].motion, 0);
    EXPECT_EQ(ngc.moves[0].end[2], 450.0);
    EXPECT_EQ(ngc.moves[1].motion, 0);
    expectRoundedTo(ngc.moves[1].end, {first.x, first.y, 450.0, first.aDeg, first.cDeg},
                    ngc.moves[1].line);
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

// The whole text of a two-row program: per minute as the program has always written it, and in
// inverse time with an F on every feed move.
TEST_F(GCodeTest, TwoRowProgramsWordForWord)
{
    const std::vector<JointRow> table{{0, 0, 300, 0, 0}, {10, 0, 300, 5, -90}};
    const std::vector<double> minutes{0.0, 0.01};
    GCodeMotion inverseTime;
    inverseTime.feedMode = GCodeFeedMode::InverseTime;
    const QString head =
        QStringLiteral("(Mirelo joint program: 2 poses)\n(part: /parts/plate [copy].brep)\n"
                       "(method: 1 Resolve motion rate)\n(settings: discretisation 50)\n"
                       "(date: 2024-05-01T10:00:00)\n");
    const QString moves =
        QStringLiteral("G0 Z513.9690\nG0 X0.0000 Y0.0000 A0.0000 C0.0000\nG0 Z300.0000\n");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeGCode(buffer, header, table, limits, inverseTime, {{}, minutes}));
    EXPECT_EQ(program(table, GCodeMotion{}),
              head + "G21 G90 G94\n" + moves
                  + "G1 X0.0000 Y0.0000 Z300.0000 A0.0000 C0.0000 F1000.0000\n"
                    "G1 X10.0000 Y0.0000 Z300.0000 A5.0000 C-90.0000\nM2\n");
    EXPECT_EQ(QString::fromUtf8(buffer.data()),
              head + "G21 G90 G93\n" + moves
                  + "G1 X0.0000 Y0.0000 Z300.0000 A0.0000 C0.0000 F10000000.0000\n"
                    "G1 X10.0000 Y0.0000 Z300.0000 A5.0000 C-90.0000 F100.0000\nM2\n");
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
        {"safe height above the travel", rows, tooHigh, false,
         "the safe height Z = 600 is outside its travel 63.5 to 513.969"},
        {"safe height above the travel, forced", rows, tooHigh, true, nullptr},
        {"not a number, even forced",
         notANumber,
         {},
         true,
         "pose 4 holds a value that is not a number"},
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

// A program worked out by hand: from the safe height over the first row, a 100 mm rapid down
// at 15000 mm/min, a 50 mm feed at 1000 mm/min, and a turn of C alone by 90 degrees, fed at
// 1000 degrees/min; a link before the turn makes it a rapid at the C axis's 7200 degrees/min
// between two 5 mm feeds and two 95 mm rapids; in inverse time each feed takes its own time.
TEST_F(GCodeTest, RunTimeOfAProgramWorkedOutByHand)
{
    const std::vector<JointRow> table{{0, 0, 100, 0, 0}, {30, 40, 100, 0, 0}, {30, 40, 100, 0, 90}};
    GCodeMotion perMinute;
    perMinute.safeHeightMm = 200.0;
    GCodeMotion inverseTime = perMinute;
    inverseTime.feedMode = GCodeFeedMode::InverseTime;
    const std::vector<std::size_t> link{2};
    const std::vector<double> minutes{0.0, 0.05, 0.2};
    const RapidRates rates = defaultRapidRates;
    ASSERT_EQ(rates, (RapidRates{15000, 15000, 15000, 3600, 7200}));
    const double descent = 100.0 / 15000.0;
    const struct
    {
        const char* name;
        GCodeMotion motion;
        GCodePlan plan;
        double expected;
    } cases[] = {
        {"per minute", perMinute, {}, descent + 0.05 + 0.09},
        {"per minute, a link",
         perMinute,
         {link, {}},
         descent + 0.05 + 0.005 + 2 * 95.0 / 15000.0 + 90.0 / 7200.0 + 0.005},
        {"inverse time",
         inverseTime,
         {{}, minutes},
         descent + leastMoveMinutes(1000.0) + 0.05 + 0.2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(programMinutes(table, limits, c.motion, c.plan, rates), c.expected, 1e-12)
            << c.name;

    const struct
    {
        double minutes;
        const char* text;
    } texts[] = {{0.5, "30 s"}, {3.0 + 5.0 / 60.0, "3 min 05 s"}, {123.2, "2 h 03 min"}};
    for (const auto& t : texts)
        EXPECT_EQ(runTimeText(t.minutes).toStdString(), t.text);
}
