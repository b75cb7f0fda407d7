#include "CollisionCheck.h"

#include "CollisionSummary.h"
#include "ComputeProgress.h"
#include "PairQuery.h"
#include "ParallelBlocks.h"
#include "SceneBodies.h"
#include "UsableCores.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

namespace collision {

namespace {

// Halvings of a move before it is taken as clear: far below any tolerance.
constexpr int maxHalvings = 40;

// How far beyond the clearance range a pair is measured: a pair found that much farther away
// need not be measured again until the motion could have brought it into the range.
constexpr double measuredBeyondRange = 10.0;

std::string settingsRefusal(const CheckSettings& s)
{
    const auto bad = [](double v) { return !std::isfinite(v) || v < 0.0; };
    if (bad(s.gougeDepth))
        return "The gouge depth must be a number of millimetres, 0 or more";
    if (bad(s.nearMiss))
        return "The near-miss distance must be a number of millimetres, 0 or more";
    if (bad(s.clearanceRange) || s.clearanceRange < s.nearMiss)
        return "The clearance range must be a number of millimetres, at least the near-miss "
               "distance";
    if (bad(s.motionTolerance) || s.motionTolerance <= 0.0)
        return "The motion tolerance must be a number of millimetres above 0";
    return {};
}

// What one thread checks: its rows, with its own objects and placements.
class RowChecker
{
public:
    RowChecker(const Scene& checkedScene, std::span<const JointRow> ownRows,
               const CheckSettings& checkSettings, SceneObjects& ownObjects,
               std::vector<RowClearance>& rowClearance)
        : scene(checkedScene)
        , pairs(checkedScene.checkedPairs())
        , rows(ownRows)
        , settings(checkSettings)
        , objects(ownObjects)
        , clearance(rowClearance)
        , previous(pairs.size())
        , current(pairs.size())
        , measuredAt(pairs.size())
        , measured(pairs.size())
        , known(pairs.size(), false)
    {}

    // Checks rows [first, end) and the moves into them; the row before `first` is measured
    // again for the move from it.
    void checkRows(std::size_t first, std::size_t end, std::vector<Contact>& contacts,
                   std::size_t& unchecked)
    {
        bool havePrevious = false;
        std::fill(known.begin(), known.end(), false);
        for (std::size_t i = first > 0 ? first - 1 : first; i < end; ++i) {
            const bool own = i >= first;
            if (!isFiniteRow(rows[i])) {
                havePrevious = false;
                std::fill(known.begin(), known.end(), false);
                if (own) {
                    clearance[i] = {std::numeric_limits<double>::quiet_NaN(), -1};
                    ++unchecked;
                }
                continue;
            }
            measure(rows[i]);
            if (own) {
                recordRow(i, contacts);
                if (havePrevious && settings.betweenRows)
                    checkMove(i, contacts);
            }
            std::swap(previous, current);
            havePrevious = true;
        }
    }

private:
    void place(const JointRow& row)
    {
        placeBodies(scene.bodies().geometry, scene.bodies().rest, row, placements);
        objects.place(placements);
    }

    // The pairs' distances at `row`, or for a pair last measured far enough away, the least
    // distance the motion since allows, while that stays beyond the clearance range. A body apart
    // from another when last measured, which has not moved by that distance since, cannot have
    // gone inside it either.
    void measure(const JointRow& row)
    {
        place(row);
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            const double moved = known[k] ? displacement(pairs[k].motion, measuredAt[k], row) : 0.0;
            if (known[k] && measured[k] - moved >= settings.clearanceRange) {
                current[k] = measured[k] - moved;
                continue;
            }
            const bool mayBeInside = !known[k] || measured[k] <= 0.0 || moved >= measured[k];
            current[k] = objects.separation(
                pairs[k].pair, settings.clearanceRange + measuredBeyondRange, mayBeInside);
            measured[k] = current[k];
            measuredAt[k] = row;
            known[k] = true;
        }
    }

