// Speed of reading an RS274/NGC program of a million lines (the export of a million rows)
// into its joint rows, next to reading a joint-coordinates file of the same rows, from memory
// and from a file; what the rows hold in memory per row at two sizes; the whole Open G-code into
// the joint table against opening a joint file; and the rows in between at a step.
#include "DocumentRecord.h"
#include "GCode.h"
#include "ProgramReader.h"
#include "ProgramRows.h"
#include "ProgramTable.h"
#include "ResultFiles.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>

namespace {

constexpr int millionRows = 1000000;

const TravelLimits limits{{-453.13346, -210.30946, 63.5, -15.0, -99999.999},
                          {307.71846, 219.25788, 513.969, 90.0, 99999.999}};

// A computed-looking table: joints within the travel, five or six digits each.
std::vector<JointRow> tableOf(int count)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> x(-450.0, 300.0), y(-210.0, 210.0), z(64.0, 510.0),
        a(-15.0, 90.0), c(-360.0, 360.0);
    std::vector<JointRow> rows;
    rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({x(random), y(random), z(random), a(random), c(random)});
    return rows;
}

struct Texts
{
    QByteArray program;
    QByteArray joints;
    qsizetype programLines = 0;
};

const Texts& textsOf(int count)
{
    static std::map<int, Texts> made;
    Texts& texts = made[count];
    if (!texts.program.isEmpty())
        return texts;
    const std::vector<JointRow> rows = tableOf(count);
    QBuffer program;
    program.open(QIODevice::WriteOnly);
    if (!writeGCode(program, {}, rows, limits, {1000.0, std::nullopt}))
        std::abort();
    texts.program = program.data();
    texts.programLines = texts.program.count('\n');
    std::vector<JointValues> values;
    for (const JointRow& r : rows)
        values.push_back({r.x, r.y, r.z, r.aDeg, r.cDeg});
    QBuffer joints;
    joints.open(QIODevice::WriteOnly);
    if (writeJointCoordinates(values, joints))
        std::abort();
    texts.joints = joints.data();
    return texts;
}

// The read and the rows at a step of 0: what opening a program costs before any check.
std::size_t programRowsOf(QByteArrayView text, benchmark::State& state, std::size_t* heldBytes)
{
    const ReadResult<JointProgram> read = readJointProgramText(text);
    if (!read) {
        state.SkipWithError("the program was refused");
        return 0;
    }
    const ReadResult<std::vector<ProgramRow>> rows = programRows(*read.value, 0.0, 100000000);
    if (!rows) {
        state.SkipWithError("the rows were refused");
        return 0;
    }
    if (heldBytes)
        *heldBytes = read.value->moves.capacity() * sizeof(ProgrammedMove)
            + read.value->arcs.capacity() * sizeof(ArcPath)
            + rows.value->capacity() * sizeof(ProgramRow);
    return rows.value->size();
}

void BM_ReadProgramText(benchmark::State& state)
{
    const Texts& texts = textsOf(int(state.range(0)));
    std::size_t rows = 0, held = 0;
    for (auto _ : state)
        rows = programRowsOf(texts.program, state, &held);
    state.SetItemsProcessed(state.iterations() * texts.programLines);
    state.counters["rows"] = double(rows);
    // Moves and rows together, per row: constant when the memory is linear in the rows.
    state.counters["bytes_per_row"] = double(held) / double(rows);
}

