// How long a program read in runs: a small program whose time is worked out by hand, one move
// of each kind.
#include "ProgramTime.h"
#include "ProgramReader.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(ProgramTime, EachKindOfMoveAtItsOwnRate)
{
    const RapidRates rapidRates{15000.0, 10000.0, 5000.0, 3600.0, 7200.0};
    const struct
    {
        const char* rule;
        const char* program;
        double minutes;
    } cases[] = {
        // The slowest axis decides: Z 100 mm at 5000 mm/min, not X 150 at 15000.
        {"a rapid", "G0 X150 Z100\nM2", 100.0 / 5000.0},
        {"a line per minute", "G1 X30 Y40 F1000\nM2", 50.0 / 1000.0},
        // A and C move along with X: F applies to X alone.
        {"a line turning the tables", "G1 X100 A30 C45 F2000\nM2", 100.0 / 2000.0},
        {"a turn alone, in degrees a minute", "G1 A30 C40 F500\nM2", 50.0 / 500.0},
        {"in inches a minute", "G20 G1 X10 F20\nM2", 10.0 / 20.0},
        {"an arc along its length", "G0 X10\nG3 X0 Y10 I-10 F100\nM2",
         10.0 / 15000.0 + (std::numbers::pi * 5.0) / 100.0},
        {"a helix", "G0 X10\nG3 X10 Y0 Z-30 I-10 F100\nM2",
         10.0 / 15000.0 + std::hypot(std::numbers::pi * 20.0, 30.0) / 100.0},
        {"inverse time", "G93 G1 X500 F4\nG1 X0 A90 F2\nM2", 1.0 / 4.0 + 1.0 / 2.0},
    };
    for (const auto& c : cases) {
        const ReadResult<JointProgram> read = readJointProgramText(QByteArrayView(c.program));
        ASSERT_TRUE(read) << c.rule << ": " << read.problem.toStdString();
        EXPECT_NEAR(programRunMinutes(*read.value, rapidRates), c.minutes, 1e-12) << c.rule;
    }
}