    void recordRow(std::size_t row, std::vector<Contact>& contacts)
    {
        RowClearance nearest{settings.clearanceRange, -1};
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            if (current[k] <= 0.0)
                contacts.push_back({row, int(k), objects.depth(pairs[k].pair), false, 0.0});
            if (!pairs[k].clearance)
                continue;
            // The ball's touch on the part is the cut: the tool's clearance to it is its shank's.
            const double distance = pairs[k].pair == cutPair
                ? objects.shankDistance(settings.clearanceRange)
                : current[k];
            if (distance < nearest.distance)
                nearest = {distance, int(k)};
        }
        clearance[row] = nearest;
    }

    // The move from row i - 1 to row i, for every pair clear at both: no pair may come closer
    // on it than the distances at its ends and the move's reach allow, so only a move that
    // reaches far enough is looked into, by halves.
    void checkMove(std::size_t i, std::vector<Contact>& contacts)
    {
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            if (previous[k] <= 0.0 || current[k] <= 0.0)
                continue;
            const double reach = displacement(pairs[k].motion, rows[i - 1], rows[i]);
            Contact found{i, int(k), 0.0, true, 0.0};
            if (touchOnTheWay(k, rows[i - 1], rows[i], 0.0, 1.0, previous[k], current[k], reach,
                              maxHalvings, found))
                contacts.push_back(found);
        }
    }

    bool touchOnTheWay(std::size_t k, const JointRow& from, const JointRow& to, double t0,
                       double t1, double s0, double s1, double reach, int halvings, Contact& found)
    {
        if (reach <= s0 + s1 + 2.0 * settings.motionTolerance || halvings == 0)
            return false;
        const double middle = (t0 + t1) * 0.5;
        place(between(from, to, middle));
        const double s = objects.separation(pairs[k].pair, settings.clearanceRange);
        if (s <= 0.0) {
            found.depth = objects.depth(pairs[k].pair);
            found.fraction = middle;
            return true;
        }
        return touchOnTheWay(k, from, to, t0, middle, s0, s, reach * 0.5, halvings - 1, found)
            || touchOnTheWay(k, from, to, middle, t1, s, s1, reach * 0.5, halvings - 1, found);
    }

    const Scene& scene;
    const std::vector<CheckedPair>& pairs;
    std::span<const JointRow> rows;
    const CheckSettings& settings;
    SceneObjects& objects;
    std::vector<RowClearance>& clearance;
    Placements placements;
    std::vector<double> previous;
    std::vector<double> current;
    // Where and at what distance each pair was last measured.
    std::vector<JointRow> measuredAt;
    std::vector<double> measured;
    std::vector<bool> known;
};

// The stretches of consecutive rows at which each pair touches, by first row.
std::vector<Stretch> stretchesOf(const std::vector<Contact>& contacts, std::size_t pairCount)
{
    std::vector<Stretch> open(pairCount, Stretch{-1, 0, 0});
    std::vector<Stretch> stretches;
    for (const Contact& contact : contacts) {
        Stretch& s = open[std::size_t(contact.pair)];
        if (s.pair >= 0 && contact.row <= s.last + 1) {
            s.last = contact.row;
            continue;
        }
        if (s.pair >= 0)
            stretches.push_back(s);
        s = {contact.pair, contact.row, contact.row};
    }
    for (const Stretch& s : open)
        if (s.pair >= 0)
            stretches.push_back(s);
    std::stable_sort(stretches.begin(), stretches.end(),
                     [](const Stretch& a, const Stretch& b) { return a.first < b.first; });
    return stretches;
}

std::vector<std::size_t> nearMissesOf(const CheckResult& result, double nearMiss)
{
    std::vector<std::size_t> rows;
    auto contact = result.contacts.begin();
    for (std::size_t row = 0; row < result.clearance.size(); ++row) {
        while (contact != result.contacts.end() && contact->row < row)
            ++contact;
        const bool touching = contact != result.contacts.end() && contact->row == row;
        const RowClearance& c = result.clearance[row];
        if (!touching && c.pair >= 0 && c.distance < nearMiss)
            rows.push_back(row);
    }
    return rows;
}

} // namespace

