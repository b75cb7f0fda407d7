// Fuzzing target of the RS274/NGC program reader and of the rows it makes. Any input is read
// or refused without harm. A program read gives one finite row per move at a step of 0, the
// rows it counts at a step within the bound (and a refusal beyond it, with nothing made), its
// end points written again as a plain joint program read back as the same end points, and a
// run time from 0 up.
#include "JointOrder.h"
#include "ProgramReader.h"
#include "ProgramRows.h"
#include "ProgramTime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Rows a run may make: enough for every short program, few enough to keep each run quick.
constexpr long long mostRows = 100000;
constexpr double step = 0.5;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-6 + 1e-15 * std::abs(b);
}

// The moves' end points as the export writes a table: rapids and feed moves in millimetres,
// absolute, with enough decimals to give each double back.
std::string plainProgram(const JointProgram& program)
{
    std::string text = "G21 G90 G94\n";
    char line[256];
    for (const ProgrammedMove& move : program.moves) {
        const JointValues& e = move.end;
        std::snprintf(line, sizeof line, "%s X%.6f Y%.6f Z%.6f A%.6f C%.6f%s\n",
                      move.motion == MotionKind::Rapid ? "G0" : "G1", e.x, e.y, e.z, e.aDeg, e.cDeg,
                      move.motion == MotionKind::Rapid ? "" : " F1");
        text += line;
    }
    return text + "M2\n";
}

void checkRows(const JointProgram& program)
{
    const ReadResult<std::vector<ProgramRow>> ends = programRows(program, 0.0, mostRows);
    require(ends.value.has_value() == ((long long)program.moves.size() <= mostRows));
    if (ends) {
        require(ends.value->size() == program.moves.size());
        for (std::size_t i = 0; i < program.moves.size(); ++i)
            require((*ends.value)[i].joints == program.moves[i].end
                    && isFiniteRow(program.moves[i].end));
    }
    const long long count = programRowCount(program, step);
    const ReadResult<std::vector<ProgramRow>> cut = programRows(program, step, mostRows);
    require(cut.value.has_value() == (count <= mostRows));
    if (cut) {
        require((long long)cut.value->size() == count);
        for (const ProgramRow& row : *cut.value)
            require(isFiniteRow(row.joints));
    }
}

void checkWrittenAgain(const JointProgram& program)
{
    const std::string text = plainProgram(program);
    const ReadResult<JointProgram> again =
        readJointProgramText(QByteArrayView(text.data(), qsizetype(text.size())));
    require(again && again.value->moves.size() == program.moves.size());
    for (std::size_t i = 0; i < program.moves.size(); ++i) {
        const JointValues& a = again.value->moves[i].end;
        const JointValues& b = program.moves[i].end;
        require(near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z) && near(a.aDeg, b.aDeg)
                && near(a.cDeg, b.cDeg));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const ReadResult<JointProgram> read =
        readJointProgramText(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!read) {
        require(!read.problem.isEmpty());
        return 0;
    }
    checkRows(*read.value);
    checkWrittenAgain(*read.value);
    // A run time may be beyond any machine's (a feed of a hair above 0), never a negative one
    // nor not a number.
    require(programRunMinutes(*read.value, defaultRapidRates) >= 0.0);
    return 0;
}
