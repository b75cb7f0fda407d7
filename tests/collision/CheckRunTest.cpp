// How a check runs: the same findings on one thread and on many, progress and cancel from the
// calling thread, rows it cannot check, settings it refuses, and the summary line.
#include "CollisionFixtures.h"
#include "CollisionSummary.h"

#include "ComputeProgress.h"
#include "MachineSizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace collisiontest;
using collision::BodyPair;

namespace {

// A floor with a wall from y = 30 rising to 200, and rows running the tool towards the wall
// until the spindle nose meets it, then back: contacts in the middle, near misses either side.
const TopoDS_Shape& wallPart()
{
    // Built on the first call and shared by the tests after it. The wall starts at z = 0 like the
    // floor, so the two boxes overlap up to z = 10 and fuse into one solid.
    static const TopoDS_Shape part =
        fused(box(-60, -60, 0, 60, 60, 10), box(-60, 30, 0, 60, 50, 200));
    return part;
}

// The tip slides along the floor's top, z = 10, while a half sine wave carries it towards the wall
// and back. With `count` 41, row 20 has s = 0.5 and stands at x = 0, y = -5.5; both ends are at y
// = -25.5. `count` must be at least 2, since s divides by count - 1.
std::vector<JointRow> towardsTheWallAndBack(int count)
{
    std::vector<gp_Pnt> points;
    for (int i = 0; i < count; ++i) {
        const double s = double(i) / (count - 1);
        points.emplace_back(-40.0 + 80.0 * s, -25.5 + 20.0 * std::sin(M_PI * s), 10.0);
    }
    return rowsThrough(points, std::vector<gp_Dir>(points.size(), gp_Dir(0, 0, 1)));
}

// Notes the calls a check makes on its progress so that a test can compare them afterwards.
// `caller` is taken when the object is built, so build it on the thread that will call the check.
struct RecordedProgress : ComputeProgress
{
    void begin(int steps) override { begun.push_back(steps); }
    void advance(int step) override
    {
        // Checked at the call itself, because the recorded steps don't tell which thread they came
        // from.
        EXPECT_EQ(std::this_thread::get_id(), caller);
        advanced.push_back(step);
    }
    // Counted rather than flagged, so that a second call shows up too.
    void end() override { ++ended; }
    std::thread::id caller = std::this_thread::get_id();
    std::vector<int> begun;
    std::vector<int> advanced;
    int ended = 0;
};

} // namespace

TEST(CheckRun, ManyThreadsFindWhatOneFinds)
{
    const collision::Scene& scene = sceneFor("wall", wallPart());
    const std::vector<JointRow> rows = towardsTheWallAndBack(3000);
    collision::CheckSettings one;
    one.threads = 1;
    collision::CheckSettings many;
    many.threads = 8;
    const collision::CheckResult a = collision::check(scene, rows, one);
    const collision::CheckResult b = collision::check(scene, rows, many);
    // Without a contact to compare, the loop below would pass having shown nothing.
    ASSERT_FALSE(a.contacts.empty());
    // Stops the test here on a mismatch, as the loop indexes both lists by the same i.
    ASSERT_EQ(a.contacts.size(), b.contacts.size());
    for (std::size_t i = 0; i < a.contacts.size(); ++i) {
        EXPECT_EQ(a.contacts[i].row, b.contacts[i].row);
        EXPECT_EQ(a.contacts[i].pair, b.contacts[i].pair);
        EXPECT_EQ(a.contacts[i].onTheWay, b.contacts[i].onTheWay);
    }
    ASSERT_EQ(a.clearance.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Compared bit for bit, without a tolerance: how the rows are shared out among threads
        // must not change even the last digit of a distance.
        EXPECT_EQ(a.clearance[i].distance, b.clearance[i].distance) << i;
        EXPECT_EQ(a.clearance[i].pair, b.clearance[i].pair) << i;
    }
    EXPECT_EQ(a.summary, b.summary);
    // The path goes up to the wall once, so its touching rows form a single run; a second stretch
    // would mean a gap in that run or another pair touching.
    EXPECT_EQ(a.stretches.size(), 1u);
}

TEST(CheckRun, ProgressAndCancelGoThroughTheCallingThread)
{
    const collision::Scene& scene = sceneFor("wall", wallPart());
    const std::vector<JointRow> rows = towardsTheWallAndBack(20000);
    RecordedProgress progress;
    int asked = 0;
    const collision::CheckResult cancelled =
        collision::check(scene, rows, collision::CheckSettings(), &progress, [&] {
            // The answer true lets the check go on and false stops it: the first two calls give
            // true, the third gives false.
            EXPECT_EQ(std::this_thread::get_id(), progress.caller);
            return ++asked < 3;
        });
    EXPECT_TRUE(cancelled.cancelled);
    // Exactly 3 also shows that the check doesn't ask again once it has been told to stop.
    EXPECT_EQ(asked, 3);
    // A cancelled check hands back no partial findings, so its empty lists must not be read as a
    // path free of contacts; `cancelled` tells the two apart.
    EXPECT_TRUE(cancelled.contacts.empty());
    EXPECT_TRUE(cancelled.clearance.empty());
    EXPECT_EQ(cancelled.summary, "collision check cancelled");
    // The braces make a list of one element, 20000, so this asks for a single begin with the
    // number of rows as its steps.
    EXPECT_EQ(progress.begun, std::vector<int>{20000});
    // The end is reported after a cancel as well, so a display opened by begin gets closed.
    EXPECT_EQ(progress.ended, 1);
    for (int step : progress.advanced)
        EXPECT_LE(step, 20000);
}

