// The check of every pose on small tables built here: travel bounds, reach, jumps, the zone
// near A = 0, iteration limits, mismatched and non-finite tables, and the one-line summary.
#include "PoseCheck.h"
#include "KorlanMachine.h"
#include "PoseCheckText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct PoseCheckTest : ::testing::Test
{
    PoseCheckTest()
    {
        KorlanMachine korlan;
        korlan.resetPlacements();
        machine = checkedMachine(korlan);
    }

    // A row well inside every limit, away from A = 0.
    static JointRow inside() { return {10.0, -20.0, 160.0, 30.0, 45.0}; }

    // `count` rows moving smoothly: 1 mm in X and 1 degree in C per row.
    static std::vector<JointRow> smooth(int count)
    {
        std::vector<JointRow> rows;
        for (int i = 0; i < count; ++i) {
            JointRow row = inside();
            row.x += i;
            row.cDeg += i;
            rows.push_back(row);
        }
        return rows;
    }

    // Sets the poses to where the given rows put the tool, so every row reaches its pose.
    void posesFrom(const std::vector<JointRow>& rows)
    {
        points.clear();
        normals.clear();
        for (const JointRow& row : rows) {
            gp_XYZ tip;
            gp_Mat orientation;
            kinematics::forward(machine.geometry, row, tip, orientation);
            points.emplace_back(tip);
            normals.emplace_back(orientation.Column(3));
        }
    }

    PoseCheck check(const std::vector<JointRow>& rows,
                    SolverMethod method = SolverMethod::InverseKinematics,
                    const IterationLimitFlags& flags = {})
    {
        return checkPoses(machine, points, normals, rows, method, flags, settings);
    }

    static std::optional<PoseFinding> find(const PoseCheck& check, FindingKind kind,
                                           Measure measure = Measure::None)
    {
        for (const PoseFinding& finding : check.findings)
            if (finding.kind == kind && (measure == Measure::None || finding.measure == measure))
                return finding;
        return std::nullopt;
    }

    CheckedMachine machine;
    PoseCheckSettings settings;
    std::vector<gp_Pnt> points;
    std::vector<gp_Dir> normals;
};

} // namespace

// A value equal to a bound is inside; 1e-9 past it is outside, on every joint and both sides.
TEST_F(PoseCheckTest, ABoundIsInsideAndAnythingPastItIsOutside)
{
    for (Joint j : storedJoints) {
        for (bool upper : {false, true}) {
            const double bound = upper ? at(machine.limits.upper, j) : at(machine.limits.lower, j);
            const double past = upper ? 1e-9 : -1e-9;
            for (bool over : {false, true}) {
                std::vector<JointRow> rows(3, inside());
                rows[1][j] = bound + (over ? past : 0.0);
                points.clear(); // rows only: travel is checked without poses
                normals.clear();
                const PoseCheck result = check(rows);
                const auto finding = find(result, FindingKind::OutsideTravel);
                SCOPED_TRACE(testing::Message()
                             << "joint " << jointLetter(j) << (upper ? " upper" : " lower")
                             << (over ? " past" : " at"));
                ASSERT_EQ(finding.has_value(), over);
                EXPECT_EQ(withinTravel(rows[1], machine.limits), !over);
                if (over) {
                    EXPECT_EQ(int(finding->measure), int(position(j)));
                    EXPECT_EQ(finding->count, 1);
                    EXPECT_EQ(finding->worstPose, 1);
                    EXPECT_EQ(finding->worst, rows[1][j]);
                    EXPECT_GT(finding->excess * past, 0.0);
                    EXPECT_NEAR(finding->excess, past, 1e-10);
                }
            }
        }
    }
}

