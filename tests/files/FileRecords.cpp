/*
 * Builds simulation records for the file tests, predicts how they look after a write and a read,
 * and compares them with what was read. A test passes a record through simulationText, reads the
 * text back and hands the result to expectSameRecord beside roundedRecord of the original. Both
 * the prediction and the comparison treat axes apart from other values, since axes are scaled to
 * unit length after rounding. FileSizeLimit is separate: it changes process-wide state for its
 * lifetime and puts it back.
 */
#include "FileRecords.h"

#include "KorlanMachine.h"
#include "KorlanPath.h"
#include "KorlanTool.h"
#include "SimulationFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace filerecords {

namespace {

Triple tripleOf(const gp_XYZ& v)
{
    return {v.X(), v.Y(), v.Z()};
}

// Needs a non-zero vector, as a zero length would divide by zero and give NaN. {0.3, 0.4, 0} has
// length 0.5 and becomes {0.6, 0.8, 0}.
Triple unit(const Triple& t)
{
    const double length = std::hypot(t.x, t.y, t.z);
    return {t.x / length, t.y / length, t.z / length};
}

Triple rounded(const Triple& t)
{
    return {sixDigits(t.x), sixDigits(t.y), sixDigits(t.z)};
}

} // namespace

SimulationRecord startupRecord(const QString& partFileName)
{
    const KorlanMachine machine;
    const KorlanPath path;
    SimulationRecord record;
    record.partFileName = partFileName;
    MachineRecord& m = record.machine;
    m.Xmin = machine.Xmin, m.Xmax = machine.Xmax;
    m.Ymin = machine.Ymin, m.Ymax = machine.Ymax;
    m.Zmin = machine.Zmin, m.Zmax = machine.Zmax;
    m.Amin = machine.Amin, m.Amax = machine.Amax;
    m.Cmin = machine.Cmin, m.Cmax = machine.Cmax;
    m.orientationWeight = machine.orientationWeight;
    m.jointWeights = machine.jointWeights;
    record.tool = {KorlanTool::defaultDiameter, KorlanTool::defaultLength};
    PathRecord& p = record.path;
    p.firstPoint = tripleOf(path.firstPoint.XYZ());
    p.firstNormal = tripleOf(path.firstNormal.XYZ());
    p.lastPoint = tripleOf(path.lastPoint.XYZ());
    p.lastNormal = tripleOf(path.lastNormal.XYZ());
    p.discretisation = path.discretisation;
    p.precision = path.precision;
    // The casts carry the bare number across, so both enums must number their choices alike.
    p.method = static_cast<SolverMethod>(path.method);
    p.criteria = static_cast<CriteriaKind>(path.criteria);
    p.maxIter = path.maxIter;
    p.minNbIter = path.minNbIter;
    p.maxNbIter = path.maxNbIter;
    return record;
}

SimulationRecord computedRecord()
{
    SimulationRecord record = startupRecord(QStringLiteral("/data/part.brep"));
    record.machine.jointWeights = {0.1, 0.2, 0.3, 0.4, 0.5};
    record.path.method = SolverMethod::ResolvedMotionRateCriteria;
    record.path.criteria = CriteriaKind::MeanPose;
    record.path.firstNormal = {0.0, 0.6, 0.8};
    record.path.minNbIter = 3;
    // This is 2^32, one more than a 32-bit unsigned count can hold.
    record.path.maxNbIter = 4294967296UL;
    record.path.points = {
        {1.23456789, -0.0, 1e-11}, {123456789.0, 2.5e-7, -453.13346}, {0, 0, 200}};
    record.path.normals = {{0.0, 0.0, 1.0}, {0.3, 0.4, 0.0}, {1e-5, 0.0, -1.0}};
    // Rounding can carry through every digit: -99999.999 becomes -100000 and 359.99999 becomes
    // 360.
    record.path.jointRows = std::vector<JointValues>{
        {-12.3456789, 210.30946, 63.5, 0.0, -99999.999},
        {1e-17, -1e+22, 513.969, 90.0, 359.99999},
        {0.5, 0.25, 0.125, 15.0000001, -180.0},
    };
    return record;
}

double sixDigits(double value)
{
    char text[32];
    // Six significant digits, not decimals: -453.13346 gives -453.133 and 123456789 gives
    // 1.23457e+08.
    std::snprintf(text, sizeof text, "%g", value);
    return std::strtod(text, nullptr);
}

SimulationRecord roundedRecord(SimulationRecord record)
{
    MachineRecord& m = record.machine;
    // A new floating-point field must join this list, or the expected record keeps digits the text
    // drops.
    for (double* v :
         {&m.Xmin, &m.Xmax, &m.Ymin, &m.Ymax, &m.Zmin, &m.Zmax, &m.Amin, &m.Amax, &m.Cmin, &m.Cmax,
          &m.orientationWeight, &record.tool.diameter, &record.tool.length, &record.path.precision})
        *v = sixDigits(*v);
    for (double& w : m.jointWeights)
        w = sixDigits(w);
    PathRecord& p = record.path;
    p.firstPoint = rounded(p.firstPoint);
    p.lastPoint = rounded(p.lastPoint);
    // Round first, then scale: the other order would leave rounded components whose length is
    // slightly off 1.
    p.firstNormal = unit(rounded(p.firstNormal));
    p.lastNormal = unit(rounded(p.lastNormal));
    for (Triple& t : p.points)
        t = rounded(t);
    for (Triple& t : p.normals)
        t = unit(rounded(t));
    if (p.jointRows) {
        for (JointValues& r : *p.jointRows)
            r = {sixDigits(r.x), sixDigits(r.y), sixDigits(r.z), sixDigits(r.aDeg),
                 sixDigits(r.cDeg)};
    }
    return record;
}

namespace {

void expectSameDirection(Triple& read, const Triple& expected)
{
    EXPECT_NEAR(read.x, expected.x, 1e-15);
    EXPECT_NEAR(read.y, expected.y, 1e-15);
    EXPECT_NEAR(read.z, expected.z, 1e-15);
    // Once checked within the tolerance, the direction is overwritten so that a later exact
    // comparison of whole records doesn't trip on its last bits.
    read = expected;
}

} // namespace

void expectSameDirections(std::vector<Triple>& read, const std::vector<Triple>& expected)
{
    // On a size mismatch this leaves only this function, before any index runs past the shorter
    // list.
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        expectSameDirection(read[i], expected[i]);
}

// Takes the read record by value because its directions are replaced before the final comparison.
void expectSameRecord(SimulationRecord read, const SimulationRecord& expected)
{
    expectSameDirection(read.path.firstNormal, expected.path.firstNormal);
    expectSameDirection(read.path.lastNormal, expected.path.lastNormal);
    expectSameDirections(read.path.normals, expected.path.normals);
    EXPECT_TRUE(read == expected);
}

QByteArray simulationText(const SimulationRecord& record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const SaveProblem problem = writeSimulation(record, buffer);
    // A failed write yields an empty array, never partial text.
    return problem ? QByteArray() : buffer.data();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &saved);
    // Ignored before the limit drops, since the signal's default action would end the process.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit moves, capped at the hard one; lowering the hard limit could not be
    // undone without privilege.
    limit.rlim_cur = std::min(bytes, saved.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit goes back before the handler, so no write meets the low limit with the signal
    // active again.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

} // namespace filerecords