TEST(CheckRun, ARowThatIsNoPoseIsLeftOutWithTheMovesThroughIt)
{
    const collision::Scene& scene = sceneFor("fin", box(-60, -2, 0, 60, 2, 60));
    // Puts the tip at z = 30, halfway up the fin, while y = 30 and y = -30 keep the tool well
    // clear of its 4 mm thickness.
    const double z = 30.0 + machinesizes::defaultToolLength;
    // Each move to and from the middle row would cross the fin.
    const std::vector<JointRow> rows{
        {0, 30, z, 0, 0}, {0, std::nan(""), z, 0, 0}, {0, -30, z, 0, 0}};
    // A straight move from the first row to the last would also cross the fin, so the empty
    // contacts show that the check doesn't bridge the gap left by the middle row.
    const collision::CheckResult result = collision::check(scene, rows);
    EXPECT_TRUE(result.contacts.empty());
    EXPECT_EQ(result.uncheckedRows, 1u);
    // The row keeps its place in `clearance`, so indices there still match the rows. Its distance
    // is NaN, which isn't equal even to itself and so needs isnan.
    EXPECT_TRUE(std::isnan(result.clearance[1].distance));
    EXPECT_NE(result.summary.find("1 pose not checked (a joint is not a number)"),
              std::string::npos)
        << result.summary;
}

TEST(CheckRun, SettingsNoCheckCanUseAreRefused)
{
    const collision::Scene& scene = sceneFor("wall", wallPart());
    const std::vector<JointRow> rows = towardsTheWallAndBack(10);
    // Each call starts from default settings and changes one field, so the refusal can come from
    // that field alone. The empty clearance shows that no row was measured before the settings
    // were turned down.
    const auto refusal = [&](auto change) {
        collision::CheckSettings settings;
        change(settings);
        const collision::CheckResult result = collision::check(scene, rows, settings);
        EXPECT_TRUE(result.clearance.empty());
        return result.summary;
    };
    EXPECT_EQ(
        refusal([](auto& s) { s.gougeDepth = -1.0; }),
        "collision check not run: The gouge depth must be a number of millimetres, 0 or more");
    // NaN needs its own case: it compares false with everything, so a plain test for a value below
    // 0 would let it through.
    EXPECT_EQ(refusal([](auto& s) { s.nearMiss = std::nan(""); }),
              "collision check not run: The near-miss distance must be a number of millimetres, 0 "
              "or more");
    // 1.0 is a valid distance by itself; it is refused because it lies below the default near-miss
    // distance, which stays unchanged here.
    EXPECT_EQ(
        refusal([](auto& s) { s.clearanceRange = 1.0; }),
        "collision check not run: The clearance range must be a number of millimetres, at least "
        "the near-miss distance");
    // Zero is refused here, although the gouge depth and the near-miss distance accept it.
    EXPECT_EQ(
        refusal([](auto& s) { s.motionTolerance = 0.0; }),
        "collision check not run: The motion tolerance must be a number of millimetres above 0");
}

TEST(CheckRun, TheSummaryNamesEachPairItsPosesAndTheNearestApproach)
{
    const collision::Scene& scene = sceneFor("wall", wallPart());
    const std::vector<JointRow> rows = towardsTheWallAndBack(41);
    const collision::CheckResult result = collision::check(scene, rows);
    ASSERT_FALSE(result.stretches.empty());
    const collision::Stretch& s = result.stretches.front();
    // `last` is itself a touching row, hence the + 1: rows 5 to 7 are 3 poses.
    const std::size_t touching = s.last - s.first + 1;
    // The text before the first semicolon describes the first stretch's pair. Poses are numbered
    // from 1 in the summary and rows from 0, so row 5 reads as pose 6.
    EXPECT_EQ(result.summary.substr(0, result.summary.find(';')),
              "head touches the part at " + std::to_string(touching) + " poses, first at pose "
                  + std::to_string(s.first + 1));
    EXPECT_NE(result.summary.find("; nearest approach "), std::string::npos) << result.summary;
    EXPECT_NE(result.summary.find("(head and part)"), std::string::npos) << result.summary;
    // The bodies to draw in a warning colour at a touching row.
    EXPECT_EQ(collision::bodiesTouching(scene, result, s.first),
              1u << unsigned(Body::Head) | 1u << unsigned(Body::Part));
    // Row 0 is the start of the path, 20 mm further from the wall than its middle.
    EXPECT_EQ(collision::bodiesTouching(scene, result, 0), 0u);

    // Far from everything, nothing is touched and nothing is near.
    const collision::CheckResult clear =
        collision::check(scene, std::vector<JointRow>{{0, 0, machinesizes::zMax, 0, 0}});
    EXPECT_EQ(clear.summary, "no collision; nothing nearer than 20 mm to the head or the tool");
}

TEST(CheckRun, DistancesAreShownToTwoDecimalsBelowTenMillimetres)
{
    // The cases cover both sides of 10 mm: 9.525 keeps two decimals and 12.44 one. Trailing zeros
    // go, so 0.8 isn't "0.80" and 20.0 is "20", and 0.004 rounds to a plain "0".
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0.8, "0.8"},    {9.525, "9.53"}, {0.0, "0"},
                 {12.44, "12.4"}, {20.0, "20"},    {0.004, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(collision::millimetres(c.value), c.text) << c.value;
}
