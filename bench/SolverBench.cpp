// How long the user waits: kinematics per pose, one iteration of each iterative solver next
// to the bare pseudo-inverse it rests on, whole default runs, and sampling a curved face.
#include "CriteriaSolver.h"
#include "KorlanMachine.h"
#include "KorlanPath.h"
#include "ResolvedRateJacobian.h"
#include "ResolvedRateSolver.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <math_SVD.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Times the solvers from the smallest step up: a closed-form pose, a bare pseudo-inverse, one
// solver iteration, then whole runs and the sampling of a face read from a part file. Machine
// gives each benchmark its own machine with the placements reset, and SamplePath extends it with a
// path that holds a face and its outer edges. The small benchmarks work on fixed inputs, while the
// runs on a face must sample the path before computing it. For whole runs, iterationsPerPose
// replays the samples after the timing to count the iterations.
struct Machine
{
    Machine() { machine.resetPlacements(); }
    KorlanMachine machine;
};

// The fixed joint values that the pseudo-inverse and single-iteration benchmarks start from, so
// that their figures are taken at the same pose.
math_Vector somePose()
{
    return solverVector({.x = -12.0, .y = 30.0, .z = 240.0, .aDeg = 20.0, .cDeg = 35.0});
}

// A path on the sample face of the given surface type, with the default settings.
struct SamplePath : Machine
{
    SamplePath(const char* part, GeomAbs_SurfaceType type)
    {
        TopoDS_Shape shape;
        BRep_Builder builder;
        // MIRELO_DATA_DIR has to be a string literal, since it is joined to "/parts/" at compile
        // time.
        BRepTools::Read(shape, (std::string(MIRELO_DATA_DIR "/parts/") + part).c_str(), builder);
        // The null test on path.face ends the search at the first face of the wanted type; later
        // faces of that type are ignored.
        for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More() && path.face.IsNull();
             faces.Next())
            if (BRepAdaptor_Surface(TopoDS::Face(faces.Current())).GetType() == type)
                path.face = TopoDS::Face(faces.Current());
        for (TopExp_Explorer edges(BRepTools::OuterWire(path.face), TopAbs_EDGE); edges.More();
             edges.Next())
            path.edges.Append(edges.Current());
        // The path points at the machine inside this same object, so a copied SamplePath would
        // still refer to the machine of the original. The base class is built first, so the
        // placements are already reset when the next two lines read the offset and the tool
        // length.
        path.machine = &machine;
        path.pivotOffset = machine.pivotOffset;
        path.toolLength = machine.tool->length;
    }
    KorlanPath path;
};

void BM_InverseKinematicsPerPose(benchmark::State& state)
{
    Machine m;
    const gp_Pnt P(20, -30, 40);
    const gp_Dir N(0.3, -0.2, 0.9);
    double X, Y, Z, A, C;
    for (auto _ : state) {
        m.machine.inverseKinematics(P, N, X, Y, Z, A, C);
        benchmark::DoNotOptimize(Z);
    }
}
BENCHMARK(BM_InverseKinematicsPerPose);

void BM_PseudoInverse6x5(benchmark::State& state)
{
    Machine m;
    // Matrix indices start at 1. The pseudo-inverse of a 6x5 matrix is 5x6, hence the swapped
    // bounds.
    math_Matrix J(1, 6, 1, 5, 0.0), Jpinv(1, 5, 1, 6, 0.0);
    resolvedRateJacobian(somePose(), m.machine.pivotOffset, m.machine.tool->length, J);
    for (auto _ : state) {
        // The decomposition is made in the constructor, so it has to stay inside the loop to be
        // timed; the Jacobian is filled once before it and is not part of the figure.
        math_SVD svd(J);
        svd.PseudoInverse(Jpinv, 1e-12);
        benchmark::DoNotOptimize(Jpinv(1, 1));
    }
}
BENCHMARK(BM_PseudoInverse6x5);

void BM_ResolvedRateIteration(benchmark::State& state)
{
    Machine m;
    ResolvedRateSolver solver(m.machine, m.machine.pivotOffset, m.machine.tool->length);
    gp_Mat target;
    // The target orientation is worked out once, outside the loop, so only the iteration itself is
    // timed.
    m.machine.orientationMatrix(gp_Dir(0.3, -0.2, 0.9), target, 0.0);
    math_Vector q = somePose();
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.iterate(q, gp_Pnt(20, -30, 40), target));
}
BENCHMARK(BM_ResolvedRateIteration);

