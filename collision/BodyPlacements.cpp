/*
 * Turns a joint row into the world placement of each body, in the form FCL takes, by composing its
 * motion with its rest placement.
 */
#include "BodyPlacements.h"

#include "KinematicChain.h"

namespace collision {

fcl::Transform3d toFcl(const gp_Trsf& trsf)
{
    fcl::Transform3d out = fcl::Transform3d::Identity();
    const gp_Mat& m = trsf.HVectorialPart();
    const double scale = trsf.ScaleFactor();
    // gp_Mat counts from 1 and Eigen from 0; HVectorialPart leaves the scale factor out, so it is
    // multiplied back in.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.linear()(r, c) = m(r + 1, c + 1) * scale;
    const gp_XYZ& t = trsf.TranslationPart();
    out.translation() << t.X(), t.Y(), t.Z();
    return out;
}

void placeBodies(const kinematics::Geometry& geometry, const RestPlacements& rest,
                 const JointRow& row, Placements& out)
{
    const kinematics::SolidMotions motions = kinematics::solidMotions(geometry, row);
    const auto place = [&](Body body, const gp_Trsf& motion) {
        // The right-hand factor acts first: the body is put at rest, then moved.
        out[std::size_t(body)] = toFcl(motion * rest[std::size_t(body)]);
    };
    place(Body::Frame, gp_Trsf());
    place(Body::XyTable, motions.xyTable);
    place(Body::Trunnion, motions.trunnion);
    place(Body::CTable, motions.cTable);
    place(Body::Head, motions.head);
    place(Body::Tool, motions.tool);
    place(Body::Part, motions.part);
}

} // namespace collision
