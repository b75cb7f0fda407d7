// Writing the G-code program of a million rows in inverse time (G93: the tip's path over the
// part through the forward kinematics of every row, and an F word on every move) against the
// same program per minute (G94), each with its links found by the check's rule.
#include "GCode.h"
#include "PoseCheck.h"
#include "ProgramPlan.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int millionRows = 1000000;

const TravelLimits limits{{-453.13346, -210.30946, 63.5, -15.0, -99999.999},
                          {307.71846, 219.25788, 513.969, 90.0, 99999.999}};
const kinematics::Geometry geometry{89.96172, 161.3662};

// A smooth path as a computed table is: the tip sweeps, A tilts and C turns many times.
const std::vector<JointRow>& table()
{
    static const std::vector<JointRow> rows = [] {
        std::vector<JointRow> made;
        made.reserve(millionRows);
        for (int i = 0; i < millionRows; ++i) {
            const double t = double(i) / millionRows;
            made.push_back({-400.0 + 650.0 * t, 150.0 * std::sin(60.0 * t),
                            300.0 + 100.0 * std::cos(40.0 * t), 40.0 + 45.0 * std::sin(25.0 * t),
                            -3600.0 + 7200.0 * t});
        }
        return made;
    }();
    return rows;
}

// The program's plan and text, as the export makes them; its size in bytes.
qint64 write(GCodeFeedMode mode)
{
    GCodeMotion motion;
    motion.feedMode = mode;
    const ProgramPlan plan(table(), {}, PoseCheckSettings(), geometry, motion, defaultRapidRates);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeGCode(buffer, {}, table(), limits, motion, plan.plan()))
        std::abort();
    return buffer.size();
}

// Both programs written one after the other in each iteration, so that both meet the same load
// on a shared machine: the ratio of their times is the figure that holds.
void BM_InverseTimeAgainstPerMinute(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration perMinute{}, inverseTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(write(GCodeFeedMode::PerMinute));
        const Clock::time_point between = Clock::now();
        benchmark::DoNotOptimize(write(GCodeFeedMode::InverseTime));
        inverseTime += Clock::now() - between;
        perMinute += between - start;
    }
    state.counters["inverse_time_over_per_minute"] =
        double(inverseTime.count()) / double(perMinute.count());
    state.counters["per_minute_ms"] =
        std::chrono::duration<double, std::milli>(perMinute).count() / double(state.iterations());
}

} // namespace

BENCHMARK(BM_InverseTimeAgainstPerMinute)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
