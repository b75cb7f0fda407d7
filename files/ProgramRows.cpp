#include "ProgramRows.h"

#include "ComputeProgress.h"

#include <cmath>
#include <exception>
#include <limits>

namespace {

constexpr long long mostCountable = std::numeric_limits<long long>::max();
// Rows between two looks at the progress and the cancel.
constexpr std::size_t rowsPerTick = 4096;
// A move a hair longer than a whole number of steps, by rounding, gets no extra row.
constexpr double roundingOfParts = 1e-9;

bool cutsMoves(double stepMm)
{
    return stepMm > 0.0 && std::isfinite(stepMm);
}

double squared(double v)
{
    return v * v;
}

// The move's length a feed rate applies to: X Y Z travel (along the arc) in mm, A and C in
// degrees counted as mm.
double combinedLength(const JointValues& from, const ProgrammedMove& move, const ArcPath* arc)
{
    const JointValues& to = move.end;
    const double turns =
        squared(to.z - from.z) + squared(to.aDeg - from.aDeg) + squared(to.cDeg - from.cDeg);
    const double inPlane = arc
        ? squared(std::abs(arc->sweepRad) * 0.5 * (arc->startRadius + arc->endRadius))
        : squared(to.x - from.x) + squared(to.y - from.y);
    return std::sqrt(inPlane + turns);
}

// The circle of the move, when it is an arc.
const ArcPath* arcOf(const JointProgram& program, const ProgrammedMove& move)
{
    return move.arc < 0 ? nullptr : &program.arcs[static_cast<std::size_t>(move.arc)];
}

// The parts a move is cut into, as a double: it may be far beyond any count.
double partsOf(const JointValues& from, const ProgrammedMove& move, const ArcPath* arc,
               double stepMm)
{
    if (!cutsMoves(stepMm) || move.motion == MotionKind::Rapid)
        return 1.0;
    return std::max(1.0, std::ceil(combinedLength(from, move, arc) / stepMm - roundingOfParts));
}

// The pose at fraction t of the move from `from`.
JointValues along(const JointValues& from, const ProgrammedMove& move, const ArcPath* arc,
                  double startAngle, double t)
{
    const JointValues& to = move.end;
    JointValues at;
    if (arc) {
        const double angle = startAngle + arc->sweepRad * t;
        const double radius = arc->startRadius + (arc->endRadius - arc->startRadius) * t;
        at.x = arc->centreX + radius * std::cos(angle);
        at.y = arc->centreY + radius * std::sin(angle);
    } else {
        at.x = from.x + (to.x - from.x) * t;
        at.y = from.y + (to.y - from.y) * t;
    }
    at.z = from.z + (to.z - from.z) * t;
    at.aDeg = from.aDeg + (to.aDeg - from.aDeg) * t;
    at.cDeg = from.cDeg + (to.cDeg - from.cDeg) * t;
    return at;
}

struct Cancelled
{};

} // namespace

long long programRowCount(const JointProgram& program, double stepMm)
{
    if (!cutsMoves(stepMm))
        return static_cast<long long>(program.moves.size());
    long long count = 0;
    JointValues from = program.start;
    for (const ProgrammedMove& move : program.moves) {
        const double parts = partsOf(from, move, arcOf(program, move), stepMm);
        if (parts >= double(mostCountable - count))
            return mostCountable;
        count += static_cast<long long>(parts);
        from = move.end;
    }
    return count;
}

ReadResult<std::vector<ProgramRow>> programRows(const JointProgram& program, double stepMm,
                                                long long mostRows, const ReadControl& control)
{
    ReadResult<std::vector<ProgramRow>> result;
    if (!(stepMm >= 0.0) || !std::isfinite(stepMm)) {
        result.problem = QStringLiteral("The step %1 mm is not a length from 0 up.").arg(stepMm);
        return result;
    }
    const long long count = programRowCount(program, stepMm);
    if (count > mostRows) {
        result.problem = QStringLiteral("At a step of %1 mm the program makes %2 rows, more than "
                                        "the %3 this computer can hold: take a larger step.")
                             .arg(stepMm)
                             .arg(count)
                             .arg(mostRows);
        return result;
    }
    if (control.progress)
        control.progress->begin(1000);
    try {
        std::vector<ProgramRow> rows;
        rows.reserve(static_cast<std::size_t>(count));
        const auto add = [&](const ProgramRow& row) {
            rows.push_back(row);
            if (rows.size() % rowsPerTick != 0)
                return;
            if (control.progress)
                control.progress->advance(
                    static_cast<int>(double(rows.size()) * 1000.0 / double(count)));
            if (control.cancelRequested && control.cancelRequested())
                throw Cancelled{};
        };
        JointValues from = program.start;
        for (std::uint32_t m = 0; m < program.moves.size(); ++m) {
            const ProgrammedMove& move = program.moves[m];
            const ArcPath* arc = arcOf(program, move);
            const long long parts = static_cast<long long>(partsOf(from, move, arc, stepMm));
            const double startAngle =
                arc ? std::atan2(from.y - arc->centreY, from.x - arc->centreX) : 0.0;
            for (long long k = 1; k < parts; ++k)
                add({along(from, move, arc, startAngle, double(k) / double(parts)), m, false});
            add({move.end, m, true});
            from = move.end;
        }
        result.value = std::move(rows);
    } catch (const Cancelled&) {
        result.cancelled = true;
        result.problem = QStringLiteral("cancelled");
    } catch (const std::exception&) {
        // No memory for the table (bad_alloc), or more rows than a table can hold at all
        // (length_error) when the caller allows any count.
        result.problem = QStringLiteral("There is not enough memory for %1 rows.").arg(count);
    }
    if (control.progress)
        control.progress->end();
    return result;
}
