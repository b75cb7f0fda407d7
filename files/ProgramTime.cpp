#include "ProgramTime.h"

#include <algorithm>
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

// The slowest axis's time at its rapid rate.
double rapidMinutes(const JointValues& from, const JointValues& to,
                    const std::array<double, jointCount>& rates)
{
    const double travel[jointCount] = {to.x - from.x, to.y - from.y, to.z - from.z,
                                       to.aDeg - from.aDeg, to.cDeg - from.cDeg};
    double minutes = 0.0;
    for (Joint j : storedJoints)
        if (const double rate = rates[position(j)]; rate > 0.0)
            minutes = std::max(minutes, std::abs(travel[position(j)]) / rate);
    return minutes;
}

} // namespace

double programRunMinutes(const JointProgram& program,
                         const std::array<double, jointCount>& rapidRates)
{
    double minutes = 0.0;
    JointValues from = program.start;
    for (const ProgrammedMove& move : program.moves) {
        const ArcPath* arc =
            move.arc < 0 ? nullptr : &program.arcs[static_cast<std::size_t>(move.arc)];
        switch (move.feedMode) {
        case FeedMode::Rapid:
            minutes += rapidMinutes(from, move.end, rapidRates);
            break;
        case FeedMode::PerMinute:
            minutes += feedLength(from, move, arc) / move.feed;
            break;
        case FeedMode::InverseTime:
            minutes += 1.0 / move.feed;
            break;
        }
        from = move.end;
    }
    return minutes;
}
