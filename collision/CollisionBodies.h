#pragma once

#include <array>
#include <cstddef>
#include <string>

// The solids the collision check moves and the pairs of them it may check.
namespace collision {

// The moving groups of the machine, the tool and the workpiece, and the fixed frame.
enum class Body : unsigned char { Frame, XyTable, Trunnion, CTable, Head, Tool, Part };

constexpr std::size_t bodyCount = 7;

// The body's name in the check's texts ("head", "C table", ...).
const char* bodyName(Body body);

// Two bodies that may touch. `near` is on the head's side or the tables' moving side, `far` the
// one it may hit; texts read "<near> touches the <far>".
struct BodyPair
{
    Body near;
    Body far;
};

inline bool operator==(const BodyPair& a, const BodyPair& b)
{
    return a.near == b.near && a.far == b.far;
}

// "head and part", for lists and the nearest approach.
std::string pairName(const BodyPair& pair);

// Every pair whose bodies move against each other: the head and the tool against the part and
// every table and the frame, the C table, the trunnion and the part against the X/Y table and
// the frame, and the tool in the head. Those that touch at rest are mounted and left out later.
const std::array<BodyPair, 17>& candidatePairs();

// The tool against the part: the pair of the cut, checked by its own rule.
constexpr BodyPair cutPair{Body::Tool, Body::Part};

} // namespace collision