// The issue's own example: one axis outside over a stretch, and poses stopped at the limit.
TEST_F(PoseCheckTest, SummaryNamesTheAxisTheWorstValueAndTheIterationLimit)
{
    std::vector<JointRow> rows(205, inside());
    for (int i = 12; i < 12 + 47; ++i)
        rows[std::size_t(i)].aDeg = -20.0;
    rows[12].aDeg = -32.1;
    posesFrom(rows);
    IterationLimitFlags flags(205, false);
    flags[3] = flags[100] = flags[204] = true;
    settings.minimumRotaryJumpDeg = 90.0; // the stretch is entered abruptly on purpose

    const PoseCheck result = check(rows, SolverMethod::ResolvedMotionRate, flags);
    const auto a = find(result, FindingKind::OutsideTravel);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->measure, Measure::A);
    EXPECT_EQ(a->count, 47);
    EXPECT_EQ(a->first, 12);
    EXPECT_EQ(a->last, 58);
    EXPECT_EQ(a->worstPose, 12);
    EXPECT_NEAR(a->excess, -17.1, 1e-9);
    const auto stopped = find(result, FindingKind::IterationLimit);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->count, 3);
    EXPECT_EQ(stopped->first, 3);
    EXPECT_EQ(stopped->last, 204);
    EXPECT_FALSE(result.runnable());
    EXPECT_EQ(checkSummary(result),
              QString::fromUtf8("205 poses: A outside its limits at 47 poses, "
                                "worst -32.1° at pose 13; 3 poses stopped at the "
                                "iteration limit"));
    // The texts number the poses from 1: row 12 is pose 13.
    EXPECT_EQ(findingRange(*a), QStringLiteral("47 poses, 13 to 59"));
    EXPECT_EQ(findingWorst(*a), QString::fromUtf8("-32.1° (17.1° past its limit) at pose 13"));
}

TEST_F(PoseCheckTest, AllWellAndNothingAtAll)
{
    const std::vector<JointRow> rows = smooth(20);
    posesFrom(rows);
    const PoseCheck good = check(rows);
    EXPECT_TRUE(good.findings.empty());
    EXPECT_TRUE(good.runnable());
    EXPECT_EQ(checkSummary(good), QStringLiteral("20 poses: the machine can run every pose"));

    points.clear();
    normals.clear();
    const PoseCheck empty = check({});
    EXPECT_TRUE(empty.findings.empty());
    EXPECT_EQ(checkSummary(empty), QStringLiteral("0 poses: nothing to check"));
}

// After a joint file the table may not match the poses: the rows without a pose are still
// checked for travel, and the poses without a row are named.
TEST_F(PoseCheckTest, TablesShorterOrLongerThanThePoses)
{
    const std::vector<JointRow> all = smooth(5);
    posesFrom(all);

    const PoseCheck none = check({});
    const auto missingAll = find(none, FindingKind::MissingRows);
    ASSERT_TRUE(missingAll);
    EXPECT_EQ(missingAll->first, 0);
    EXPECT_EQ(missingAll->last, 4);
    EXPECT_EQ(checkSummary(none),
              QStringLiteral("0 rows for 5 poses: 5 poses without a joint row"));

    const PoseCheck shorter = check({all.begin(), all.begin() + 3});
    ASSERT_EQ(shorter.findings.size(), 1u);
    EXPECT_EQ(shorter.findings[0].kind, FindingKind::MissingRows);
    EXPECT_EQ(shorter.findings[0].count, 2);
    EXPECT_EQ(shorter.findings[0].first, 3);

    std::vector<JointRow> longer = all;
    longer.push_back(all.back());
    longer.push_back(all.back());
    // Far from any pose, and off its travel.
    longer.back().y = at(machine.limits.upper, Joint::Y) + 1.0;
    const PoseCheck result = check(longer);
    EXPECT_FALSE(find(result, FindingKind::NotReached));
    const auto beyond = find(result, FindingKind::RowsWithoutPose);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->first, 5);
    EXPECT_EQ(beyond->last, 6);
    const auto y = find(result, FindingKind::OutsideTravel);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->worstPose, 6);
    EXPECT_TRUE(checkSummary(result).startsWith(QStringLiteral("7 rows for 5 poses: ")));
}

