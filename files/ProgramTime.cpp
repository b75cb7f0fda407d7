#include "ProgramTime.h"

#include <cmath>

namespace {

double squared(double v)
{
    return v * v;
}

// The length a feed per minute applies to: X Y Z travel in mm, or A and C turns in degrees
// for a move of the rotary axes alone.
double feedLength(const JointValues& from, const ProgrammedMove& move, const ArcPath* arc)
{
    const JointValues& to = move.end;
    const double inPlane = arc
        ? squared(std::abs(arc->sweepRad) * 0.5 * (arc->startRadius + arc->endRadius))
        : squared(to.x - from.x) + squared(to.y - from.y);
    const double linear = std::sqrt(inPlane + squared(to.z - from.z));
    if (linear > 0.0)
        return linear;
    return std::sqrt(squared(to.aDeg - from.aDeg) + squared(to.cDeg - from.cDeg));
}

// A position of the program as a joint row.
JointRow rowOf(const JointValues& values)
{
    return {values.x, values.y, values.z, values.aDeg, values.cDeg};
}

} // namespace

double programRunMinutes(const JointProgram& program, const RapidRates& rapidRates)
{
    double minutes = 0.0;
    JointValues from = program.start;
    for (const ProgrammedMove& move : program.moves) {
        const ArcPath* arc =
            move.arc < 0 ? nullptr : &program.arcs[static_cast<std::size_t>(move.arc)];
        switch (move.feedMode) {
        case FeedMode::Rapid:
            minutes += rapidMinutes(rowOf(from), rowOf(move.end), rapidRates);
            break;
        case FeedMode::PerMinute: minutes += feedLength(from, move, arc) / move.feed; break;
        case FeedMode::InverseTime: minutes += 1.0 / move.feed; break;
        }
        from = move.end;
    }
    return minutes;
}
