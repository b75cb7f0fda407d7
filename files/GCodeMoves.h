#pragma once

#include "GCode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The moves of a program, one after the other, as the writer prints them and the run-time
// estimate times them: both walk this one sequence, so the estimate is the program's.
namespace gcodemoves {

// The words of a move, one bit per stored joint.
constexpr std::uint8_t bit(Joint joint)
{
    return std::uint8_t(1u << position(joint));
}
constexpr std::uint8_t zOnly = bit(Joint::Z);
constexpr std::uint8_t allButZ = bit(Joint::X) | bit(Joint::Y) | bit(Joint::A) | bit(Joint::C);
constexpr std::uint8_t allJoints = allButZ | zOnly;

// One move of the program.
struct Move
{
    bool rapid = false;
    JointRow end;            // where the machine stands after it
    std::uint8_t words = 0;  // the joints the line names
    double minutes = 0.0;    // inverse time: the feed move's time
    bool feedWord = false;   // feed per minute: the line sets the modal feed
    std::size_t linkRow = 0; // on a link's first move: the row the link reaches (0: none)
};

// The program opens with a rapid that raises Z to the safe height, the other joints where the
// program starts (the head clears the part before the table moves and tilts under it), then
// rapids over the first row and down onto it. A link is a feed up the tool axis (the machine's
// Z) to the clearance, a rapid to the safe height, a rapid over the next row, a rapid down to
// the clearance above it and a feed onto it; the row's own move then stays where it is.
template <class Visit>
void walk(std::span<const JointRow> rows, const TravelLimits& limits, const GCodeMotion& motion,
          const GCodePlan& plan, Visit&& visit)
{
    const bool inverseTime = motion.feedMode == GCodeFeedMode::InverseTime;
    const double safeHeight = motion.safeHeightMm.value_or(at(limits.upper, Joint::Z));
    const double zTop = std::max(safeHeight, at(limits.upper, Joint::Z));
    const double stillMinutes = leastMoveMinutes(motion.feedMmPerMin);
    // A feed along Z alone: the tip moves as far along the tool axis.
    const auto alongAxisMinutes = [&](double fromZ, double toZ) {
        return std::max(std::abs(toZ - fromZ) / motion.feedMmPerMin, stillMinutes);
    };
    // Above `z` by the clearance, as far as the Z travel (or the safe height) allows.
    const auto clear = [&](double z) {
        return std::max(z, std::min(z + motion.clearanceMm, zTop));
    };

    Move move{.rapid = true, .end = rows.front(), .words = zOnly};
    move.end.z = safeHeight;
    visit(move);
    move.words = allButZ;
    visit(move);
    move.end.z = rows.front().z;
    move.words = zOnly;
    visit(move);

    auto link = plan.links.begin();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        while (link != plan.links.end() && *link < i)
            ++link;
        const bool linked = i > 0 && link != plan.links.end() && *link == i;
        if (linked) {
            Move up{.end = rows[i - 1], .words = zOnly, .linkRow = i};
            up.end.z = clear(rows[i - 1].z);
            up.minutes = alongAxisMinutes(rows[i - 1].z, up.end.z);
            visit(up);
            Move travel{.rapid = true, .end = up.end, .words = zOnly};
            if (safeHeight > up.end.z) {
                travel.end.z = safeHeight;
                visit(travel);
            }
            const double height = travel.end.z;
            travel.end = rows[i];
            travel.end.z = height;
            travel.words = allButZ;
            visit(travel);
            travel.end.z = clear(rows[i].z);
            travel.words = zOnly;
            visit(travel);
            visit(Move{.end = rows[i],
                       .words = zOnly,
                       .minutes = alongAxisMinutes(travel.end.z, rows[i].z)});
        }
        // The row's own move; the first row and a row a link reached are where the machine stands.
        Move cut{.end = rows[i], .words = allJoints, .feedWord = !inverseTime && i == 0};
        if (inverseTime) {
            const bool moves = i > 0 && !linked && i < plan.feedMinutes.size();
            cut.minutes = moves ? std::max(plan.feedMinutes[i], stillMinutes) : stillMinutes;
        }
        visit(cut);
    }
}

} // namespace gcodemoves
