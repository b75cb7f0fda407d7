// Runs with extreme settings are refused before they start or computed, never thrown at the
// caller nor left with joints that are no numbers; a kernel failure inside a run names the
// pose; a cancel is seen within a tenth of a second even inside one point's iterations.
#include "ComputeProgress.h"
#include "PathFixtures.h"
#include "RunFrame.h"
#include "SamplePaths.h"

#include <StdFail_NotDone.hxx>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

// One segment on the plane, discretised for the method with d = 5.
void discretise(PlanePath& fixture, SolverMethod method)
{
    fixture.path.method = method;
    fixture.path.discretisation = 5;
    fixture.path.firstPoint = gp_Pnt(0, 0, 50);
    fixture.path.lastPoint = gp_Pnt(30, 0, 50);
    // A tilted start: A and C move, so every column of the Jacobian counts.
    fixture.path.firstNormal = gp_Dir(1, 1, 1);
    fixture.setEdges({PlanePath::segment(0, 0, 30, 0)});
    fixture.path.discretise();
}

void setToolLength(PlanePath& fixture, double length)
{
    fixture.machine.tool->length = length;
    fixture.path.toolLength = length;
}

bool allFinite(const KorlanPath& path)
{
    for (const JointRow& row : *path.jointCoordinates)
        for (double joint : {row.x, row.y, row.z, row.aDeg, row.cDeg})
            if (!std::isfinite(joint))
                return false;
    return true;
}

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Cancels the run once it has gone on for `after` seconds, from the progress's own calls as
// the dialog's Cancel would; records the longest wait between two calls.
struct CancelLater : ComputeProgress
{
    CancelLater(KorlanPath& cancelled, double afterS) : path(cancelled), after(afterS) {}
    void begin(int) override { started = last = Clock::now(); }
    void advance(int) override { tick(); }
    void serve() override { tick(); }
    void end() override {}
    void tick()
    {
        const Clock::time_point now = Clock::now();
        longestWait = std::max(longestWait, secondsBetween(last, now));
        last = now;
        if (path.running && secondsBetween(started, now) >= after) {
            path.slotCancel();
            cancelledAt = now;
        }
    }

    KorlanPath& path;
    double after;
    Clock::time_point started, last, cancelledAt;
    double longestWait = 0.0;
};

} // namespace

TEST(RunGuard, ExtremeSettingsAreRefusedWithTheirRangeOrComputed)
{
    using enum SolverMethod;
    const struct
    {
        const char* name;
        SolverMethod method;
        std::function<void(PlanePath&)> set;
        const char* refusal; // empty: the run computes finite rows
    } cases[] = {
        // Measured: an uncaught StdFail_NotDone from the pseudo-inverse.
        {"tool length 1e155", ResolvedMotionRate, [](PlanePath& f) { setToolLength(f, 1e155); },
         "The tool length must be from 1 to 500 mm, not 1e+155"},
        // Measured: "computed" with all joints near 0.
        {"tool length 1e20", ResolvedMotionRate, [](PlanePath& f) { setToolLength(f, 1e20); },
         "The tool length must be from 1 to 500 mm"},
        {"tool length 1e20, method 0", InverseKinematics,
         [](PlanePath& f) { setToolLength(f, 1e20); }, "The tool length must be from 1 to 500 mm"},
        // Measured: an uncaught StdFail_NotDone.
        {"WF tool orientation 1e8 %", ResolvedMotionRateCriteria,
         [](PlanePath& f) { f.machine.orientationFactor = 1e6; },
         "The WF tool orientation must be from 0 to 100 %, not 1e+08"},
        {"X min = X max = 1.7e308", ResolvedMotionRateCriteria,
         [](PlanePath& f) { f.machine.Xmin = f.machine.Xmax = 1.7e308; },
         "The limit of X, Y and Z must be from -10000 to 10000 mm, not 1.7e+308"},
        {"maximum deviation -1", ResolvedMotionRateCriteria,
         [](PlanePath& f) { f.machine.maxDeviation = -1; },
         "The maximum angular deviation must be from 0 to 180 deg"},
        // The longest tool in range is carried; so are the widest limits and full weights.
        {"tool length 500", ResolvedMotionRate, [](PlanePath& f) { setToolLength(f, 500); }, ""},
        {"tool length 500, method 2", ResolvedMotionRateCriteria,
         [](PlanePath& f) { setToolLength(f, 500); }, ""},
        {"WF 100 %, limits at the ends of their ranges", ResolvedMotionRateCriteria,
         [](PlanePath& f) {
             f.machine.orientationFactor = 1.0;
             f.machine.Cmin = -100000;
             f.machine.Cmax = 100000;
             f.machine.Xmin = -10000;
             f.machine.Xmax = 10000;
         },
         ""},
        // A point far off the machine: no tool length reaches it.
        {"a pose 1e6 mm away", InverseKinematics, [](PlanePath& f) { f.path.points[3].SetX(1e6); },
         "Pose 4 needs X = "},
    };
    for (const auto& c : cases) {
        PlanePath fixture;
        discretise(fixture, c.method);
        c.set(fixture);
        fixture.path.maxIter = 200;
        const bool computed = fixture.path.compute();
        if (*c.refusal) {
            EXPECT_FALSE(computed) << c.name;
            EXPECT_NE(fixture.path.refusal.find(c.refusal), std::string::npos)
                << c.name << ": " << fixture.path.refusal;
        } else {
            ASSERT_TRUE(computed) << c.name << ": " << fixture.path.refusal;
            EXPECT_TRUE(allFinite(fixture.path)) << c.name;
        }
    }
}