CheckResult check(const Scene& scene, std::span<const JointRow> rows, const CheckSettings& settings,
                  ComputeProgress* progress, const std::function<bool()>& keepGoing)
{
    CheckResult result;
    result.refusal = settingsRefusal(settings);
    if (!result.refusal.empty()) {
        result.summary = collisionSummary(scene, result);
        return result;
    }
    const std::size_t n = rows.size();
    result.clearance.assign(n, RowClearance{settings.clearanceRange, -1});

    const unsigned cores = settings.threads > 0 ? settings.threads : usableCores();
    // Blocks small enough to spread a short path over every core, large enough that measuring
    // the row before each block again costs little.
    const std::size_t blockRows = std::clamp<std::size_t>(n / (std::size_t(cores) * 8), 32, 512);
    const std::size_t blocks = (n + blockRows - 1) / blockRows;
    const unsigned workers =
        unsigned(std::min<std::size_t>(cores, std::max<std::size_t>(blocks, 1)));

    // Made here, one after the other: making an object writes to the shared hierarchy's box.
    const double allowance =
        settings.gougeDepth + scene.bodies().deflection[std::size_t(Body::Part)];
    std::vector<std::unique_ptr<SceneObjects>> objects;
    for (unsigned w = 0; w < workers; ++w)
        objects.push_back(std::make_unique<SceneObjects>(scene.bodies(), allowance));

    std::vector<std::vector<Contact>> blockContacts(blocks);
    std::vector<std::size_t> blockUnchecked(blocks, 0);
    const auto work = [&](std::size_t block, unsigned worker) {
        RowChecker checker(scene, rows, settings, *objects[worker], result.clearance);
        checker.checkRows(block * blockRows, std::min(n, (block + 1) * blockRows),
                          blockContacts[block], blockUnchecked[block]);
    };

    using Clock = std::chrono::steady_clock;
    Clock::time_point lastShown = Clock::now();
    if (progress)
        progress->begin(int(std::min<std::size_t>(n, INT_MAX)));
    // The progress moves every 20 ms at most; the caller is asked whether to go on each time.
    const auto poll = [&](std::size_t done) {
        if (progress && Clock::now() - lastShown >= std::chrono::milliseconds(20)) {
            lastShown = Clock::now();
            progress->advance(int(std::min<std::size_t>(std::min(n, done * blockRows), INT_MAX)));
        }
        return !keepGoing || keepGoing();
    };
    const bool finished = runBlocksOnWorkers(blocks, workers, work, poll);
    if (progress)
        progress->end();

    if (!finished) {
        CheckResult cancelled;
        cancelled.cancelled = true;
        cancelled.summary = collisionSummary(scene, cancelled);
        return cancelled;
    }
    for (std::size_t b = 0; b < blocks; ++b) {
        result.contacts.insert(result.contacts.end(), blockContacts[b].begin(),
                               blockContacts[b].end());
        result.uncheckedRows += blockUnchecked[b];
    }
    result.stretches = stretchesOf(result.contacts, scene.checkedPairs().size());
    result.nearMisses = nearMissesOf(result, settings.nearMiss);
    result.summary = collisionSummary(scene, result, settings);
    return result;
}

unsigned bodiesTouching(const Scene& scene, const CheckResult& result, std::size_t row)
{
    const auto first = std::lower_bound(result.contacts.begin(), result.contacts.end(), row,
                                        [](const Contact& c, std::size_t r) { return c.row < r; });
    unsigned bodies = 0;
    for (auto it = first; it != result.contacts.end() && it->row == row; ++it) {
        const BodyPair& pair = scene.checkedPairs()[std::size_t(it->pair)].pair;
        bodies |= 1u << unsigned(pair.near) | 1u << unsigned(pair.far);
    }
    return bodies;
}

} // namespace collision
