// Reading RS274/NGC programs: one small program per rule, with the end points and arc
// midpoints the standard interpreter gives written out by hand, and the refusals.
#include "ProgramReader.h"
#include "ProgramRows.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

// cos 45 degrees, for the midpoints of quarter circles.
constexpr double h = 0.70710678118654752;

std::vector<ProgramRow> rowsOf(const char* text, double step)
{
    const ReadResult<JointProgram> read = readJointProgramText(QByteArrayView(text));
    EXPECT_TRUE(read) << read.problem.toStdString();
    if (!read)
        return {};
    const ReadResult<std::vector<ProgramRow>> rows = programRows(*read.value, step, 1000000);
    EXPECT_TRUE(rows) << rows.problem.toStdString();
    return rows ? *rows.value : std::vector<ProgramRow>{};
}

struct RowsCase
{
    const char* rule;
    const char* program;
    double step;
    std::vector<JointValues> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os)
{
    *os << c.rule;
}

class ProgramRowsTable : public ::testing::TestWithParam<RowsCase>
{};

TEST_P(ProgramRowsTable, GivesTheInterpretersPoints)
{
    const RowsCase& c = GetParam();
    const std::vector<ProgramRow> rows = rowsOf(c.program, c.step);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const JointValues& got = rows[i].joints;
        const JointValues& want = c.rows[i];
        EXPECT_NEAR(got.x, want.x, 1e-9) << "row " << i;
        EXPECT_NEAR(got.y, want.y, 1e-9) << "row " << i;
        EXPECT_NEAR(got.z, want.z, 1e-9) << "row " << i;
        EXPECT_NEAR(got.aDeg, want.aDeg, 1e-9) << "row " << i;
        EXPECT_NEAR(got.cDeg, want.cDeg, 1e-9) << "row " << i;
    }
}

