/*
 * Supplies the names of the bodies and the fixed list of pairs from which a collision check picks.
 */
#include "CollisionBodies.h"

namespace collision {

const char* bodyName(Body body)
{
    switch (body) {
    case Body::Frame: return "frame";
    case Body::XyTable: return "X/Y table";
    case Body::Trunnion: return "A trunnion";
    case Body::CTable: return "C table";
    case Body::Head: return "head";
    case Body::Tool: return "tool";
    case Body::Part: return "part";
    }
    return "solid";
}

std::string pairName(const BodyPair& pair)
{
    return std::string(bodyName(pair.near)) + " and " + bodyName(pair.far);
}

const std::array<BodyPair, 17>& candidatePairs()
{
    using enum Body;
    // Of the 21 possible pairs four are absent: X/Y table with frame, and trunnion, C table and
    // part among themselves. Order within a pair matters, as == compares near with near: {Part,
    // Tool} would not match cutPair.
    static const std::array<BodyPair, 17> pairs{{
        {Head, Part},
        {Head, CTable},
        {Head, Trunnion},
        {Head, XyTable},
        {Head, Frame},
        {Tool, Part},
        {Tool, CTable},
        {Tool, Trunnion},
        {Tool, XyTable},
        {Tool, Frame},
        {Tool, Head},
        {CTable, Frame},
        {CTable, XyTable},
        {Trunnion, Frame},
        {Trunnion, XyTable},
        {Part, Frame},
        {Part, XyTable},
    }};
    return pairs;
}

} // namespace collision