void BM_PseudoInverse3x5(benchmark::State& state)
{
    Machine m;
    math_Matrix J(1, 6, 1, 5, 0.0), J3(1, 3, 1, 5, 0.0), J3pinv(1, 5, 1, 3, 0.0);
    resolvedRateJacobian(somePose(), m.machine.pivotOffset, m.machine.tool->length, J);
    // Copies the lower half of the 6x5 Jacobian: row 1 of J3 is row 4 of J, and row 3 is row 6.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c)
            J3(r, c) = J(r + 3, c);
    for (auto _ : state) {
        math_SVD svd(J3);
        svd.PseudoInverse(J3pinv, 1e-6);
        benchmark::DoNotOptimize(J3pinv(1, 1));
    }
}
BENCHMARK(BM_PseudoInverse3x5);

void BM_CriteriaIteration(benchmark::State& state)
{
    Machine m;
    // The 0.77 stands in the argument where iterationsPerPose passes the machine's
    // orientationWeight.
    CriteriaSolver solver(m.machine, m.machine.pivotOffset, m.machine.tool->length,
                          middleOfRangesTarget(m.machine), 0.77);
    math_Vector q = somePose();
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.iterate(q, gp_Pnt(20, -30, 40), gp_Dir(0.3, -0.2, 0.9)));
}
BENCHMARK(BM_CriteriaIteration);

void BM_ResolvedRateExactIteration(benchmark::State& state)
{
    Machine m;
    // The last argument turns on the exact angle steps, the same switch that path.exactAngleSteps
    // sets for a whole run.
    ResolvedRateSolver solver(m.machine, m.machine.pivotOffset, m.machine.tool->length, true);
    gp_Mat target;
    m.machine.orientationMatrix(gp_Dir(0.3, -0.2, 0.9), target, 0.0);
    math_Vector q = somePose();
    // Once converged it keeps iterating on the pose: every iteration costs the same.
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.iterate(q, gp_Pnt(20, -30, 40), target));
}
BENCHMARK(BM_ResolvedRateExactIteration);

void BM_CriteriaExactIteration(benchmark::State& state)
{
    Machine m;
    CriteriaSolver solver(m.machine, m.machine.pivotOffset, m.machine.tool->length,
                          middleOfRangesTarget(m.machine), 0.77, true);
    math_Vector q = somePose();
    for (auto _ : state)
        benchmark::DoNotOptimize(solver.iterate(q, gp_Pnt(20, -30, 40), gp_Dir(0.3, -0.2, 0.9)));
}
BENCHMARK(BM_CriteriaExactIteration);

// The iterations a run of the path spent on each pose, replaying it with the solver it used.
double iterationsPerPose(KorlanPath& path)
{
    // One q serves the whole replay, so whatever a solve leaves in it is the start of the next
    // pose. The points must therefore be taken in path order.
    math_Vector q = solverVector();
    double total = 0;
    if (path.method == SolverMethod::ResolvedMotionRate) {
        // The solver is built from the path's own offset, tool length and angle step setting, so
        // that the replay matches the run. This method aims at a full orientation matrix per
        // point, the other one only at a normal.
        ResolvedRateSolver solver(*path.machine, path.pivotOffset, path.toolLength,
                                  path.exactAngleSteps);
        for (std::size_t i = 0; i < path.points.size(); ++i)
            total +=
                solver.solve(q, path.points[i], path.orientations[i], path.precision, path.maxIter);
    } else {
        CriteriaSolver solver(*path.machine, path.pivotOffset, path.toolLength,
                              middleOfRangesTarget(*path.machine), path.machine->orientationWeight,
                              path.exactAngleSteps);
        for (std::size_t i = 0; i < path.points.size(); ++i)
            total += solver.solve(q, path.points[i], path.normals[i], path.precision, path.maxIter);
    }
    // A mean over the poses: three poses taking 4, 2 and 3 iterations give 3. The path needs at
    // least one point, as an empty one would divide zero by zero.
    return total / double(path.points.size());
}

