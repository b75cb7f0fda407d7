#include "JumpRule.h"

#include "PoseCheck.h"

#include <algorithm>
#include <cmath>

namespace {

// The typical step is the median of at most this many evenly spaced steps: exact for short
// paths, and a fixed amount of work and memory however long the table is.
constexpr std::size_t maxStepSamples = 4096;

// The steps from one row to the next: the tip's linear move and the two rotary swings.
struct Steps
{
    Steps(const JointRow& from, const JointRow& to)
        : linearSquared((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y)
                        + (to.z - from.z) * (to.z - from.z))
        , a(std::abs(to.aDeg - from.aDeg))
        , c(std::abs(to.cDeg - from.cDeg))
    {}
    double linearSquared;
    double a;
    double c;
};

// The middle of the sampled steps (the upper one of the two middles for an even count).
double median(std::vector<double>& samples)
{
    if (samples.empty())
        return 0.0;
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// The thresholds of the path: a multiple of the median step, never below the minimum.
struct JumpThresholds
{
    double linearSquared;
    double a;
    double c;
};

JumpThresholds jumpThresholds(std::span<const JointRow> rows, const PoseCheckSettings& settings)
{
    const std::size_t steps = rows.size() > 1 ? rows.size() - 1 : 0;
    const std::size_t stride =
        std::max<std::size_t>(1, (steps + maxStepSamples - 1) / maxStepSamples);
    std::vector<double> linear, a, c;
    linear.reserve(maxStepSamples);
    a.reserve(maxStepSamples);
    c.reserve(maxStepSamples);
    for (std::size_t i = 1; i < rows.size(); i += stride) {
        if (!isFiniteRow(rows[i - 1]) || !isFiniteRow(rows[i]))
            continue;
        const Steps step(rows[i - 1], rows[i]);
        linear.push_back(std::sqrt(step.linearSquared));
        a.push_back(step.a);
        c.push_back(step.c);
    }
    const double linearJump =
        std::max(settings.jumpFactor * median(linear), settings.minimumLinearJumpMm);
    return {linearJump * linearJump,
            std::max(settings.jumpFactor * median(a), settings.minimumRotaryJumpDeg),
            std::max(settings.jumpFactor * median(c), settings.minimumRotaryJumpDeg)};
}

} // namespace

std::vector<JumpStep> jumpSteps(std::span<const JointRow> rows, std::span<const EdgeChange> changes,
                                const PoseCheckSettings& settings)
{
    std::vector<JumpStep> jumps;
    if (!settings.findJumps)
        return jumps;
    const JumpThresholds thresholds = jumpThresholds(rows, settings);
    auto change = changes.begin();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        while (change != changes.end() && change->firstPose < i)
            ++change;
        const bool edgesApart =
            change != changes.end() && change->firstPose == i && !change->endsMeet;
        if (!isFiniteRow(rows[i - 1]) || !isFiniteRow(rows[i]))
            continue;
        const Steps step(rows[i - 1], rows[i]);
        const bool linear = edgesApart || step.linearSquared > thresholds.linearSquared;
        const bool a = step.a > thresholds.a;
        const bool c = step.c > thresholds.c;
        if (linear || a || c)
            jumps.push_back({i, std::sqrt(step.linearSquared), step.a, step.c, linear, a, c});
    }
    return jumps;
}
