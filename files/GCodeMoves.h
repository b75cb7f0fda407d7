#pragma once

#include "GCode.h"

#include <algorithm>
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
    JointRow end;              // where the machine stands after it
    std::uint8_t words = 0;    // the joints the line names
    double minutes = 0.0;      // inverse time: the feed move's time
    bool feedWord = false;     // feed per minute: the line sets the modal feed
    std::size_t linkRow = 0;   // a link leaves the part here before reaching this row (0: none)
};

// The first move is a rapid that raises Z (the head clears the part before the table moves and
// tilts under it) to the safe height with the other joints where the
// program starts. The moves at a link: up the tool axis to the clearance at the feed, a rapid
// to the safe height, a rapid over the next row, a rapid down to the clearance above it, and
// down to it at the feed; then the row's own move, which stays where it is.
template <class Visit>
void walk(std::span<const JointRow> rows, const TravelLimits& limits, const GCodeMotion& motion,
          const GCodePlan& plan, Visit&& visit)
{
    const bool inverseTime = motion.feedMode == GCodeFeedMode::InverseTime;
    const double safeHeight = motion.safeHeightMm.value_or(at(limits.upper, Joint::Z));
    const double zTop = std::max(safeHeight, at(limits.upper, Joint::Z));
    const double stillMinutes = leastMoveMinutes(motion.feedMmPerMin);
    const double clearanceMinutes = motion.clearanceMm / motion.feedMmPerMin;
    // Above `z` by the clearance, as far as the Z travel (or the safe height) allows.
    const auto clear = [&](double z) { return std::max(z, std::min(z + motion.clearanceMm, zTop)); };

    Move move;
    move.rapid = true;
    move.end = rows.front();
    move.end.z = safeHeight;
    move.words = zOnly;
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
            Move up{false, rows[i - 1], zOnly, clearanceMinutes, false, i};
            up.end.z = clear(rows[i - 1].z);
            visit(up);
            Move travel{true, up.end, zOnly, 0.0, false, 0};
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
            Move down{false, rows[i], zOnly, clearanceMinutes, false, 0};
            visit(down);
        }
        Move cut{false, rows[i], allJoints, 0.0, !inverseTime && i == 0, 0};
        if (inverseTime)
            cut.minutes = linked || i == 0 ? stillMinutes : std::max(plan.feedMinutes[i], stillMinutes);
        visit(cut);
    }
}

} // namespace gcodemoves
