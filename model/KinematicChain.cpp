/*
 * Turns one row of joint values into the rigid motions that place the machine's solids, sharing
 * one set of sines and cosines.
 */
#include "KinematicChain.h"

#include <gp_Vec.hxx>

namespace kinematics {

namespace {
gp_Trsf translation(const gp_XYZ& shift)
{
    gp_Trsf motion;
    motion.SetTranslation(gp_Vec(shift));
    return motion;
}
} // namespace

gp_Trsf TableMotion::transformation() const
{
    // Folds the pivot into one translation: with A = 90, C = X = Y = 0 and pivot (0, 0, -K), the
    // turned pivot is (0, K, 0) and shift is (0, -K, -K).
    const gp_XYZ shift = xyShift + pivot - turn * pivot;
    gp_Trsf motion;
    motion.SetValues(turn(1, 1), turn(1, 2), turn(1, 3), shift.X(), turn(2, 1), turn(2, 2),
                     turn(2, 3), shift.Y(), turn(3, 1), turn(3, 2), turn(3, 3), shift.Z());
    return motion;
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