// Every arc case takes a step that cuts it into equal parts: the rows in between are the
// points at equal angles, the middle one the arc's midpoint.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProgramRowsTable,
    ::testing::Values(
        RowsCase{"units: a position carries across a switch, A is in degrees in both",
                 "G21 G90 G0 X10\nG20 X1 A10\nG91 X1\nG21 X1\nM2",
                 0.0,
                 {{10, 0, 0, 0, 0}, {25.4, 0, 0, 10, 0}, {50.8, 0, 0, 10, 0}, {51.8, 0, 0, 10, 0}}},
        RowsCase{"incremental A and C, rotary axes not wrapped",
                 "G91 G0 C350\nC20\nA-5 Z2\nG90 C10\nM2",
                 0.0,
                 {{0, 0, 0, 0, 350}, {0, 0, 0, 0, 370}, {0, 0, 2, -5, 370}, {0, 0, 2, -5, 10}}},
        RowsCase{"G2 by I J: a clockwise quarter about the origin",
                 "G0 X10 Y0\nG2 X0 Y-10 I-10 J0 F100\nM2",
                 10.0,
                 {{10, 0, 0, 0, 0}, {10 * h, -10 * h, 0, 0, 0}, {0, -10, 0, 0, 0}}},
        RowsCase{"G3 by I J under G90: I and J still run from the arc's start",
                 "G90 G0 X5 Y5\nG3 X-5 Y5 I-5 J0 F100\nM2",
                 10.0,
                 {{5, 5, 0, 0, 0}, {0, 10, 0, 0, 0}, {-5, 5, 0, 0, 0}}},
        RowsCase{"G2 by a positive R: the short way, centre (10, 0)",
                 "G2 X10 Y10 R10 F100\nM2",
                 10.0,
                 {{10 - 10 * h, 10 * h, 0, 0, 0}, {10, 10, 0, 0, 0}}},
        RowsCase{"G2 by a negative R: the long way, three quarters about (0, 10)",
                 "G2 X10 Y10 R-10 F100\nM2",
                 30.0,
                 {{-10 * h, 10 + 10 * h, 0, 0, 0}, {10, 10, 0, 0, 0}}},
        RowsCase{"G3 by a positive R: the short way, centre (0, 10)",
                 "G3 X10 Y10 R10 F100\nM2",
                 10.0,
                 {{10 * h, 10 - 10 * h, 0, 0, 0}, {10, 10, 0, 0, 0}}},
        RowsCase{"a full circle when the end is the start",
                 "G0 X10 Y0\nG3 X10 Y0 I-10 J0 F100\nM2",
                 20.0,
                 {{10, 0, 0, 0, 0},
                  {0, 10, 0, 0, 0},
                  {-10, 0, 0, 0, 0},
                  {0, -10, 0, 0, 0},
                  {10, 0, 0, 0, 0}}},
        RowsCase{"a helix: Z, A and C move in proportion to the angle",
                 "G0 X10 Y0\nG3 X-10 Y0 Z-4 A6 C10 I-10 J0 F100\nM2",
                 20.0,
                 {{10, 0, 0, 0, 0}, {0, 10, -2, 3, 5}, {-10, 0, -4, 6, 10}}},
        RowsCase{"an incremental arc: X and Y from the start, I and J too",
                 "G0 X10 Y0\nG91 G2 X-10 Y-10 I-10 J0 F100\nM2",
                 10.0,
                 {{10, 0, 0, 0, 0}, {10 * h, -10 * h, 0, 0, 0}, {0, -10, 0, 0, 0}}},
        RowsCase{"an arc at a step of 0 gives its end point alone",
                 "G0 X10 Y0\nG3 X10 Y0 I-10 F100\nG2 X20 Y10 R10\nM2",
                 0.0,
                 {{10, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {20, 10, 0, 0, 0}}},
        RowsCase{"modal motion and feed carry over; a motion word alone makes no row",
                 "G1 X1 F100\nY2\nG0\nZ3\nG1\nX0\nM2",
                 0.0,
                 {{1, 0, 0, 0, 0}, {1, 2, 0, 0, 0}, {1, 2, 3, 0, 0}, {0, 2, 3, 0, 0}}},
        RowsCase{"comments in parentheses and after a semicolon",
                 "G0 (to X) X1 ; Y5 is a comment\n(a whole line)\nG0 Y2 (a) (b; c) Z3;\nM2",
                 0.0,
                 {{1, 0, 0, 0, 0}, {1, 2, 3, 0, 0}}},
        RowsCase{"lower case, packed words and blanks inside numbers",
                 "g0x1y2z3a4c5\nn20 g1 x 1 0.5 f100\nm2",
                 0.0,
                 {{1, 2, 3, 4, 5}, {10.5, 2, 3, 4, 5}}},
        RowsCase{"numbers .5, 5., +1 and -0.0, codes G00 and G01.0",
                 "G00 X.5 Y5. Z+1 A-0.0\nG01.0 X+.25 F 1 00\nM2",
                 0.0,
                 {{0.5, 5, 1, 0, 0}, {0.25, 5, 1, 0, 0}}},
        RowsCase{"a line starting with / runs: block delete is off",
                 "/G0 X7\n / G0 Y7\nM2",
                 0.0,
                 {{7, 0, 0, 0, 0}, {7, 7, 0, 0, 0}}},
        RowsCase{"G53 moves in machine coordinates, as every word is read already",
                 "G0 G53 X5 Y6\nG1 G53 Z-1 F50\nM2",
                 0.0,
                 {{5, 6, 0, 0, 0}, {5, 6, -1, 0, 0}}},
        RowsCase{"states kept as they are: G17 G40 G49 G54 G64 G80 G94 G97 G98 M3 S M6 T M8",
                 "G17 G40 G49 G54 G64 G80 G94 G97 G98\nT1 M6\nS1000 M3 M8\nG43 H0 G0 X1\nM5 M9\nM2",
                 0.0,
                 {{1, 0, 0, 0, 0}}},
        RowsCase{"the program ends at M30: what follows is not read",
                 "G0 X1\nM30\nG0 X2 @ not read",
                 0.0,
                 {{1, 0, 0, 0, 0}}},
        RowsCase{"between % lines; what follows the closing one is not read",
                 "\n  %\nG0 X1\n%\nG0 X2 @ not read",
                 0.0,
                 {{1, 0, 0, 0, 0}}},
        RowsCase{"a move on the line of M2 is made before the end",
                 "G0 X1 M2\nG0 X2",
                 0.0,
                 {{1, 0, 0, 0, 0}}},
        RowsCase{"Windows line ends and blank lines",
                 "G0 X1\r\n\r\n\tG0 Y1\r\nM2\r\n",
                 0.0,
                 {{1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}}},
        RowsCase{"a UTF-8 byte order mark before the program",
                 "\xEF\xBB\xBFG0 X1\nM2\n",
                 0.0,
                 {{1, 0, 0, 0, 0}}}));

