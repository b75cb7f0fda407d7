/*
 * Turns a program's moves into a flat list of rows, cutting moves other than rapids into equal
 * parts of about the step at most. Counting and building both walk the moves in order, each end
 * being the next start, and both take the parts from partsOf, so the count agrees with the rows
 * built. programRows uses that count for its limit, its reserve and its progress.
 */
#include "ProgramRows.h"

#include "ComputeProgress.h"

#include <cmath>
#include <limits>

namespace {

constexpr long long mostCountable = std::numeric_limits<long long>::max();
// Rows between two looks at the progress and the cancel.
constexpr std::size_t rowsPerTick = 4096;
// A move a hair longer than a whole number of steps, by rounding, gets no extra row.
constexpr double roundingOfParts = 1e-9;

// A step of 0 leaves moves whole. NaN fails the comparison and cuts nothing either.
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
double combinedLength(const JointValues& from, const ProgrammedMove& move)
{
    const JointValues& to = move.end;
    const double turns = squared(to.z - from.z) + squared(to.aDeg - from.aDeg)
        + squared(to.cDeg - from.cDeg);
    // An arc counts as its sweep times the mean radius: 2 rad with radii 10 and 12 gives 22 mm.
    const double inPlane = move.isArc()
        ? squared(std::abs(move.sweepRad) * 0.5 * (move.startRadius + move.endRadius))
        : squared(to.x - from.x) + squared(to.y - from.y);
    return std::sqrt(inPlane + turns);
}

// The parts a move is cut into, as a double: it may be far beyond any count.
double partsOf(const JointValues& from, const ProgrammedMove& move, double stepMm)
{
    if (!cutsMoves(stepMm) || move.motion == MotionKind::Rapid)
        return 1.0;
    // A length of 10 at step 3 gives 4 parts of 2.5. A move of no length still gives one, so its
    // row is not lost.
    return std::max(1.0, std::ceil(combinedLength(from, move) / stepMm - roundingOfParts));
}

// The pose at fraction t of the move from `from`.
JointValues along(const JointValues& from, const ProgrammedMove& move, double startAngle,
                  double t)
{
    const JointValues& to = move.end;
    JointValues at;
    if (move.isArc()) {
        // The sign of the sweep sets the direction. From (10, 0) about (0, 0), a sweep of a
        // quarter turn at t = 0.5 gives about (7.07, 7.07).
        const double angle = startAngle + move.sweepRad * t;
        const double radius = move.startRadius + (move.endRadius - move.startRadius) * t;
        at.x = move.centreX + radius * std::cos(angle);
        at.y = move.centreY + radius * std::sin(angle);
    } else {
        at.x = from.x + (to.x - from.x) * t;
        at.y = from.y + (to.y - from.y) * t;
    }
    at.z = from.z + (to.z - from.z) * t;
    at.aDeg = from.aDeg + (to.aDeg - from.aDeg) * t;
    at.cDeg = from.cDeg + (to.cDeg - from.cDeg) * t;
    return at;
}

ProgramRow rowOf(const ProgrammedMove& move, const JointValues& joints, bool programmedEnd)
{
    return {joints, move.feed, move.line, move.lineNumber, move.motion, move.feedMode,
            programmedEnd};
}

// Thrown by the row-adding lambda to leave both loops of programRows at once, and caught there.
struct Cancelled
{
};

} // namespace

long long programRowCount(const JointProgram& program, double stepMm)
{
    long long count = 0;
    JointValues from = program.start;
    for (const ProgrammedMove& move : program.moves) {
        const double parts = partsOf(from, move, stepMm);
        // Compared as doubles before the cast, since converting a value beyond long long is
        // undefined; the count stops at the maximum instead.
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
    // Written as a negated comparison so that NaN is refused too.
    if (!(stepMm >= 0.0) || !std::isfinite(stepMm)) {
        result.problem = QStringLiteral("The step %1 mm is not a length from 0 up.").arg(stepMm);
        return result;
    }
    const long long count = programRowCount(program, stepMm);
    // Checked before memory is reserved and before the progress begins, so this return owes no
    // end().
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
                control.progress->advance(static_cast<int>(double(rows.size()) * 1000.0 / double(count)));
            if (control.cancelRequested && control.cancelRequested())
                throw Cancelled{};
        };
        JointValues from = program.start;
        for (const ProgrammedMove& move : program.moves) {
            const long long parts = static_cast<long long>(partsOf(from, move, stepMm));
            const double startAngle = move.isArc()
                ? std::atan2(from.y - move.centreY, from.x - move.centreX)
                : 0.0;
            // Starts at 1 because the move's start is no row of its own. With 4 parts this adds
            // the poses at 1/4, 2/4 and 3/4.
            for (long long k = 1; k < parts; ++k)
                add(rowOf(move, along(from, move, startAngle, double(k) / double(parts)), false));
            // The end is taken as programmed, not computed at t = 1, so rounding in the sine and
            // cosine cannot shift it.
            add(rowOf(move, move.end, true));
            from = move.end;
        }
        // Set after the last row, so a cancelled read hands over no partial list.
        result.value = std::move(rows);
    } catch (const Cancelled&) {
        result.cancelled = true;
        result.problem = QStringLiteral("cancelled");
    } catch (const std::bad_alloc&) {
        result.problem = QStringLiteral("There is not enough memory for %1 rows.").arg(count);
    }
    // Reached after success, a cancel or a lack of memory alike, to match begin().
    if (control.progress)
        control.progress->end();
    return result;
}
