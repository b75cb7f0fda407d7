#include "SegmentDistance.h"

#include <algorithm>
#include <cmath>

namespace collision {

using fcl::Vector3d;

double pointTriangleDistance(const Vector3d& p, const Vector3d& a, const Vector3d& b,
                             const Vector3d& c)
{
    // The nearest point lies in one of seven regions: a vertex, an edge or the face.
    const Vector3d ab = b - a, ac = c - a, ap = p - a;
    const double d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0.0 && d2 <= 0.0)
        return ap.norm();
    const Vector3d bp = p - b;
    const double d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0.0 && d4 <= d3)
        return bp.norm();
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0)
        return (p - (a + ab * (d1 / (d1 - d3)))).norm();
    const Vector3d cp = p - c;
    const double d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0.0 && d5 <= d6)
        return cp.norm();
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0)
        return (p - (a + ac * (d2 / (d2 - d6)))).norm();
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0)
        return (p - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))))).norm();
    const double denominator = 1.0 / (va + vb + vc);
    return (p - (a + ab * (vb * denominator) + ac * (vc * denominator))).norm();
}

double segmentSegmentDistance(const Vector3d& p1, const Vector3d& q1, const Vector3d& p2,
                              const Vector3d& q2)
{
    // The parameters s on the first and t on the second of the nearest points, each clamped to
    // its segment, the other one then recomputed for the clamped value.
    const Vector3d d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = d1.squaredNorm(), e = d2.squaredNorm(), f = d2.dot(r);
    constexpr double tiny = 1e-24;
    double s = 0.0, t = 0.0;
    if (a <= tiny && e <= tiny)
        return r.norm();
    if (a <= tiny) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = d1.dot(r);
        if (e <= tiny) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = d1.dot(d2);
            const double denominator = a * e - b * b;
            s = denominator > tiny ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0.0) {
                t = 0.0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1.0) {
                t = 1.0;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).norm();
}

namespace {

// Whether segment [p, q] passes through triangle abc (its ends on either side of the plane and
// the crossing point inside the triangle).
bool crosses(const Vector3d& p, const Vector3d& q, const Vector3d& a, const Vector3d& b,
             const Vector3d& c)
{
    const Vector3d normal = (b - a).cross(c - a);
    const double sp = normal.dot(p - a), sq = normal.dot(q - a);
    if ((sp > 0.0 && sq > 0.0) || (sp < 0.0 && sq < 0.0) || sp == sq)
        return false;
    const Vector3d x = p + (q - p) * (sp / (sp - sq));
    const double u = normal.dot((b - a).cross(x - a));
    const double v = normal.dot((c - b).cross(x - b));
    const double w = normal.dot((a - c).cross(x - c));
    return (u >= 0.0 && v >= 0.0 && w >= 0.0) || (u <= 0.0 && v <= 0.0 && w <= 0.0);
}

// The segment as a rectangle swept by a sphere of no radius, the hierarchy's distance volume.
fcl::RSSd segmentVolume(const Vector3d& a, const Vector3d& b)
{
    fcl::RSSd volume;
    const Vector3d d = b - a;
    const double length = d.norm();
    const Vector3d along = length > 0.0 ? Vector3d(d / length) : Vector3d::UnitX();
    const Vector3d across = along.unitOrthogonal();
    volume.axis.col(0) = along;
    volume.axis.col(1) = across;
    volume.axis.col(2) = along.cross(across);
    volume.To = a;
    volume.l[0] = length;
    volume.l[1] = 0.0;
    volume.r = 0.0;
    return volume;
}

} // namespace

double segmentTriangleDistance(const Vector3d& p, const Vector3d& q, const Vector3d& a,
                               const Vector3d& b, const Vector3d& c)
{
    // Apart, the nearest points are an end of the segment and the triangle, or the segment and
    // an edge.
    if (crosses(p, q, a, b, c))
        return 0.0;
    return std::min({pointTriangleDistance(p, a, b, c), pointTriangleDistance(q, a, b, c),
                     segmentSegmentDistance(p, q, a, b), segmentSegmentDistance(p, q, b, c),
                     segmentSegmentDistance(p, q, c, a)});
}

double segmentDistance(const MeshModel& model, const Vector3d& a, const Vector3d& b, double limit,
                       TraversalStack& stack)
{
    if (model.getNumBVs() == 0)
        return limit;
    const fcl::RSSd segment = segmentVolume(a, b);
    double best = limit;
    stack.clear();
    stack.emplace_back(0, model.getBV(0).bv.rss.distance(segment));
    while (!stack.empty()) {
        const auto [index, bound] = stack.back();
        stack.pop_back();
        if (bound >= best)
            continue;
        const fcl::BVNode<fcl::OBBRSSd>& node = model.getBV(index);
        if (node.isLeaf()) {
            const fcl::Triangle& t = model.tri_indices[node.primitiveId()];
            best = std::min(best,
                            segmentTriangleDistance(a, b, model.vertices[t[0]],
                                                    model.vertices[t[1]], model.vertices[t[2]]));
            if (best <= 0.0)
                return 0.0;
            continue;
        }
        const int left = node.leftChild(), right = node.rightChild();
        const double toLeft = model.getBV(left).bv.rss.distance(segment);
        const double toRight = model.getBV(right).bv.rss.distance(segment);
        // The nearer child on top, so that it is visited first and tightens the best distance.
        if (toLeft < toRight) {
            if (toRight < best)
                stack.emplace_back(right, toRight);
            if (toLeft < best)
                stack.emplace_back(left, toLeft);
        } else {
            if (toLeft < best)
                stack.emplace_back(left, toLeft);
            if (toRight < best)
                stack.emplace_back(right, toRight);
        }
    }
    return best;
}

} // namespace collision
