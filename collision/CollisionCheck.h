#pragma once

#include "CollisionScene.h"
#include "JointRow.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

class ComputeProgress;

// The collision and clearance check of joint rows against a scene: at every row, and on the
// move between consecutive rows.
namespace collision {

struct CheckSettings
{
    // How deep the tool may sink into the part, beyond what the part's triangulation deviates
    // from its surface, before it gouges it (mm).
    double gougeDepth = 0.1;
    // A clearance under this at a row with no contact is a near miss (mm).
    double nearMiss = 3.0;
    // Distances are measured up to this; a row with nothing nearer shows the range itself (mm).
    double clearanceRange = 20.0;
    // The deepest contact the move between two checked rows may hide (mm).
    double motionTolerance = 0.1;
    bool betweenRows = true;
    // The threads to share the rows among; 0 takes every core the process may use.
    unsigned threads = 0;
};

// A checked pair touching at a row, or on the move to it from the row before.
struct Contact
{
    std::size_t row; // 0-based
    int pair;        // index in the scene's checkedPairs()
    double depth;    // mm, estimated from the triangles that cross; 0 when none cross
    bool onTheWay;   // on the move from the row before, both rows clear
    double fraction; // how far along that move it was found (0 at the row itself)
};

// Consecutive rows at which one pair touches.
struct Stretch
{
    int pair;
    std::size_t first;
    std::size_t last;
};

// The smallest distance at a row between the head or the tool and anything they could hit.
struct RowClearance
{
    double distance; // mm; the clearance range when nothing is nearer; NaN for an unchecked row
    int pair;        // index in checkedPairs(); -1 when nothing is within the range
};

struct CheckResult
{
    std::vector<Contact> contacts;       // by row, then by pair
    std::vector<Stretch> stretches;      // by first row
    std::vector<RowClearance> clearance; // one per row
    std::vector<std::size_t> nearMisses; // rows with no contact and a clearance under nearMiss
    std::size_t uncheckedRows = 0;       // rows with a joint that is not a finite number
    bool cancelled = false;
    // Why no row was checked (a setting no check can use); empty when they were.
    std::string refusal;
    // One line for the status bar, poses numbered from 1.
    std::string summary;
};

// Checks every row. `progress` (when given) is told of the rows done from the calling thread,
// and `keepGoing` (when given) is asked there too: once it returns false the check stops and
// its result is marked cancelled, with no findings.
CheckResult check(const Scene& scene, std::span<const JointRow> rows,
                  const CheckSettings& settings = CheckSettings(),
                  ComputeProgress* progress = nullptr, const std::function<bool()>& keepGoing = {});

// The bodies in contact at `row` (a bit per Body), for drawing them in a warning colour.
unsigned bodiesTouching(const Scene& scene, const CheckResult& result, std::size_t row);

} // namespace collision