TEST(RunGuard, KernelFailureInsideARunNamesThePoseAndLeavesNoTable)
{
    // A failure the kernel throws while a point is solved (here at the third point).
    PlanePath thrown;
    discretise(thrown, SolverMethod::ResolvedMotionRate);
    EXPECT_FALSE(runIterativeFrame(thrown.path, [](int i, math_Vector&, RunPoll&) {
        if (i == 2)
            throw StdFail_NotDone("math_SVD");
        return 1UL;
    }));
    EXPECT_FALSE(thrown.path.jointCoordinates.has_value());
    EXPECT_EQ(thrown.path.refusal,
              "The computation stopped at pose 3 of 17: the geometry kernel failed (math_SVD)");

    // The solvers' own entry points skip the checks before a run: with a tool of 1e155 mm
    // on a sample face the joints overflow, and the run stops at the pose where they do.
    FacePath cap(samplePartFaces("cylinder-cap.brep")[0]);
    cap.machine.tool->length = 1e155;
    cap.path.toolLength = 1e155;
    for (TopExp_Explorer edges(BRepTools::OuterWire(cap.path.face), TopAbs_EDGE); edges.More();
         edges.Next())
        cap.path.edges.Append(edges.Current());
    cap.path.discretise();
    EXPECT_FALSE(cap.path.computeResolvedMotionRate());
    EXPECT_FALSE(cap.path.jointCoordinates.has_value());
    EXPECT_EQ(cap.path.refusal.rfind("The computation stopped at pose ", 0), 0u)
        << cap.path.refusal;
    EXPECT_FALSE(cap.path.compute()) << "compute() refuses it before it starts";
    EXPECT_EQ(cap.path.refusal, "The tool length must be from 1 to 500 mm, not 1e+155");
}

TEST(RunGuard, CancelInsideALongPointIsSeenWithinATenthOfASecond)
{
    for (SolverMethod method :
         {SolverMethod::ResolvedMotionRate, SolverMethod::ResolvedMotionRateCriteria}) {
        PlanePath fixture;
        discretise(fixture, method);
        // Precision 0: the first point iterates until the limit, hours away.
        fixture.path.precision = 0.0;
        fixture.path.maxIter = 4000000000UL;
        CancelLater cancel(fixture.path, 0.3);
        fixture.path.progress = &cancel;
        EXPECT_FALSE(fixture.path.compute());
        const Clock::time_point returned = Clock::now();
        EXPECT_TRUE(fixture.path.refusal.empty()) << fixture.path.refusal;
        ASSERT_TRUE(fixture.path.jointCoordinates.has_value());
        EXPECT_EQ(fixture.path.jointCoordinates->size(), 0u) << "the point cancelled has no row";
        EXPECT_LT(cancel.longestWait, 0.1) << "method " << toInt(method);
        EXPECT_LT(secondsBetween(cancel.cancelledAt, returned), 0.1) << "method " << toInt(method);
    }
}