TEST(ProgramReader, KeepsLineNumbersKindsAndFeeds)
{
    const ReadResult<JointProgram> read = readJointProgramText(QByteArrayView(
        "(header)\nN10 G0 X25.4\nN20 G1 X50.8 F150\nG20 G3 X3 Y0.5 R1 F10\nG2 X2 Y0 R1\n"
        "G1 A10 F30\nG93 G1 X1 F2\nG94 G21 G1 X0 F200\nM2"));
    ASSERT_TRUE(read) << read.problem.toStdString();
    const std::vector<ProgrammedMove>& moves = read.value->moves;
    ASSERT_EQ(moves.size(), 7u);
    struct Expected
    {
        int line, lineNumber;
        MotionKind motion;
        FeedMode feedMode;
        double feed;
    };
    const std::vector<Expected> expected{
        {2, 10, MotionKind::Rapid, FeedMode::Rapid, 0.0},
        {3, 20, MotionKind::Linear, FeedMode::PerMinute, 150.0},
        // Under G20 the feed is in inches a minute, the position too.
        {4, -1, MotionKind::CounterclockwiseArc, FeedMode::PerMinute, 254.0},
        {5, -1, MotionKind::ClockwiseArc, FeedMode::PerMinute, 254.0},
        // A turn of A alone: F is in degrees a minute, in inches as in millimetres.
        {6, -1, MotionKind::Linear, FeedMode::PerMinute, 30.0},
        {7, -1, MotionKind::Linear, FeedMode::InverseTime, 2.0},
        {8, -1, MotionKind::Linear, FeedMode::PerMinute, 200.0},
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].line, expected[i].line) << i;
        EXPECT_EQ(moves[i].lineNumber, expected[i].lineNumber) << i;
        EXPECT_EQ(moves[i].motion, expected[i].motion) << i;
        EXPECT_EQ(moves[i].feedMode, expected[i].feedMode) << i;
        EXPECT_DOUBLE_EQ(moves[i].feed, expected[i].feed) << i;
        EXPECT_EQ(moves[i].arc, i == 2 ? 0 : i == 3 ? 1 : -1) << i;
    }
    ASSERT_EQ(read.value->arcs.size(), 2u);
    EXPECT_NEAR(moves[2].end.x, 3 * 25.4, 1e-9);
    EXPECT_NEAR(moves[2].end.y, 0.5 * 25.4, 1e-9);
    EXPECT_NEAR(read.value->arcs[0].startRadius, 25.4, 1e-9);
    EXPECT_NEAR(moves[3].end.x, 2 * 25.4, 1e-9);
    EXPECT_NEAR(moves[5].end.x, 25.4, 1e-9);
}

TEST(ProgramReader, StartsWhereTheMachineStands)
{
    const JointValues start{1, 2, 3, 4, 5};
    const ReadResult<JointProgram> read =
        readJointProgramText(QByteArrayView("G91 G0 X1\nG90 G0 Z9\nM2"), {}, start);
    ASSERT_TRUE(read);
    ASSERT_EQ(read.value->moves.size(), 2u);
    EXPECT_EQ(read.value->start, start);
    EXPECT_EQ(read.value->moves[0].end, (JointValues{2, 2, 3, 4, 5}));
    EXPECT_EQ(read.value->moves[1].end, (JointValues{2, 2, 9, 4, 5}));
}

