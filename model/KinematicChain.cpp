#include "KinematicChain.h"

#include <gp_Vec.hxx>

namespace kinematics {

namespace {
// The turn by A about +X.
gp_Mat turnA(const RotaryTrig& t)
{
    return gp_Mat(1.0, 0.0, 0.0,
                  0.0, t.cA, -t.sA,
                  0.0, t.sA, t.cA);
}

// The turn by C about +Z.
gp_Mat turnC(const RotaryTrig& t)
{
    return gp_Mat(t.cC, -t.sC, 0.0,
                  t.sC, t.cC, 0.0,
                  0.0, 0.0, 1.0);
}

gp_Trsf translation(const gp_XYZ& shift)
{
    gp_Trsf motion;
    motion.SetTranslation(gp_Vec(shift));
    return motion;
}

// The pivot lies on the C axis, so C may turn about it as well as about the workpiece origin.
TableMotion tableMotion(const gp_Mat& turn, const Geometry& geometry, const Joints& joints)
{
    return {turn, gp_XYZ(0.0, 0.0, -geometry.pivotOffset), gp_XYZ(joints.x, joints.y, 0.0)};
}
} // namespace

gp_XYZ TableMotion::carried(const gp_XYZ& point) const
{
    return xyShift + pivot + turn * (point - pivot);
}

gp_XYZ TableMotion::carriedBack(const gp_XYZ& point) const
{
    return turn.Transposed() * (point - xyShift - pivot) + pivot;
}

gp_Trsf TableMotion::transformation() const
{
    const gp_XYZ shift = xyShift + pivot - turn * pivot;
    gp_Trsf motion;
    motion.SetValues(turn(1, 1), turn(1, 2), turn(1, 3), shift.X(),
                     turn(2, 1), turn(2, 2), turn(2, 3), shift.Y(),
                     turn(3, 1), turn(3, 2), turn(3, 3), shift.Z());
    return motion;
}

gp_Mat workpieceTurn(const RotaryTrig& trig)
{
    return turnA(trig) * turnC(trig);
}

TableMotion workpieceMotion(const Geometry& geometry, const Joints& joints, const RotaryTrig& trig)
{
    return tableMotion(workpieceTurn(trig), geometry, joints);
}

TableMotion trunnionMotion(const Geometry& geometry, const Joints& joints, const RotaryTrig& trig)
{
    return tableMotion(turnA(trig), geometry, joints);
}

gp_XYZ headShift(const Geometry& geometry, const Joints& joints)
{
    return gp_XYZ(0.0, 0.0, joints.z - geometry.toolLength);
}

SolidMotions solidMotions(const Geometry& geometry, const Joints& joints)
{
    const RotaryTrig trig(joints.aDeg, joints.cDeg);
    const gp_Trsf head = translation(headShift(geometry, joints));
    const gp_Trsf table = workpieceMotion(geometry, joints, trig).transformation();
    return {head,
            head,
            table,
            table,
            trunnionMotion(geometry, joints, trig).transformation(),
            translation(gp_XYZ(joints.x, joints.y, 0.0))};
}

} // namespace kinematics
