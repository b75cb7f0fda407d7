/*
 * Turns the raw result of a collision check, its stretches, contacts and clearance per row, into
 * findings by pose that can be shown. The run's state and settings are copied first, then three
 * passes over the result fill in the stretches, the colliding pairs and the clearance. The passes
 * rely on the contacts being sorted by row. A cancelled or refused check keeps its copied state
 * but gets no lists of contacts.
 */
#include "CollisionFindings.h"

#include "CollisionCheck.h"
#include "CollisionScene.h"

#include <algorithm>

unsigned CollisionFindings::bodiesAt(int pose) const
{
    // The entries are appended in rising pose order, which the binary search needs. It may land on
    // a later pose: with entries at 3 and 7, asking for 5 finds 7, and the comparison below turns
    // that into 0.
    const auto at = std::lower_bound(touching.begin(), touching.end(), pose,
                                     [](const TouchingBodies& t, int p) { return t.pose < p; });
    return at != touching.end() && at->pose == pose ? at->bodies : 0u;
}

namespace {

void addStretches(const collision::Scene& scene, const collision::CheckResult& result,
                  CollisionFindings& findings)
{
    const std::vector<collision::CheckedPair>& checked = scene.checkedPairs();
    // Contacts are by row, then by pair: each stretch's own are found by a walk from its first.
    for (const collision::Stretch& s : result.stretches) {
        // The deepest pose starts at the stretch's first, so a stretch whose contacts all have
        // depth 0 still names a pose of its own.
        CollisionStretch stretch{
            checked[std::size_t(s.pair)].pair, int(s.first), int(s.last), false, 0.0, int(s.first)};
        auto contact = std::lower_bound(
            result.contacts.begin(), result.contacts.end(), s.first,
            [](const collision::Contact& c, std::size_t row) { return c.row < row; });
        bool firstSeen = false;
        for (; contact != result.contacts.end() && contact->row <= s.last; ++contact) {
            if (contact->pair != s.pair)
                continue;
            if (!firstSeen) {
                stretch.onTheWay = contact->onTheWay;
                firstSeen = true;
            }
            // Strictly deeper, so of equal depths the earliest pose stays.
            if (contact->depth > stretch.deepest) {
                stretch.deepest = contact->depth;
                stretch.deepestPose = int(contact->row);
            }
        }
        findings.stretches.push_back(stretch);
    }
}

void addPairs(const collision::Scene& scene, const collision::CheckResult& result,
              CollisionFindings& findings)
{
    const std::vector<collision::CheckedPair>& checked = scene.checkedPairs();
    // Maps a checked pair's index to its place in the findings, -1 until its first contact; pairs
    // are therefore listed in the order they first touch.
    std::vector<int> slot(checked.size(), -1);
    std::vector<std::size_t> lastRow(checked.size(), 0);
    for (const collision::Contact& contact : result.contacts) {
        const std::size_t k = std::size_t(contact.pair);
        // A pair can have several contacts in one row, which count as one pose: rows 4, 4 and 5
        // make 2. The last row is compared only once the pair has a slot, so its initial 0 is not
        // mistaken for row 0.
        if (slot[k] < 0) {
            slot[k] = int(findings.pairs.size());
            findings.pairs.push_back({checked[k].pair, 0, int(contact.row), contact.onTheWay});
        } else if (lastRow[k] == contact.row) {
            continue;
        }
        ++findings.pairs[std::size_t(slot[k])].poses;
        lastRow[k] = contact.row;
    }
}

// The solids in contact at each pose, and the near misses and nearest approach of the others.
void addClearance(const collision::Scene& scene, const collision::CheckResult& result,
                  CollisionFindings& findings)
{
    std::size_t row = 0;
    auto contact = result.contacts.begin();
    for (; row < result.clearance.size(); ++row) {
        // The contact position only moves forward along with the rows, so the pass stays linear.
        while (contact != result.contacts.end() && contact->row < row)
            ++contact;
        if (contact != result.contacts.end() && contact->row == row) {
            findings.touching.push_back({int(row), collision::bodiesTouching(scene, result, row)});
            continue;
        }
        const collision::RowClearance& c = result.clearance[row];
        if (c.pair < 0)
            continue;
        if (!findings.hasNearest || c.distance < findings.nearestMm) {
            findings.hasNearest = true;
            findings.nearestMm = c.distance;
            findings.nearestPose = int(row);
            findings.nearestPair = scene.checkedPairs()[std::size_t(c.pair)].pair;
        }
        // Near misses need not be consecutive: rows 3, 4 and 9 give a count of 3 with the bounds 3
        // and 9.
        if (c.distance < findings.nearMissMm) {
            if (findings.nearMisses == 0)
                findings.firstNearMiss = int(row);
            findings.lastNearMiss = int(row);
            ++findings.nearMisses;
        }
    }
}

} // namespace

CollisionFindings collisionFindings(const collision::Scene& scene,
                                    const collision::CheckResult& result,
                                    const collision::CheckSettings& settings)
{
    CollisionFindings findings;
    findings.run = true;
    findings.cancelled = result.cancelled;
    findings.refusal = result.refusal;
    // Must be set before the clearance pass, which compares each distance with it.
    findings.nearMissMm = settings.nearMiss;
    findings.clearanceRangeMm = settings.clearanceRange;
    findings.uncheckedPoses = int(result.uncheckedRows);
    for (const collision::SceneProblem& problem : scene.problems())
        findings.problems.push_back(problem);
    if (result.cancelled || !result.refusal.empty())
        return findings;
    addStretches(scene, result, findings);
    addPairs(scene, result, findings);
    addClearance(scene, result, findings);
    return findings;
}