// A whole default run over the outer wire of the sample face, angle steps added as they come or
// exact.
void wholeRun(benchmark::State& state, const char* part, GeomAbs_SurfaceType type,
              SolverMethod method, bool exact)
{
    SamplePath sample(part, type);
    sample.path.method = method;
    sample.path.exactAngleSteps = exact;
    double poses = 0;
    for (auto _ : state) {
        // Clearing, gathering the edges and sampling are kept out of the time, so the figure is
        // that of compute() alone. Each iteration starts from a freshly sampled path rather than
        // from the results of the previous one.
        state.PauseTiming();
        sample.path.clear();
        // The edges are gathered again after clear(), from the face, which has to outlast that
        // call.
        for (TopExp_Explorer edges(BRepTools::OuterWire(sample.path.face), TopAbs_EDGE);
             edges.More(); edges.Next())
            sample.path.edges.Append(edges.Current());
        sample.path.discretise();
        state.ResumeTiming();
        sample.path.compute();
        poses += sample.path.points.size();
    }
    state.counters["poses"] = double(sample.path.points.size());
    // A rate divides the poses by the measured time, and the inversion turns that into time per
    // pose: 2000 poses in 2 s are shown as 1 ms.
    state.counters["time per pose"] =
        benchmark::Counter(poses, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["max iterations per pose"] = double(sample.path.maxNbIter);
    // Runs after the timed loop, so the replay adds nothing to the measured time. It uses the
    // samples left by the last iteration.
    state.counters["iterations per pose"] = iterationsPerPose(sample.path);
}

BENCHMARK_CAPTURE(wholeRun, capMethod1AsWritten, "cylinder-cap.brep", GeomAbs_Cylinder,
                  SolverMethod::ResolvedMotionRate, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeRun, capMethod1Exact, "cylinder-cap.brep", GeomAbs_Cylinder,
                  SolverMethod::ResolvedMotionRate, true)
    ->Unit(benchmark::kMillisecond);
// A single iteration is fixed here, in place of letting the library repeat the run until it has
// gathered enough time.
BENCHMARK_CAPTURE(wholeRun, capMethod2AsWritten, "cylinder-cap.brep", GeomAbs_Cylinder,
                  SolverMethod::ResolvedMotionRateCriteria, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(wholeRun, capMethod2Exact, "cylinder-cap.brep", GeomAbs_Cylinder,
                  SolverMethod::ResolvedMotionRateCriteria, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeRun, plateMethod1AsWritten, "plate.brep", GeomAbs_Plane,
                  SolverMethod::ResolvedMotionRate, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeRun, plateMethod1Exact, "plate.brep", GeomAbs_Plane,
                  SolverMethod::ResolvedMotionRate, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeRun, plateMethod2AsWritten, "plate.brep", GeomAbs_Plane,
                  SolverMethod::ResolvedMotionRateCriteria, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(wholeRun, plateMethod2Exact, "plate.brep", GeomAbs_Plane,
                  SolverMethod::ResolvedMotionRateCriteria, true)
    ->Unit(benchmark::kMillisecond);

// Method 0 over the sample cap's curved face, finely sampled, with C as it solves or turned
// the short way: the closed form is the cheapest compute, so the option weighs most on it.
void inverseKinematicsRun(benchmark::State& state, bool continuousRotary)
{
    SamplePath sample("cylinder-cap.brep", GeomAbs_Cylinder);
    sample.path.method = SolverMethod::InverseKinematics;
    sample.path.discretisation = 20000;
    sample.path.continuousRotary = continuousRotary;
    // Sampled once before the loop: each iteration computes the same points again, with no
    // clearing in between, so the sampling is not in the figure.
    sample.path.discretise();
    for (auto _ : state)
        benchmark::DoNotOptimize(sample.path.compute());
    state.counters["poses"] = double(sample.path.points.size());
}
BENCHMARK_CAPTURE(inverseKinematicsRun, capAsSolved, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(inverseKinematicsRun, capContinuousRotary, true)->Unit(benchmark::kMillisecond);

// The sampling of the cap's curved face, with the axis turned upwards or taken out of the
// material: the option adds one test of the face's orientation per sampling.
void discretisationPerSample(benchmark::State& state, bool outwardNormals)
{
    SamplePath sample("cylinder-cap.brep", GeomAbs_Cylinder);
    sample.path.method = SolverMethod::ResolvedMotionRate;
    sample.path.outwardNormals = outwardNormals;
    double samples = 0;
    for (auto _ : state) {
        // Only the results are cleared, so the edges gathered by SamplePath are used again and
        // need no second pass over the wire. Unlike in wholeRun, the clearing and the sampling are
        // both timed.
        sample.path.clearResults();
        sample.path.discretise();
        // Adds up the samples of every iteration, since the counter below divides the time of the
        // whole loop by them.
        samples += sample.path.points.size();
    }
    state.counters["time per pose"] =
        benchmark::Counter(samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The two captures differ only in outwardNormals, so the gap between their times is the cost of
// that option.
BENCHMARK_CAPTURE(discretisationPerSample, upward, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(discretisationPerSample, outward, true)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
