// The joint rows of a program at a step: which moves are cut and how finely, the bound on
// their count, and a long read's progress and cancel.
#include "ProgramRows.h"
#include "ComputeProgress.h"
#include "ProgramReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

JointProgram programOf(const char* text)
{
    ReadResult<JointProgram> read = readJointProgramText(QByteArrayView(text));
    EXPECT_TRUE(read) << read.problem.toStdString();
    return read ? std::move(*read.value) : JointProgram{};
}

std::vector<ProgramRow> rowsAt(const JointProgram& program, double step)
{
    ReadResult<std::vector<ProgramRow>> rows = programRows(program, step, 1000000);
    EXPECT_TRUE(rows) << rows.problem.toStdString();
    return rows ? std::move(*rows.value) : std::vector<ProgramRow>{};
}

TEST(ProgramRows, CutFeedMovesAtTheStepAndRapidsNot)
{
    // A rapid of 100 mm, 10 mm of feed, then a turn of A alone by 90 degrees.
    const JointProgram program = programOf("G0 X100\nG1 X110 F100\nG1 A90\nM2");
    const std::vector<ProgramRow> rows = rowsAt(program, 3.0);
    EXPECT_EQ(programRowCount(program, 3.0), 1 + 4 + 30);
    ASSERT_EQ(rows.size(), 1u + 4u + 30u);

    EXPECT_EQ(rows[0].joints, (JointValues{100, 0, 0, 0, 0}));
    const double xs[] = {102.5, 105, 107.5, 110};
    for (int k = 0; k < 4; ++k) {
        const ProgramRow& row = rows[std::size_t(1 + k)];
        EXPECT_DOUBLE_EQ(row.joints.x, xs[k]);
        EXPECT_EQ(row.move, 1u);
        EXPECT_EQ(row.programmedEnd, k == 3);
    }
    // A degree counts as a millimetre: a row every 3 degrees.
    for (int k = 0; k < 30; ++k) {
        const ProgramRow& row = rows[std::size_t(5 + k)];
        EXPECT_NEAR(row.joints.aDeg, 3.0 * (k + 1), 1e-12);
        EXPECT_EQ(row.joints.x, 110.0);
        EXPECT_EQ(row.move, 2u);
    }
    EXPECT_EQ(rows.back().joints, program.moves.back().end);
}

TEST(ProgramRows, AStepOfZeroGivesTheProgrammedEndPointsAlone)
{
    const JointProgram program =
        programOf("G0 X10\nG3 X10 Y0 I-10 F100\nG2 X20 Y10 R10 Z-2\nG1 X0 C720\nM2");
    const std::vector<ProgramRow> rows = rowsAt(program, 0.0);
    ASSERT_EQ(rows.size(), program.moves.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].joints, program.moves[i].end) << i;
        EXPECT_TRUE(rows[i].programmedEnd) << i;
    }
}

TEST(ProgramRows, AMoveOfWholeStepsGetsNoExtraRowForRounding)
{
    // 0.9 / 0.3 is a hair above 3 in doubles.
    const std::vector<ProgramRow> rows = rowsAt(programOf("G1 X0.9 F1\nM2"), 0.3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[0].joints.x, 0.3, 1e-15);
    EXPECT_NEAR(rows[1].joints.x, 0.6, 1e-15);
    EXPECT_EQ(rows[2].joints.x, 0.9);
}

TEST(ProgramRows, TooManyAreRefusedWithTheirCount)
{
    // A full circle of radius 1 km at a step of a micrometre.
    const JointProgram program = programOf("G0 X1000000\nG3 X1000000 Y0 I-1000000 F1\nM2");
    EXPECT_EQ(programRowCount(program, 0.001), 1 + 6283185308LL);
    const ReadResult<std::vector<ProgramRow>> rows = programRows(program, 0.001, 50000000);
    EXPECT_FALSE(rows);
    EXPECT_EQ(rows.problem,
              QStringLiteral("At a step of 0.001 mm the program makes 6283185309 "
                             "rows, more than the 50000000 this computer can hold: "
                             "take a larger step."));
    // A step too small for any count saturates rather than wraps.
    EXPECT_EQ(programRowCount(program, 1e-300), std::numeric_limits<long long>::max());
    EXPECT_FALSE(programRows(program, 1e-300, 50000000));
}

TEST(ProgramRows, RefuseAStepThatIsNoLength)
{
    const JointProgram program = programOf("G1 X1 F1\nM2");
    for (const double step : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        const ReadResult<std::vector<ProgramRow>> rows = programRows(program, step, 1000);
        EXPECT_FALSE(rows) << step;
        EXPECT_TRUE(rows.problem.contains(QStringLiteral("is not a length from 0 up")))
            << rows.problem.toStdString();
    }
}

// Records what a long read shows.
struct ProgressRecord : ComputeProgress
{
    void begin(int steps) override
    {
        ++begun;
        EXPECT_EQ(steps, 1000);
    }
    void advance(int step) override
    {
        EXPECT_GE(step, last);
        EXPECT_LE(step, 1000);
        last = step;
        ++advanced;
    }
    void end() override { ++ended; }

    int begun = 0, advanced = 0, ended = 0, last = 0;
};

std::string longProgram(int lines)
{
    std::string text = "G21 G90 G94 F500\n";
    for (int i = 0; i < lines; ++i)
        text += "G1 X" + std::to_string(i % 100) + " Y" + std::to_string(i % 7) + "\n";
    return text + "M2\n";
}

TEST(ProgramRows, ALongReadShowsItsProgressAndStopsWhenCancelled)
{
    const std::string text = longProgram(20000);
    ProgressRecord progress;
    const ReadResult<JointProgram> read =
        readJointProgramText(QByteArrayView(text.data(), qsizetype(text.size())), {&progress, {}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value->moves.size(), 20000u);
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
    EXPECT_GE(progress.advanced, 4);

    ProgressRecord rowsProgress;
    EXPECT_TRUE(programRows(*read.value, 0.5, 100000000, {&rowsProgress, {}}));
    EXPECT_EQ(rowsProgress.begun, 1);
    EXPECT_EQ(rowsProgress.ended, 1);
    EXPECT_GE(rowsProgress.advanced, 4);

    const ReadControl cancel{nullptr, [] { return true; }};
    const ReadResult<JointProgram> stopped =
        readJointProgramText(QByteArrayView(text.data(), qsizetype(text.size())), cancel);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.value.has_value());
    const ReadResult<std::vector<ProgramRow>> stoppedRows =
        programRows(*read.value, 0.5, 100000000, cancel);
    EXPECT_TRUE(stoppedRows.cancelled);
    EXPECT_FALSE(stoppedRows.value.has_value());
}

} // namespace