// A row read with a NaN or an infinity is named once and takes part in no other check.
TEST_F(PoseCheckTest, NonFiniteRowsAreNamedAndLeftOut)
{
    std::vector<JointRow> rows = smooth(8);
    posesFrom(rows);
    rows[2].aDeg = std::numeric_limits<double>::quiet_NaN();
    rows[5].x = std::numeric_limits<double>::infinity();
    const PoseCheck result = check(rows);
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings[0].kind, FindingKind::NonFinite);
    EXPECT_EQ(result.findings[0].count, 2);
    EXPECT_EQ(result.findings[0].first, 2);
    EXPECT_EQ(result.findings[0].last, 5);
    EXPECT_EQ(
        checkSummary(result),
        QStringLiteral("8 poses: 2 rows holding a value that is not a number, first at pose 3"));
}

// Steps of 1 mm and 1 degree are typical; ten times that and more is a jump, a C swing across
// +-180 degrees included. Nine times the typical step is not.
TEST_F(PoseCheckTest, JumpsAreStepsFarAboveTheMedianStep)
{
    std::vector<JointRow> rows = smooth(40);
    for (std::size_t i = 10; i < rows.size(); ++i)
        rows[i].x += 50.0;
    for (std::size_t i = 20; i < rows.size(); ++i)
        rows[i].cDeg -= 360.0;
    for (std::size_t i = 30; i < rows.size(); ++i)
        rows[i].aDeg += 8.0; // A stays otherwise: its typical step is 0, the minimum swing rules
    posesFrom(rows);
    const PoseCheck result = check(rows);
    const auto linear = find(result, FindingKind::Jump, Measure::Linear);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->count, 1);
    EXPECT_EQ(linear->worstPose, 10);
    EXPECT_NEAR(linear->worst, 51.0, 1e-9);
    const auto c = find(result, FindingKind::Jump, Measure::C);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->worstPose, 20);
    EXPECT_NEAR(c->worst, 359.0, 1e-9);
    const auto a = find(result, FindingKind::Jump, Measure::A);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->worstPose, 30);

    settings.minimumRotaryJumpDeg = 10.0; // the 8 degree A step is no longer a jump
    for (std::size_t i = 30; i < rows.size(); ++i)
        rows[i].x += 8.0; // a step of 9 mm, nine times the typical 1 mm
    posesFrom(rows);
    const PoseCheck milder = check(rows);
    EXPECT_FALSE(find(milder, FindingKind::Jump, Measure::A));
    EXPECT_EQ(find(milder, FindingKind::Jump, Measure::Linear)->count, 1);
}

// Where the tool runs along C (A at 0 or 180 degrees) C is undefined: rows there are noted
// where C turns from one to the next, never where C stays put (a three-axis job) or turns only
// on the way into or out of the zone. A note, not a fault.
TEST_F(PoseCheckTest, TheZoneNearAZeroIsNotedWhereCTurnsWithinIt)
{
    // Rows 1, 2, 3, 5 and 6 lie within 1 degree of the vertical; row 4 just outside.
    const double aDeg[] = {30.0, 0.0, 0.5, 0.999, 1.001, -0.5, 0.2, 30.0};
    const struct
    {
        const char* name;
        std::vector<std::pair<int, double>> cDeg; // rows whose C differs from 45 degrees
        int count;                                // 0: no note
        int first, last, worstPose;
    } cases[] = {
        {"C stays put", {}, 0, 0, 0, 0},
        {"C drifts by rounding",
         {{2, 45.0 + 1e-12}, {3, 45.0 + 2e-12}, {6, 45.0 - 1e-12}},
         0,
         0,
         0,
         0},
        {"C turns on entering and leaving", {{0, 10.0}, {4, 60.0}, {7, 80.0}}, 0, 0, 0, 0},
        {"C turns within the zone", {{2, 50.0}}, 3, 1, 3, 1},
        {"C turns past the row outside", {{4, 60.0}, {6, 90.0}}, 2, 5, 6, 6},
        {"C turns in both stretches", {{3, 46.0}, {6, 44.0}}, 4, 2, 6, 6},
    };
    settings.minimumRotaryJumpDeg = 90.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<JointRow> rows(8, inside());
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].aDeg = aDeg[i];
        for (const auto& [row, cDeg] : c.cDeg)
            rows[std::size_t(row)].cDeg = cDeg;
        posesFrom(rows);
        const PoseCheck result = check(rows);
        const auto near = find(result, FindingKind::NearVertical);
        ASSERT_EQ(near.has_value(), c.count > 0);
        EXPECT_TRUE(result.runnable());
        EXPECT_EQ(checkSummary(result), QStringLiteral("8 poses: the machine can run every pose"));
        if (!near)
            continue;
        EXPECT_EQ(near->count, c.count);
        EXPECT_EQ(near->first, c.first);
        EXPECT_EQ(near->last, c.last);
        EXPECT_EQ(near->worstPose, c.worstPose);
        EXPECT_EQ(near->worst, aDeg[c.worstPose]);
    }
}

