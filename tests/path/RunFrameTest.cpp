// The iterative solvers' run: rows per point, cancel, iteration statistics, method dispatch
// and its refusal of poses sampled for another method.
#include "ComputeProgress.h"
#include "PathFixtures.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Cancels the run when it reaches a chosen point, as a user's click would.
struct CancelAt : ComputeProgress
{
    // Keeps a reference to the path, whose progress pointer is in turn set to this object, so both
    // must live until compute returns.
    CancelAt(KorlanPath& cancelled, int atPoint) : path(cancelled), point(atPoint) {}
    void begin(int steps) override { begun = steps; }
    // The step is the index, from 0, of the point about to be solved. A cancel at step 6 therefore
    // leaves rows 0 to 5, and one at step 0 leaves none.
    void advance(int step) override
    {
        if (step == point)
            path.slotCancel();
    }
    void end() override { ended = true; }

    KorlanPath& path;
    int point;
    // Stays -1 if begin is never called, which no real number of steps can equal.
    int begun = -1;
    bool ended = false;
};

// A discretised path of one segment with d = 5: 17 poses, or 10 for method 2.
PlanePath& discretised(PlanePath& fixture, SolverMethod method)
{
    // The method must be set before discretise, because the sampling depends on it and is recorded
    // as made for it.
    fixture.path.method = method;
    fixture.path.discretisation = 5;
    fixture.path.firstPoint = gp_Pnt(0, 0, 50);
    fixture.path.lastPoint = gp_Pnt(30, 0, 50);
    // setEdges clears the old edges first, so calling this again on the same fixture does not
    // double the segment.
    fixture.setEdges({PlanePath::segment(0, 0, 30, 0)});
    fixture.path.discretise();
    return fixture;
}

} // namespace

TEST(RunFrame, CancelAtPointLeavesExactlyThePointsBefore)
{
    for (SolverMethod method :
         {SolverMethod::ResolvedMotionRate, SolverMethod::ResolvedMotionRateCriteria}) {
        for (int point : {0, 1, 6}) {
            PlanePath fixture;
            discretised(fixture, method);
            CancelAt cancel(fixture.path, point);
            fixture.path.progress = &cancel;
            EXPECT_FALSE(fixture.path.compute()) << toInt(method) << " at " << point;
            // A cancelled run returns false but still leaves a table with the rows solved so far,
            // even when there are none. A run refused before it starts creates no table.
            ASSERT_TRUE(fixture.path.jointCoordinates.has_value());
            EXPECT_EQ(fixture.path.jointCoordinates->size(), std::size_t(point));
            // The steps announced are all the poses of the path, not the number reached before the
            // cancel.
            EXPECT_EQ(cancel.begun, method == SolverMethod::ResolvedMotionRate ? 17 : 10);
            EXPECT_TRUE(cancel.ended);
        }
    }
}

TEST(RunFrame, OneIterationPerPointWhenTheLimitIsOne)
{
    for (SolverMethod method :
         {SolverMethod::ResolvedMotionRate, SolverMethod::ResolvedMotionRateCriteria}) {
        PlanePath fixture;
        discretised(fixture, method);
        // Stopping at the iteration limit is not a failure: compute still returns true and every
        // pose gets its row.
        fixture.path.maxIter = 1;
        ASSERT_TRUE(fixture.path.compute());
        EXPECT_EQ(fixture.path.jointCoordinates->size(), fixture.path.points.size());
        EXPECT_EQ(fixture.path.minNbIter, 1u) << toInt(method);
        EXPECT_EQ(fixture.path.maxNbIter, 1u) << toInt(method);
    }
}

TEST(RunFrame, RunsWithoutClearFoldTheirIterationCounts)
{
    PlanePath fixture;
    discretised(fixture, SolverMethod::ResolvedMotionRate);
    fixture.path.maxIter = 1;
    ASSERT_TRUE(fixture.path.compute());
    // The second run solves the same poses with room to iterate. The least count of 1 stays from
    // the first run while the largest comes from this one, because compute does not reset the two
    // counters.
    fixture.path.maxIter = 10000;
    ASSERT_TRUE(fixture.path.compute());
    EXPECT_EQ(fixture.path.minNbIter, 1u);
    EXPECT_GT(fixture.path.maxNbIter, 1u);
    // The first run added only counts of 1, so this value comes from the second run alone. That is
    // why a single run after clear must arrive at the same number.
    const unsigned long largest = fixture.path.maxNbIter;

    fixture.path.clear();
    EXPECT_EQ(fixture.path.minNbIter, KorlanPath::initialMinNbIter);
    EXPECT_EQ(fixture.path.maxNbIter, 0u);
    // clear drops the poses as well as the counts, so the path has to be sampled again before it
    // can be computed.
    discretised(fixture, SolverMethod::ResolvedMotionRate);
    ASSERT_TRUE(fixture.path.compute());
    EXPECT_LE(fixture.path.minNbIter, fixture.path.maxNbIter);
    EXPECT_EQ(fixture.path.maxNbIter, largest);
}

