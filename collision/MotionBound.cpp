#include "MotionBound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace collision {

namespace {

// The joints that carry each body, from the machine's base: X/Y, then A, then C on the tables'
// side; Z alone on the head's.
struct Chain
{
    int tableDepth; // 0 none, 1 X/Y, 2 X/Y and A, 3 X/Y, A and C
    bool z;
};

Chain chainOf(Body body)
{
    switch (body) {
    case Body::Frame: return {0, false};
    case Body::XyTable: return {1, false};
    case Body::Trunnion: return {2, false};
    case Body::CTable:
    case Body::Part: return {3, false};
    case Body::Head:
    case Body::Tool: return {0, true};
    }
    return {0, false};
}

} // namespace

BodyReach bodyReach(Body body, std::span<const double> restVertices, double pivotOffset,
                    double margin)
{
    const bool turnedByC = chainOf(body).tableDepth == 3;
    double fromA = 0.0, fromC = 0.0;
    for (std::size_t i = 0; i + 2 < restVertices.size(); i += 3) {
        const double x = restVertices[i], y = restVertices[i + 1], z = restVertices[i + 2];
        const double dz = z + pivotOffset;
        const double aboutA =
            turnedByC ? std::sqrt(x * x + y * y + dz * dz) : std::sqrt(y * y + dz * dz);
        fromA = std::max(fromA, aboutA);
        fromC = std::max(fromC, std::hypot(x, y));
    }
    return {fromA + margin, fromC + margin};
}

PairMotion pairMotion(const BodyPair& pair, const BodyReach* reach)
{
    const Chain a = chainOf(pair.near), b = chainOf(pair.far);
    // The joints both chains share move the pair as one: only those beyond the common part count.
    const int shared = std::min(a.tableDepth, b.tableDepth);
    const int deeper = std::max(a.tableDepth, b.tableDepth);
    const Body turned = a.tableDepth > b.tableDepth ? pair.near : pair.far;
    PairMotion motion;
    motion.xy = shared < 1 && deeper >= 1;
    motion.z = a.z != b.z;
    if (shared < 2 && deeper >= 2)
        motion.leverA = reach[std::size_t(turned)].fromA;
    if (shared < 3 && deeper >= 3)
        motion.leverC = reach[std::size_t(turned)].fromC;
    return motion;
}

double displacement(const PairMotion& motion, const JointRow& from, const JointRow& to)
{
    constexpr double radPerDeg = std::numbers::pi / 180.0;
    const double dx = motion.xy ? to.x - from.x : 0.0;
    const double dy = motion.xy ? to.y - from.y : 0.0;
    const double dz = motion.z ? to.z - from.z : 0.0;
    return std::sqrt(dx * dx + dy * dy + dz * dz)
        + motion.leverA * std::abs(to.aDeg - from.aDeg) * radPerDeg
        + motion.leverC * std::abs(to.cDeg - from.cDeg) * radPerDeg;
}

JointRow between(const JointRow& a, const JointRow& b, double t)
{
    const auto mix = [t](double u, double v) { return u + (v - u) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.aDeg, b.aDeg), mix(a.cDeg, b.cDeg)};
}

} // namespace collision
