// The check of a million rows next to one forward kinematics per row, in the same run: the
// check's own cost is the ratio of the two.
#include "KorlanMachine.h"
#include "PoseCheck.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Builds one table of joint rows with their poses, then times two passes over it: a bare forward
// kinematics loop and a full checkPoses call. The poses come from the forward kinematics of the
// rows themselves, so index i means the same row in all three vectors. Both benchmarks fetch the
// shared table before their timed loops, so building it counts in neither, and both count rows as
// items, so their rates compare directly.
constexpr int rowCount = 1000000;

// A million rows sweeping every joint smoothly, with their poses, on the default machine.
struct MillionRows
{
    MillionRows()
    {
        KorlanMachine korlan;
        korlan.resetPlacements();
        machine = checkedMachine(korlan);
        rows.reserve(rowCount);
        points.reserve(rowCount);
        normals.reserve(rowCount);
        for (int i = 0; i < rowCount; ++i) {
            // t runs from 0 to just under 1: row 500000 has t = 0.5, which gives z = 170 and C =
            // 360 degrees.
            const double t = double(i) / rowCount;
            const JointRow row{200.0 * std::sin(6.0 * t), 100.0 * std::cos(4.0 * t),
                               150.0 + 40.0 * t, 40.0 * std::sin(10.0 * t), 720.0 * t};
            gp_XYZ tip;
            gp_Mat orientation;
            kinematics::forward(machine.geometry, row, tip, orientation);
            rows.push_back(row);
            points.emplace_back(tip);
            normals.emplace_back(orientation.Column(3));
        }
    }
    CheckedMachine machine;
    std::vector<JointRow> rows;
    std::vector<gp_Pnt> points;
    std::vector<gp_Dir> normals;
};

const MillionRows& millionRows()
{
    // Built on the first call and kept until the program ends, whichever benchmark asks first.
    static const MillionRows table;
    return table;
}

void BM_ForwardKinematicsPerRow(benchmark::State& state)
{
    const MillionRows& table = millionRows();
    for (auto _ : state) {
        double sum = 0.0;
        for (const JointRow& row : table.rows) {
            gp_XYZ tip;
            gp_Mat orientation;
            kinematics::forward(table.machine.geometry, row, tip, orientation);
            // The sum takes a term from both outputs, so neither result goes unused.
            sum += tip.X() + orientation(3, 3);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_ForwardKinematicsPerRow)->Unit(benchmark::kMillisecond);

void BM_CheckMillionRows(benchmark::State& state)
{
    const MillionRows& table = millionRows();
    // One flag per row, all false: no row is marked as having hit the iteration limit.
    const IterationLimitFlags flags(rowCount, false);
    for (auto _ : state) {
        PoseCheck check = checkPoses(table.machine, table.points, table.normals, table.rows,
                                     SolverMethod::ResolvedMotionRate, flags, PoseCheckSettings());
        benchmark::DoNotOptimize(check.findings.data());
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BM_CheckMillionRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
