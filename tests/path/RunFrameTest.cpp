// The iterative solvers' run: rows per point, cancel, iteration statistics, method dispatch.
#include "ComputeProgress.h"
#include "PathFixtures.h"

#include <gtest/gtest.h>

namespace {

// Cancels the run when it reaches a chosen point, as a user's click would.
struct CancelAt : ComputeProgress
{
    CancelAt(KorlanPath& path, int point) : path(path), point(point) {}
    void begin(int steps) override { begun = steps; }
    void advance(int step) override
    {
        if (step == point)
            path.slotCancel();
    }
    void end() override { ended = true; }

    KorlanPath& path;
    int point;
    int begun = -1;
    bool ended = false;
};

// A discretised path of one segment with d = 5: 17 poses, or 10 for method 2.
PlanePath& discretised(PlanePath& fixture, int method)
{
    fixture.path.method = method;
    fixture.path.discretisation = 5;
    fixture.path.firstPoint = gp_Pnt(0, 0, 50);
    fixture.path.lastPoint = gp_Pnt(30, 0, 50);
    fixture.setEdges({PlanePath::segment(0, 0, 30, 0)});
    fixture.path.discretise();
    return fixture;
}

} // namespace

TEST(RunFrame, CancelAtPointLeavesExactlyThePointsBefore)
{
    for (int method : {1, 2}) {
        for (int point : {0, 1, 6}) {
            PlanePath fixture;
            discretised(fixture, method);
            CancelAt cancel(fixture.path, point);
            fixture.path.progress = &cancel;
            EXPECT_FALSE(fixture.path.compute()) << method << " at " << point;
            ASSERT_TRUE(fixture.path.jointCoordinates.has_value());
            EXPECT_EQ(fixture.path.jointCoordinates->size(), std::size_t(point));
            EXPECT_EQ(cancel.begun, method == 1 ? 17 : 10);
            EXPECT_TRUE(cancel.ended);
        }
    }
}

TEST(RunFrame, OneIterationPerPointWhenTheLimitIsOne)
{
    for (int method : {1, 2}) {
        PlanePath fixture;
        discretised(fixture, method);
        fixture.path.maxIter = 1;
        ASSERT_TRUE(fixture.path.compute());
        EXPECT_EQ(fixture.path.jointCoordinates->size(), fixture.path.points.size());
        EXPECT_EQ(fixture.path.minNbIter, 1u) << method;
        EXPECT_EQ(fixture.path.maxNbIter, 1u) << method;
    }
}

TEST(RunFrame, RunsWithoutClearFoldTheirIterationCounts)
{
    PlanePath fixture;
    discretised(fixture, 1);
    fixture.path.maxIter = 1;
    ASSERT_TRUE(fixture.path.compute());
    fixture.path.maxIter = 10000;
    ASSERT_TRUE(fixture.path.compute());
    EXPECT_EQ(fixture.path.minNbIter, 1u);
    EXPECT_GT(fixture.path.maxNbIter, 1u);
    const unsigned long largest = fixture.path.maxNbIter;

    fixture.path.clear();
    EXPECT_EQ(fixture.path.minNbIter, KorlanPath::initialMinNbIter);
    EXPECT_EQ(fixture.path.maxNbIter, 0u);
    discretised(fixture, 1);
    ASSERT_TRUE(fixture.path.compute());
    EXPECT_LE(fixture.path.minNbIter, fixture.path.maxNbIter);
    EXPECT_EQ(fixture.path.maxNbIter, largest);
}

TEST(RunFrame, APoseTheZeroJointsReachTakesOneIteration)
{
    PlanePath fixture;
    fixture.path.method = 1;
    fixture.path.points = {gp_Pnt(0, 0, -fixture.path.toolLength)};
    fixture.path.normals = {gp_Dir(0, 0, 1)};
    fixture.path.orientations = {gp_Mat(1, 0, 0, 0, 1, 0, 0, 0, 1)};
    ASSERT_TRUE(fixture.path.compute());
    EXPECT_EQ(fixture.path.maxNbIter, 1u);
    const JointRow& row = fixture.path.jointCoordinates->front();
    for (double joint : {row.x, row.y, row.z, row.aDeg, row.cDeg})
        EXPECT_EQ(joint, 0.0);
}

TEST(RunFrame, EmptyPathGivesAnEmptyTable)
{
    for (int method : {0, 1, 2}) {
        PlanePath fixture;
        fixture.path.method = method;
        EXPECT_TRUE(fixture.path.compute()) << method;
        ASSERT_TRUE(fixture.path.jointCoordinates.has_value());
        EXPECT_TRUE(fixture.path.jointCoordinates->empty());
    }
}

TEST(RunFrame, UnknownMethodChangesNothing)
{
    PlanePath fixture;
    discretised(fixture, 0);
    ASSERT_TRUE(fixture.path.compute());
    const std::size_t rows = fixture.path.jointCoordinates->size();
    fixture.path.method = 3;
    EXPECT_FALSE(fixture.path.compute());
    EXPECT_EQ(fixture.path.jointCoordinates->size(), rows);
}
