// The program's own G-code export read back: the rows written come back to the export's four
// decimals, after the rapids that bring the machine to the first row; and a program read in
// and written again reads as the same rows.
#include "GCode.h"
#include "ProgramReader.h"
#include "ProgramRows.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

const TravelLimits limits{{-453.13346, -210.30946, 63.5, -15.0, -99999.999},
                          {307.71846, 219.25788, 513.969, 90.0, 99999.999}};
const GCodeHeader header{
    QStringLiteral("/parts/plate (copy).brep"), QStringLiteral("1 Resolve motion rate"),
    QStringLiteral("discretisation 50"), QStringLiteral("2024-05-01T10:00:00")};

// A computed-looking path: joints sweeping their travel smoothly, with a little noise in the
// last digits so that every decimal is exercised.
std::vector<JointRow> samplePath()
{
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> noise(-1e-3, 1e-3);
    std::vector<JointRow> rows;
    for (int i = 0; i < 500; ++i) {
        const double t = i / 499.0;
        rows.push_back({-400.0 + 650.0 * t + noise(random),
                        150.0 * std::sin(6.0 * t) + noise(random),
                        300.0 + 100.0 * std::cos(4.0 * t) + noise(random),
                        -10.0 + 95.0 * t * t + noise(random), -720.0 + 1440.0 * t + noise(random)});
    }
    return rows;
}

QByteArray exported(const std::vector<JointRow>& rows, const GCodeMotion& motion)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(gcodeRefusal(rows, limits, motion, false));
    EXPECT_TRUE(writeGCode(buffer, header, rows, limits, motion));
    return buffer.data();
}

// A program read, with its rows at a step of 0.
struct ReadBack
{
    JointProgram program;
    std::vector<ProgramRow> rows;

    const ProgrammedMove& moveOf(std::size_t row) const { return program.moves[rows[row].move]; }
};

ReadBack readBack(const QByteArray& text)
{
    ReadResult<JointProgram> read = readJointProgramText(text);
    EXPECT_TRUE(read) << read.problem.toStdString();
    if (!read)
        return {};
    ReadResult<std::vector<ProgramRow>> rows = programRows(*read.value, 0.0, 1000000);
    EXPECT_TRUE(rows) << rows.problem.toStdString();
    if (!rows)
        return {};
    return {std::move(*read.value), std::move(*rows.value)};
}

std::array<double, 5> valuesOf(const JointValues& row)
{
    return {row.x, row.y, row.z, row.aDeg, row.cDeg};
}

std::array<double, 5> valuesOf(const JointRow& row)
{
    return {row.x, row.y, row.z, row.aDeg, row.cDeg};
}

TEST(ProgramRoundTrip, ReadsTheExportBackToItsFourDecimals)
{
    const std::vector<JointRow> path = samplePath();
    const GCodeMotion motion{1250.0, 480.0};
    const ReadBack read = readBack(exported(path, motion));
    const std::vector<ProgramRow>& rows = read.rows;
    // Up to the safe height, over to the first row, down onto it; then one row each.
    ASSERT_EQ(rows.size(), 3 + path.size());
    const double safe = *motion.safeHeightMm;
    const JointRow& first = path.front();
    const std::array<std::array<double, 5>, 3> rapids{{
        {0.0, 0.0, safe, 0.0, 0.0},
        {first.x, first.y, safe, first.aDeg, first.cDeg},
        {first.x, first.y, first.z, first.aDeg, first.cDeg},
    }};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.moveOf(i).motion, MotionKind::Rapid);
        const std::array<double, 5> got = valuesOf(rows[i].joints);
        for (std::size_t j = 0; j < 5; ++j)
            EXPECT_NEAR(got[j], rapids[i][j], 0.5e-4 + 1e-9) << "rapid " << i << " joint " << j;
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        const ProgramRow& row = rows[3 + i];
        const ProgrammedMove& move = read.moveOf(3 + i);
        EXPECT_EQ(move.motion, MotionKind::Linear);
        EXPECT_EQ(move.feedMode, FeedMode::PerMinute);
        EXPECT_EQ(move.feed, 1250.0);
        EXPECT_EQ(move.line, read.moveOf(2 + i).line + 1);
        const std::array<double, 5> got = valuesOf(row.joints);
        const std::array<double, 5> written = valuesOf(path[i]);
        for (std::size_t j = 0; j < 5; ++j) {
            EXPECT_NEAR(got[j], written[j], 0.5e-4 + 1e-9) << "row " << i << " joint " << j;
            // On the four-decimal grid: the nearest double to the decimal written.
            EXPECT_EQ(got[j], std::round(got[j] * 1e4) / 1e4) << "row " << i << " joint " << j;
        }
    }
}

TEST(ProgramRoundTrip, AProgramReadInAndWrittenAgainReadsTheSame)
{
    const GCodeMotion motion{800.0, std::nullopt};
    const std::vector<ProgramRow> once = readBack(exported(samplePath(), motion)).rows;
    std::vector<JointRow> table;
    for (std::size_t i = 3; i < once.size(); ++i)
        table.push_back({once[i].joints.x, once[i].joints.y, once[i].joints.z, once[i].joints.aDeg,
                         once[i].joints.cDeg});
    const std::vector<ProgramRow> twice = readBack(exported(table, motion)).rows;
    ASSERT_EQ(twice.size(), once.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(twice[i].joints, once[i].joints) << i;
        EXPECT_EQ(twice[i].move, once[i].move) << i;
    }
}

} // namespace
