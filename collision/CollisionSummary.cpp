/*
 * Puts the findings of a check into one line of text. A refusal or a cancelled run answers at
 * once; otherwise phrases are gathered in a fixed order, the touching pairs, the nearest approach,
 * near misses, unchecked rows and the scene's own problems, and joined with semicolons. Rows are
 * counted from 0 in the result and shown from 1 in the text.
 */
#include "CollisionSummary.h"

#include <cstdio>
#include <vector>

namespace collision {

namespace {

std::string poses(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " pose" : " poses");
}

// "head touches the part at 12 poses, first at pose 140" for one pair.
std::string pairSentence(const BodyPair& pair, std::size_t rows, const Contact& first)
{
    const std::string what = pair == cutPair
        ? std::string("tool gouges the part")
        : std::string(bodyName(pair.near)) + " touches the " + bodyName(pair.far);
    const std::string where = first.onTheWay ? "first on the way to pose " : "first at pose ";
    return what + " at " + poses(rows) + ", " + where + std::to_string(first.row + 1);
}

std::string nearestApproach(const Scene& scene, const CheckResult& result,
                            const CheckSettings& settings)
{
    // The nearest approach of the rows that touch nothing: a touch says more than a distance.
    std::vector<bool> touching(result.clearance.size(), false);
    for (const Contact& contact : result.contacts)
        touching[contact.row] = true;
    // The list's size means no row found yet. A row whose pair is -1 holds the range, not a
    // measured distance, and is passed over; on equal distances the earlier row stays.
    std::size_t best = result.clearance.size();
    for (std::size_t row = 0; row < result.clearance.size(); ++row) {
        const RowClearance& c = result.clearance[row];
        if (!touching[row] && c.pair >= 0
            && (best == result.clearance.size() || c.distance < result.clearance[best].distance))
            best = row;
    }
    if (best == result.clearance.size())
        return "nothing nearer than " + millimetres(settings.clearanceRange)
            + " mm to the head or the tool";
    const RowClearance& c = result.clearance[best];
    return "nearest approach " + millimetres(c.distance) + " mm at pose " + std::to_string(best + 1)
        + " (" + pairName(scene.checkedPairs()[std::size_t(c.pair)].pair) + ")";
}

} // namespace

std::string millimetres(double value)
{
    char text[32];
    // The number of decimals is chosen before rounding, so 9.996 prints as 10.00 and then shrinks
    // to 10. The loop ends with the point, which keeps the zeros of whole numbers.
    std::snprintf(text, sizeof text, value < 10.0 ? "%.2f" : "%.1f", value);
    std::string s = text;
    while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
        const bool point = s.back() == '.';
        s.pop_back();
        if (point)
            break;
    }
    return s;
}

std::string collisionSummary(const Scene& scene, const CheckResult& result,
                             const CheckSettings& settings)
{
    if (!result.refusal.empty())
        return "collision check not run: " + result.refusal;
    if (result.cancelled)
        return "collision check cancelled";
    std::vector<std::string> parts;
    const std::vector<CheckedPair>& pairs = scene.checkedPairs();
    std::vector<std::size_t> rows(pairs.size(), 0);
    std::vector<const Contact*> first(pairs.size(), nullptr);
    // Starts at a row number no contact has, so that row 0 is counted too. Contacts come sorted by
    // row, and a pair found twice at one row counts once: rows 4, 4 and 7 make 2 poses.
    std::vector<std::size_t> lastRow(pairs.size(), result.clearance.size());
    std::vector<int> order;
    for (const Contact& contact : result.contacts) {
        const std::size_t k = std::size_t(contact.pair);
        if (!first[k]) {
            first[k] = &contact;
            // Keeps the pairs in the order they first touch, whatever their index.
            order.push_back(contact.pair);
        }
        if (lastRow[k] != contact.row)
            ++rows[k];
        lastRow[k] = contact.row;
    }
    for (int k : order)
        parts.push_back(
            pairSentence(pairs[std::size_t(k)].pair, rows[std::size_t(k)], *first[std::size_t(k)]));
    if (order.empty())
        parts.push_back("no collision");
    if (!result.clearance.empty())
        parts.push_back(nearestApproach(scene, result, settings));
    if (!result.nearMisses.empty())
        parts.push_back(poses(result.nearMisses.size()) + " nearer than "
                        + millimetres(settings.nearMiss) + " mm");
    if (result.uncheckedRows > 0)
        parts.push_back(poses(result.uncheckedRows) + " not checked (a joint is not a number)");
    // Bodies left out of the check are named even after "no collision", which covers only what was
    // checked.
    for (const SceneProblem& problem : scene.problems())
        parts.push_back(problem.text);
    std::string line;
    for (const std::string& part : parts)
        line += (line.empty() ? "" : "; ") + part;
    return line;
}

} // namespace collision