void BM_ReadJointCoordinatesText(benchmark::State& state)
{
    const Texts& texts = textsOf(int(state.range(0)));
    for (auto _ : state) {
        const ReadResult<std::vector<JointValues>> read = readJointCoordinatesText(texts.joints);
        if (!read)
            state.SkipWithError("the rows were refused");
        benchmark::DoNotOptimize(read.value->data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both texts read one after the other in each iteration, so that both meet the same load on a
// shared machine: the ratio of their times is the figure that holds, the times themselves move.
void BM_ProgramAgainstJointCoordinates(benchmark::State& state)
{
    const Texts& texts = textsOf(millionRows);
    using Clock = std::chrono::steady_clock;
    Clock::duration joints{}, program{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            const ReadResult<std::vector<JointValues>> read =
                readJointCoordinatesText(texts.joints);
            benchmark::DoNotOptimize(read.value->data());
        }
        const Clock::time_point between = Clock::now();
        programRowsOf(texts.program, state, nullptr);
        program += Clock::now() - between;
        joints += between - start;
    }
    state.counters["program_over_joints"] = double(program.count()) / double(joints.count());
    state.counters["program_lines_per_second"] = double(texts.programLines)
        * double(state.iterations()) / std::chrono::duration<double>(program).count();
}

QString written(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        std::abort();
    return path;
}

void BM_ReadProgramFile(benchmark::State& state)
{
    const Texts& texts = textsOf(millionRows);
    QTemporaryDir dir;
    const QString name = written(dir, "million.ngc", texts.program);
    for (auto _ : state) {
        const ReadResult<JointProgram> read = readJointProgramFile(name);
        if (!read) {
            state.SkipWithError("the program was refused");
            break;
        }
        const ReadResult<std::vector<ProgramRow>> rows = programRows(*read.value, 0.0, 100000000);
        benchmark::DoNotOptimize(rows.value->data());
    }
    state.SetItemsProcessed(state.iterations() * texts.programLines);
}

void BM_ReadJointCoordinatesFile(benchmark::State& state)
{
    const Texts& texts = textsOf(millionRows);
    QTemporaryDir dir;
    const QString name = written(dir, "million.jnt", texts.joints);
    for (auto _ : state) {
        const ReadResult<std::vector<JointValues>> read = readJointCoordinatesFile(name);
        if (!read) {
            state.SkipWithError("the rows were refused");
            break;
        }
        benchmark::DoNotOptimize(read.value->data());
    }
    state.SetItemsProcessed(state.iterations() * millionRows);
}

// What Open G-code makes of the million-line file (the joint table and each row's line), next
// to what opening a joint-coordinates file of the same rows makes (the table the animation
// plays), both from the file.
void BM_OpenProgramAgainstJointFile(benchmark::State& state)
{
    const Texts& texts = textsOf(millionRows);
    QTemporaryDir dir;
    const QString program = written(dir, "million.ngc", texts.program);
    const QString joints = written(dir, "million.jnt", texts.joints);
    using Clock = std::chrono::steady_clock;
    Clock::duration jointTime{}, programTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            const ReadResult<std::vector<JointValues>> read = readJointCoordinatesFile(joints);
            if (!read)
                std::abort();
            const std::vector<JointRow> table = jointRowsOf(*read.value);
            benchmark::DoNotOptimize(table.data());
        }
        const Clock::time_point between = Clock::now();
        {
            const ReadResult<ProgramTable> read =
                readProgramTable(program, 0.0, defaultRapidRates, ReadControl());
            if (!read)
                std::abort();
            benchmark::DoNotOptimize(read.value->rows.data());
        }
        programTime += Clock::now() - between;
        jointTime += between - start;
    }
    state.counters["program_over_joints"] = double(programTime.count()) / double(jointTime.count());
    state.counters["program_lines_per_second"] = double(texts.programLines)
        * double(state.iterations()) / std::chrono::duration<double>(programTime).count();
}

// The rows in between at a step of 5 mm: the expansion's own cost, per row made.
void BM_ProgramRowsAtAStep(benchmark::State& state)
{
    const Texts& texts = textsOf(millionRows / 10);
    const ReadResult<JointProgram> read = readJointProgramText(texts.program);
    if (!read)
        std::abort();
    std::size_t made = 0;
    for (auto _ : state) {
        const ReadResult<std::vector<ProgramRow>> rows = programRows(*read.value, 5.0, 1000000000);
        if (!rows) {
            state.SkipWithError("the rows were refused");
            break;
        }
        made = rows.value->size();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(made));
    state.counters["rows"] = double(made);
}

} // namespace

BENCHMARK(BM_ReadProgramText)
    ->Arg(millionRows / 4)
    ->Arg(millionRows)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJointCoordinatesText)->Arg(millionRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramAgainstJointCoordinates)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReadProgramFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJointCoordinatesFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProgramAgainstJointFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProgramRowsAtAStep)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
