#pragma once

#include "EdgeChanges.h"
#include "GCode.h"
#include "Kinematics.h"

#include <span>
#include <vector>

struct PoseCheckSettings;

// What a program of joint rows does beyond one feed move per row, and the values it is read
// from: the links where the check finds a jump, and for inverse time the time of every feed move.
class ProgramPlan
{
public:
    // The plan of `rows`, their edge changes given, checked with `settings`, on a machine of
    // that geometry and those rates.
    ProgramPlan(std::span<const JointRow> rows, std::span<const EdgeChange> changes,
                const PoseCheckSettings& settings, const kinematics::Geometry& geometry,
                const GCodeMotion& motion, const RapidRates& rates);

    GCodePlan plan() const { return {links, feedMinutes}; }

private:
    std::vector<std::size_t> links;
    std::vector<double> feedMinutes;
};

// The rows a link must reach: those a jump arrives at, by the check's own rule.
std::vector<std::size_t> linkRows(std::span<const JointRow> rows,
                                  std::span<const EdgeChange> changes,
                                  const PoseCheckSettings& settings);

// The time (minutes) of the feed move into each row from the one before at the feed over the
// part: the tool tip's path in the part's coordinates (from the forward kinematics of the two
// rows) over the feed; a move whose tip stays put (a turn about the tip) takes the time its
// joints need at their rapid rates. The first row's is 0.
std::vector<double> inverseTimeMinutes(std::span<const JointRow> rows,
                                       const kinematics::Geometry& geometry, double feedMmPerMin,
                                       const RapidRates& rates);