// A row that puts the tip or the axis off its pose by more than the tolerance is not reached;
// method 2 may lean the axis up to the machine's allowed deviation.
TEST_F(PoseCheckTest, PosesNotReachedByTheirRows)
{
    std::vector<JointRow> rows = smooth(6);
    posesFrom(rows);
    const gp_Dir leaned = gp_Dir(normals[4].XYZ() + gp_XYZ(0.18, 0.0, 0.0)); // about 10 degrees
    normals[4] = leaned;
    points[2].SetX(points[2].X() + 0.02);

    const PoseCheck strict = check(rows, SolverMethod::ResolvedMotionRate);
    const auto tip = find(strict, FindingKind::NotReached, Measure::Tip);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->worstPose, 2);
    EXPECT_NEAR(tip->worst, 0.02, 1e-9);
    const auto axis = find(strict, FindingKind::NotReached, Measure::ToolAxis);
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->worstPose, 4);
    EXPECT_GT(axis->worst, 5.0);
    EXPECT_LT(axis->worst, 15.0);

    const PoseCheck criteria = check(rows, SolverMethod::ResolvedMotionRateCriteria);
    EXPECT_TRUE(find(criteria, FindingKind::NotReached, Measure::Tip));
    EXPECT_FALSE(find(criteria, FindingKind::NotReached, Measure::ToolAxis));

    settings.tipToleranceMm = 0.03;
    EXPECT_FALSE(find(check(rows), FindingKind::NotReached, Measure::Tip));
}

// Rows of a program read in have no pose: they are checked for what the machine can run, a long
// move among short ones is no jump, and the texts give each row's line beside its pose.
TEST_F(PoseCheckTest, RowsOfAProgramAreNamedByTheirLines)
{
    std::vector<JointRow> rows = smooth(4);
    rows[1].x = at(machine.limits.upper, Joint::X) + 5.0;
    rows[2].x = at(machine.limits.upper, Joint::X) + 9.0;
    settings.findJumps = false;
    const PoseCheck result = check(rows);
    ASSERT_EQ(result.findings.size(), 1u) << checkSummary(result).toStdString();
    const PoseFinding& x = result.findings[0];
    EXPECT_EQ(x.kind, FindingKind::OutsideTravel);
    const std::vector<ProgramLine> lines{{3, -1}, {4, 40}, {4, 40}, {7, -1}};
    EXPECT_EQ(findingRange(x, lines),
              QStringLiteral("2 poses, 2 (line 4, N40) to 3 (line 4, N40)"));
    EXPECT_TRUE(findingWorst(x, lines).endsWith(QStringLiteral("at pose 3 (line 4, N40)")));
    EXPECT_TRUE(
        checkSummary(result, lines).startsWith(QStringLiteral("4 rows: X outside its limits")));
    EXPECT_EQ(findingRange(x), QStringLiteral("2 poses, 2 to 3"));

    rows = smooth(4);
    const PoseCheck good = check(rows);
    EXPECT_EQ(checkSummary(good, lines), QStringLiteral("4 rows: the machine can run every row"));
}