struct RefusalCase
{
    const char* program;
    // The whole problem, line and word included.
    const char* problem;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.program;
}

class ProgramRefusals : public ::testing::TestWithParam<RefusalCase>
{};

TEST_P(ProgramRefusals, NameTheLineTheWordAndWhy)
{
    const ReadResult<JointProgram> read = readJointProgramText(QByteArrayView(GetParam().program));
    EXPECT_FALSE(read.value.has_value());
    EXPECT_FALSE(read.cancelled);
    EXPECT_EQ(read.problem.toStdString(), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    AsTheInterpreterRefuses, ProgramRefusals,
    ::testing::Values(
        RefusalCase{"G0 X1\nG0 G1 X2\nM2",
                    "Line 2: \"G0\" and \"G1\": two G codes of the motion group on one line."},
        RefusalCase{"G20 G21\nM2",
                    "Line 1: \"G20\" and \"G21\": two G codes of the units group on "
                    "one line."},
        RefusalCase{"M3 M5\nM2",
                    "Line 1: \"M3\" and \"M5\": two M codes of the spindle group on "
                    "one line."},
        RefusalCase{"G0 X1 x2\nM2", "Line 1: \"X1\" and \"X2\": two X words on one line."},
        RefusalCase{"G0 X10\nG2 X0 Y-10.1 I-10 J0 F100\nM2",
                    "Line 2: \"G2\": the radius to the end differs from the radius to the start "
                    "by 0.1, more than 0.002."},
        RefusalCase{"G2 X10 Y10 R4 F100\nM2",
                    "Line 1: \"R4\": the radius is smaller than half the distance to the end "
                    "point (7.07107)."},
        RefusalCase{"G2 X0 Y0 R4 F100\nM2",
                    "Line 1: \"R4\": an arc given by R cannot end where it starts."},
        RefusalCase{"G3 X1 Y1 I0 J0 F100\nM2", "Line 1: \"G3\": the arc's radius is zero."},
        RefusalCase{"G2 X1 Y1 I1 R1 F100\nM2",
                    "Line 1: \"R1\": an arc takes R or I and J, not both."},
        RefusalCase{"G2 X1 Y1 F100\nM2", "Line 1: \"G2\": an arc needs I and J, or R."},
        RefusalCase{"G2 Z1 I1 F100\nM2", "Line 1: \"G2\": an arc in the XY plane needs X or Y."},
        RefusalCase{"G3 I1 F100\nM2", "Line 1: \"G3\": an arc in the XY plane needs X or Y."},
        RefusalCase{"G1 X1 I1 F100\nM2", "Line 1: \"I1\": I, J and R words need G2 or G3."},
        RefusalCase{"G0 E1\nM2", "Line 1: \"E1\": E is not a letter of the language."},
        RefusalCase{"G0 X1.2.3\nM2", "Line 1: \"X1.2.3\": a number with two decimal points."},
        RefusalCase{"G0 X-\nM2", "Line 1: \"X-\": the word has no number."},
        RefusalCase{"G93 G1 X1\nM2",
                    "Line 1: \"G1\": under inverse time (G93) every feed move needs its F word."},
        RefusalCase{"G93 G1 X1 F2\nX2\nM2",
                    "Line 2: \"G1\": under inverse time (G93) every feed move needs its F word."},
        RefusalCase{"G93 G1 X1 F0\nM2",
                    "Line 1: \"F0\": an inverse time feed of 0 never ends the move."},
        RefusalCase{"G1 X1\nM2", "Line 1: \"G1\": a feed move needs a feed rate (F) above 0."},
        RefusalCase{"G1 X1 F100\nG93 G1 X2 F1\nG94 G1 X3\nM2",
                    "Line 3: \"G1\": a feed move needs a feed rate (F) above 0."},
        RefusalCase{"G0 X1 B5\nM2", "Line 1: \"B5\": this machine has no B axis."},
        RefusalCase{"X1\nM2",
                    "Line 1: \"X1\": an axis word needs a motion mode (G0, G1, G2 or "
                    "G3) in force; G80 cancels it."},
        RefusalCase{"#1=5\nM2", "Line 1: \"#\": parameters are not read."},
        RefusalCase{"G0 X#1\nM2", "Line 1: \"X#\": parameters are not read."},
        RefusalCase{"G0 X[1+2]\nM2", "Line 1: \"X[\": expressions are not read."},
        RefusalCase{"O100 sub\nM2",
                    "Line 1: \"O100\": O words (subroutines, loops and conditions) are not read."},
        RefusalCase{"G41 D1\nM2", "Line 1: \"G41\": cutter radius compensation is not read."},
        RefusalCase{"G81 X0 Y0 Z-1 R1\nM2", "Line 1: \"G81\": canned cycles are not read."},
        RefusalCase{"G55\nM2",
                    "Line 1: \"G55\": work offsets other than G54 are not read (the "
                    "program's words are machine coordinates)."},
        RefusalCase{"G10 L2 P1 X0\nM2",
                    "Line 1: \"G10\": setting offsets and tool data (G10) is not read."},
        RefusalCase{"G43 H1\nM2",
                    "Line 1: \"H1\": tool length offsets other than zero (H0) are not read."},
        RefusalCase{"G43\nM2",
                    "Line 1: \"G43\": G43 without H0 takes the tool's length offset, "
                    "which is not read."},
        RefusalCase{"G18\nM2", "Line 1: \"G18\": arcs are read in the XY plane (G17) only."},
        RefusalCase{"G91 G53 G0 X1\nM2",
                    "Line 1: \"G53\": G53 needs absolute distance mode (G90)."},
        RefusalCase{"G1.5 X1\nM2", "Line 1: \"G1.5\": the language has no such G code."},
        RefusalCase{
            "M100\nM2",
            "Line 1: \"M100\": M codes other than M0 to M9, M30, M48 and M49 are not read."},
        RefusalCase{"G1 X1 F-5\nM2", "Line 1: \"F-5\": a feed rate cannot be negative."},
        RefusalCase{"G0 X1 (a comment\nM2", "Line 1: a comment ( has no closing )."},
        RefusalCase{"G0 X1 (a (nested) comment)\nM2", "Line 1: a comment opens inside a comment."},
        RefusalCase{"N120 G0 B1\nM2", "Line 1 (N120): \"B1\": this machine has no B axis."},
        RefusalCase{"G0 X1\n", "Line 1: the program ends with no M2, M30 or closing %."},
        RefusalCase{"", "Line 1: the program ends with no M2, M30 or closing %."},
        RefusalCase{"%\nG0 X1\nG0 X2",
                    "Line 3: the program opened with % ends with no closing %, M2 or M30."},
        RefusalCase{"G0 X2000000000000\nM2",
                    "Line 1: \"X2000000000000\": the position is out of "
                    "any machine's reach (beyond 1e12)."},
        RefusalCase{"G0 X1 \x01\nM2",
                    "Line 1: the character of code 1 is not part of the language."}));

TEST(ProgramReader, NamesTheFileInItsProblems)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("part.ngc"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("G21 G90\nG0 X1 Y2\nG41 X3\nM2\n");
    file.close();
    const ReadResult<JointProgram> read = readJointProgramFile(name);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.problem,
              QStringLiteral("Cannot read %1, line 3: \"G41\": cutter radius "
                             "compensation is not read.")
                  .arg(name));

    const ReadResult<JointProgram> missing = readJointProgramFile(dir.filePath("none.ngc"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.problem.contains(QStringLiteral("none.ngc")))
        << missing.problem.toStdString();
}

} // namespace