TEST(RunFrame, APoseTheZeroJointsReachTakesOneIteration)
{
    PlanePath fixture;
    fixture.path.method = SolverMethod::ResolvedMotionRate;
    // The pose is written by hand without discretise, so the method it is meant for must be set
    // here too, or compute would refuse it.
    fixture.path.sampledFor = SolverMethod::ResolvedMotionRate;
    // With all joints at 0 the tool tip is one tool length below the origin and the tool is
    // unturned. The pose matches that start exactly, yet the check that finds no error still
    // counts as one iteration.
    fixture.path.points = {gp_Pnt(0, 0, -fixture.path.toolLength)};
    fixture.path.normals = {gp_Dir(0, 0, 1)};
    fixture.path.orientations = {gp_Mat(1, 0, 0, 0, 1, 0, 0, 0, 1)};
    ASSERT_TRUE(fixture.path.compute());
    EXPECT_EQ(fixture.path.maxNbIter, 1u);
    const JointRow& row = fixture.path.jointCoordinates->front();
    // Compared exactly, not within a tolerance: no correction, however small, may be added to the
    // joints.
    for (double joint : {row.x, row.y, row.z, row.aDeg, row.cDeg})
        EXPECT_EQ(joint, 0.0);
}

TEST(RunFrame, EmptyPathGivesAnEmptyTable)
{
    for (SolverMethod method : {SolverMethod::InverseKinematics, SolverMethod::ResolvedMotionRate,
                                SolverMethod::ResolvedMotionRateCriteria}) {
        PlanePath fixture;
        fixture.path.method = method;
        // Nothing was sampled, so no method is recorded for the poses, but with no poses there is
        // nothing to refuse. The run succeeds with a table that exists and is empty.
        EXPECT_TRUE(fixture.path.compute()) << toInt(method);
        ASSERT_TRUE(fixture.path.jointCoordinates.has_value());
        EXPECT_TRUE(fixture.path.jointCoordinates->empty());
    }
}

// Each method reads what its own sampling makes (method 1 the orientations, method 2 the
// descent): poses sampled for another method are refused with a reason, and the last run's
// results stay as they were until the path is sampled again.
TEST(RunFrame, PosesSampledForAnotherMethodAreRefused)
{
    using enum SolverMethod;
    const SolverMethod methods[] = {InverseKinematics, ResolvedMotionRate,
                                    ResolvedMotionRateCriteria};
    for (SolverMethod sampled : methods) {
        for (SolverMethod asked : methods) {
            if (asked == sampled)
                continue;
            const std::string pair =
                std::to_string(toInt(sampled)) + " -> " + std::to_string(toInt(asked));
            PlanePath fixture;
            fixture.path.maxIter = 50;
            discretised(fixture, sampled);
            ASSERT_TRUE(fixture.path.compute()) << pair;
            // A copy, since the rows are compared with the path's own table after the refused run.
            const std::vector<JointRow> rows = *fixture.path.jointCoordinates;
            const unsigned long least = fixture.path.minNbIter, most = fixture.path.maxNbIter;

            // Only the method asked for changes; the poses stay recorded as sampled for the other
            // one, and that mismatch is what compute refuses.
            fixture.path.method = asked;
            EXPECT_FALSE(fixture.path.compute()) << pair;
            EXPECT_NE(fixture.path.refusal.find("discretise the path again"), std::string::npos)
                << pair << ": " << fixture.path.refusal;
            ASSERT_EQ(fixture.path.jointCoordinates->size(), rows.size()) << pair;
            for (std::size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ((*fixture.path.jointCoordinates)[i].x, rows[i].x) << pair << " row " << i;
            EXPECT_EQ(fixture.path.minNbIter, least) << pair;
            EXPECT_EQ(fixture.path.maxNbIter, most) << pair;

            // Clearing must come before sampling: discretise appends to the poses already there,
            // as the end of this test shows. The successful run then also empties the earlier
            // refusal text.
            fixture.path.clearResults();
            fixture.path.discretise();
            EXPECT_TRUE(fixture.path.compute()) << pair;
            EXPECT_TRUE(fixture.path.refusal.empty()) << pair;
            EXPECT_EQ(fixture.path.jointCoordinates->size(), fixture.path.points.size()) << pair;
        }
    }

    // Sampling again without clearing appends poses that fit neither method's tables.
    PlanePath fixture;
    discretised(fixture, ResolvedMotionRateCriteria);
    // Poses for method 2 are already in place when method 1 samples. The mixed list belongs to
    // neither, so sampledFor becomes empty and the refusal says "no method".
    fixture.path.method = ResolvedMotionRate;
    fixture.path.discretise();
    EXPECT_FALSE(fixture.path.sampledFor.has_value());
    EXPECT_FALSE(fixture.path.compute());
    EXPECT_EQ(fixture.path.refusal,
              "The poses were sampled by no method, not for \"Resolve motion "
              "rate\": discretise the path again");
    // No run succeeded on this fixture before the refusal, so there is no earlier table to keep,
    // unlike in the pairs above.
    EXPECT_FALSE(fixture.path.jointCoordinates.has_value());
}
