// Writes the fuzzing targets' first inputs with the program's own writers: seeds/simulation,
// seeds/joints and seeds/points under the folder given.
#include "ResultFiles.h"
#include "SimulationFile.h"

#include <QDir>

#include <cstdio>

namespace {

// The start-up document with a part, nothing computed.
SimulationRecord startupRecord()
{
    // Holds default travel and tool sizes and a path whose first and last points coincide;
    // computedRecord() starts from it, so a change here reaches almost every simulation seed.
    SimulationRecord r;
    r.partFileName = QStringLiteral("/data/part.brep");
    // The first ten numbers are the low and high limits of X, Y, Z, A and C, equal to the defaults
    // in MachineSizes.h but written out, so a change there does not reach this seed.
    r.machine = {-453.13346, 307.71846, -210.30946, 219.25788, 63.5, 513.969,
                 -15.0,      90.0,      -99999.999, 99999.999, 1.0,  {}};
    r.tool = {19.05, 161.3662};
    r.path.firstPoint = r.path.lastPoint = {0.0, 0.0, 200.0};
    r.path.firstNormal = r.path.lastNormal = {0.0, 0.0, 1.0};
    r.path.discretisation = 50;
    r.path.precision = 0.0001;
    r.path.maxIter = 10000;
    r.path.minNbIter = 1000000000;
    // Present but empty, which differs from the absent rows that main makes with reset().
    r.path.jointRows.emplace();
    return r;
}

// The same with three computed points, one of them with exponents.
SimulationRecord computedRecord()
{
    SimulationRecord r = startupRecord();
    // The space and the accented letter put a less simple name before the reader. The escape takes
    // exactly four hex digits, so the "ce" after it stays text.
    r.partFileName = QStringLiteral("/data/my pi\u00e8ce.brep");
    r.machine.jointWeights = {0.1, 0.2, 0.3, 0.4, 0.5};
    r.path.method = SolverMethod::ResolvedMotionRateCriteria;
    r.path.criteria = CriteriaKind::MeanPose;
    // Points, normals and joint rows go together by index, three of each; a point added here needs
    // its normal and its row. The normals are unit vectors, as 0.6 and 0.8 square to 0.36 and
    // 0.64.
    r.path.points = {{1.5, -2.0, 1e-11}, {123456789.0, 2.5e-7, -453.1}, {0.0, 0.0, 200.0}};
    r.path.normals = {{0.0, 0.0, 1.0}, {0.6, 0.8, 0.0}, {0.0, -0.6, 0.8}};
    r.path.jointRows = std::vector<JointValues>{
        {-12.3, 210.3, 63.5, 0.0, -99999.999}, {1e-17, -1e22, 513.9, 90.0, 360.0}, {0, 0, 0, 0, 0}};
    return r;
}

bool save(const SaveProblem& problem)
{
    // A problem holds the message to print; an empty one means the file was saved, hence the
    // negation below, which lets main chain the calls with &&.
    if (problem)
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
    return !problem;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        // Wrong usage exits with 2, a failed save with 1.
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const char* kind : {"seeds/simulation", "seeds/joints", "seeds/points"})
        folder.mkpath(QLatin1String(kind));
    const auto at = [&folder](const char* name) { return folder.filePath(QLatin1String(name)); };
    const SimulationRecord computed = computedRecord();
    SimulationRecord notComputed = computed;
    notComputed.partFileName.clear();
    // The points and normals stay, so this seed has a path without joint rows.
    notComputed.path.jointRows.reset();
    // The options after the joint rows; with no rows, after the points.
    SimulationRecord withOptions = computed;
    withOptions.path.exactAngleSteps = true;
    withOptions.path.continuousRotary = true;
    withOptions.path.outwardNormals = true;
    SimulationRecord optionsNotComputed = notComputed;
    optionsNotComputed.path.exactAngleSteps = true;
    // The chain stops at the first failed save, so one message is printed and the remaining seeds
    // are not written.
    const bool written =
        save(saveSimulationFile(at("seeds/simulation/startup.sim"), startupRecord()))
        && save(saveSimulationFile(at("seeds/simulation/computed.sim"), computed))
        && save(saveSimulationFile(at("seeds/simulation/not-computed.sim"), notComputed))
        && save(saveSimulationFile(at("seeds/simulation/options.sim"), withOptions))
        && save(
            saveSimulationFile(at("seeds/simulation/options-not-computed.sim"), optionsNotComputed))
        && save(saveJointCoordinatesFile(at("seeds/joints/rows.txt"), *computed.path.jointRows))
        && save(saveJointCoordinatesFile(at("seeds/joints/empty.txt"), {}))
        && save(saveCartesianPointsFile(at("seeds/points/points.txt"), computed.path.points,
                                        computed.path.normals))
        && save(saveCartesianPointsFile(at("seeds/points/empty.txt"), {}, {}));
    return written ? 0 : 1;
}
