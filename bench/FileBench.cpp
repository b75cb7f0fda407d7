// Speed of the simulation file: writing and reading one million points with their joint rows,
// next to a bare fprintf("%g") and strtod loop over the same numbers.
#include "ResultFiles.h"
#include "SimulationFile.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int pointCount = 1000000;
// Each point is two rows of the file: its point row and its joint row.
constexpr int rowsPerPoint = 2;

// A computed-looking path: points on a face, unit axes, joints with five or six digits.
const SimulationRecord& millionPoints()
{
    static const SimulationRecord record = [] {
        SimulationRecord r;
        r.partFileName = QStringLiteral("/data/part.brep");
        r.path.firstNormal = r.path.lastNormal = {0.0, 0.0, 1.0};
        // Settings within the ranges the reader takes.
        r.tool = {19.05, 161.366};
        r.path.discretisation = 50;
        r.path.precision = 0.0001;
        r.path.maxIter = 10000;
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> mm(-400.0, 400.0), deg(-180.0, 180.0);
        r.path.jointRows.emplace();
        for (int i = 0; i < pointCount; ++i) {
            r.path.points.push_back({mm(random), mm(random), mm(random)});
            r.path.normals.push_back({0.0, 0.6, 0.8});
            r.path.jointRows->push_back(
                {mm(random), mm(random), mm(random), deg(random) / 2.0, deg(random)});
        }
        return r;
    }();
    return record;
}

QByteArray millionPointsText()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (writeSimulation(millionPoints(), buffer))
        std::abort();
    return buffer.data();
}

void rowsPerSecond(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * pointCount * rowsPerPoint);
}

void BM_SaveSimulationFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("million.sim"));
    for (auto _ : state) {
        if (saveSimulationFile(name, millionPoints()))
            state.SkipWithError("the save failed");
    }
    rowsPerSecond(state);
}

// A device that takes every byte and keeps none.
class Discard : public QIODevice
{
public:
    Discard() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

// The joint rows alone, formatted and handed to a device that keeps nothing: the formatting's
// own cost, with no disk and no growing buffer.
void BM_WriteJointRowsToNowhere(benchmark::State& state)
{
    const std::vector<JointValues>& rows = *millionPoints().path.jointRows;
    Discard nowhere;
    for (auto _ : state) {
        if (writeJointCoordinates(rows, nowhere))
            state.SkipWithError("the write failed");
    }
    state.SetItemsProcessed(state.iterations() * pointCount);
}

// The same rows written to a file, with no wait for the disk.
void BM_WriteJointRowsToFile(benchmark::State& state)
{
    const std::vector<JointValues>& rows = *millionPoints().path.jointRows;
    QTemporaryDir dir;
    for (auto _ : state) {
        // A new file each time: the file system makes a rewrite of a file wait for the disk.
        QFile file(dir.filePath(QStringLiteral("million.jnt")));
        file.remove();
        file.open(QIODevice::WriteOnly);
        if (writeJointCoordinates(rows, file))
            state.SkipWithError("the write failed");
    }
    state.SetItemsProcessed(state.iterations() * pointCount);
}

void BM_FprintfLoop(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray name = dir.filePath(QStringLiteral("million.txt")).toLocal8Bit();
    const PathRecord& p = millionPoints().path;
    for (auto _ : state) {
        std::FILE* file = std::fopen(name.constData(), "w");
        for (int i = 0; i < pointCount; ++i) {
            const Triple& a = p.points[i];
            const Triple& n = p.normals[i];
            std::fprintf(file, "%g\t%g\t%g\t%g\t%g\t%g\t\n", a.x, a.y, a.z, n.x, n.y, n.z);
        }
        for (const JointValues& r : *p.jointRows)
            std::fprintf(file, "%g\t%g\t%g\t%g\t%g\n", r.x, r.y, r.z, r.aDeg, r.cDeg);
        std::fclose(file);
    }
    rowsPerSecond(state);
}

void BM_ReadSimulationFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("million.sim"));
    if (saveSimulationFile(name, millionPoints()))
        std::abort();
    for (auto _ : state) {
        const ReadResult<SimulationRecord> read = readSimulationFile(name);
        if (!read)
            state.SkipWithError("the read failed");
        benchmark::DoNotOptimize(read.value->path.points.data());
    }
    rowsPerSecond(state);
}

void BM_StrtodLoop(benchmark::State& state)
{
    // The numbers of the same rows, as fprintf writes them, parsed one after the other.
    const QByteArray text = millionPointsText();
    const char* rows = text.constData() + text.indexOf("cartesian_points_and_normals\n");
    rows = std::strchr(rows, '\n') + 1;
    rows = std::strchr(rows, '\n') + 1;
    std::vector<double> values(static_cast<std::size_t>(pointCount) * 11);
    for (auto _ : state) {
        char* at = const_cast<char*>(rows);
        for (int i = 0; i < pointCount * 6; ++i)
            values[i] = std::strtod(at, &at);
        at = std::strchr(at, '\n') + 1; // the joint_coordinates label
        at = std::strchr(at, '\n') + 1;
        for (int i = pointCount * 6; i < pointCount * 11; ++i)
            values[i] = std::strtod(at, &at);
        benchmark::DoNotOptimize(values.data());
    }
    rowsPerSecond(state);
}

} // namespace

BENCHMARK(BM_SaveSimulationFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJointRowsToNowhere)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteJointRowsToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FprintfLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSimulationFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrtodLoop)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
