/*
 * Works out which rows a program reaches by a link and, for inverse time, how long the move into
 * each row lasts. The constructor fills both lists once: the links from the check's jump steps,
 * the times from the tip positions of neighbouring rows. In another feed mode the list of times
 * stays empty.
 */
#include "ProgramPlan.h"

#include "JumpRule.h"

namespace {

// A tip that moves less than this (mm) stays put: far below the program's last decimal.
constexpr double stillTipMm = 1e-7;

} // namespace

ProgramPlan::ProgramPlan(std::span<const JointRow> rows, std::span<const EdgeChange> changes,
                         const PoseCheckSettings& settings, const kinematics::Geometry& geometry,
                         const GCodeMotion& motion, const RapidRates& rates)
    : links(linkRows(rows, changes, settings))
{
    if (motion.feedMode == GCodeFeedMode::InverseTime)
        feedMinutes = inverseTimeMinutes(rows, geometry, motion.feedMmPerMin, rates);
}

std::vector<std::size_t> linkRows(std::span<const JointRow> rows,
                                  std::span<const EdgeChange> changes,
                                  const PoseCheckSettings& settings)
{
    std::vector<std::size_t> links;
    for (const JumpStep& jump : jumpSteps(rows, changes, settings))
        links.push_back(jump.row);
    return links;
}

std::vector<double> inverseTimeMinutes(std::span<const JointRow> rows,
                                       const kinematics::Geometry& geometry, double feedMmPerMin,
                                       const RapidRates& rates)
{
    // One entry per row, so that minutes[i] belongs to the move from row i - 1 into row i; the
    // first keeps its 0.
    std::vector<double> minutes(rows.size(), 0.0);
    if (rows.empty())
        return minutes;
    gp_XYZ previousTip = kinematics::tipPosition(geometry, rows[0], {rows[0].aDeg, rows[0].cDeg});
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const JointRow& row = rows[i];
        const gp_XYZ tip = kinematics::tipPosition(geometry, row, {row.aDeg, row.cDeg});
        const double path = (tip - previousTip).Modulus();
        // A tip path of 50 mm at 200 mm/min gives 0.25 min. In a turn about the tip the path is
        // near 0 however far the joints go, so dividing it by the feed would give almost no time
        // for a real motion.
        minutes[i] =
            path > stillTipMm ? path / feedMmPerMin : rapidMinutes(rows[i - 1], row, rates);
        previousTip = tip;
    }
    return minutes;
}
