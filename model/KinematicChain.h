#pragma once

#include "Kinematics.h"

#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

// The machine's kinematic chain as the motions of its solids away from their rest placements,
// in the machine's fixed frame: the workpiece on C, C on A, A on X/Y; the tool in the Z head.
// The frame never moves. Every pose of the machine and every tool tip comes from here.
// The links the solvers take at each iteration are inline: a matrix handed back through
// memory between functions costs them more than the arithmetic.
namespace kinematics {

// A motion of the tables' side: a turn about the pivot (where the A axis crosses the C axis),
// then the X/Y shift. It carries a point p to xyShift + pivot + turn (p - pivot).
struct TableMotion
{
    gp_Mat turn;
    gp_XYZ pivot;
    gp_XYZ xyShift;

    // The point that the motion carries onto `point`; the turn's transpose undoes it.
    gp_XYZ carriedBack(const gp_XYZ& point) const
    {
        return turnedBack(point - xyShift - pivot) + pivot;
    }
    // A vector from the pivot, turned back by the transpose of the turn.
    gp_XYZ turnedBack(const gp_XYZ& v) const
    {
        return gp_XYZ(turn(1, 1) * v.X() + turn(2, 1) * v.Y() + turn(3, 1) * v.Z(),
                      turn(1, 2) * v.X() + turn(2, 2) * v.Y() + turn(3, 2) * v.Z(),
                      turn(1, 3) * v.X() + turn(2, 3) * v.Y() + turn(3, 3) * v.Z());
    }
    // The same motion as a transformation, to move a solid by.
    gp_Trsf transformation() const;
};

// The turn by A about +X.
inline gp_Mat turnA(const RotaryTrig& t)
{
    return gp_Mat(1.0, 0.0, 0.0, 0.0, t.cA, -t.sA, 0.0, t.sA, t.cA);
}

// The turn by C about +Z.
inline gp_Mat turnC(const RotaryTrig& t)
{
    return gp_Mat(t.cC, -t.sC, 0.0, t.sC, t.cC, 0.0, 0.0, 0.0, 1.0);
}

// The workpiece's turn on the tables: C about its own Z axis, then A about the A axis.
inline gp_Mat workpieceTurn(const RotaryTrig& trig)
{
    return turnA(trig) * turnC(trig);
}

// A table's motion with the given turn. The pivot lies on the C axis, so C may turn about it
// as well as about the workpiece origin.
inline TableMotion tableMotion(const gp_Mat& turn, const Geometry& geometry, const Joints& joints)
{
    return {turn, gp_XYZ(0.0, 0.0, -geometry.pivotOffset), gp_XYZ(joints.x, joints.y, 0.0)};
}

// The workpiece's and C table's motion: C, then A about the axis pivotOffset below the
// workpiece origin, then X/Y.
inline TableMotion workpieceMotion(const Geometry& geometry, const Joints& joints,
                                   const RotaryTrig& trig)
{
    return tableMotion(workpieceTurn(trig), geometry, joints);
}

// The trunnion's motion: the workpiece's without the turn by C.
inline TableMotion trunnionMotion(const Geometry& geometry, const Joints& joints,
                                  const RotaryTrig& trig)
{
    return tableMotion(turnA(trig), geometry, joints);
}

// The head's and the tool's motion, a shift along Z: the tool's tip, at the tool's origin,
// goes to (0, 0, Z - toolLength).
inline gp_XYZ headShift(const Geometry& geometry, const Joints& joints)
{
    return gp_XYZ(0.0, 0.0, joints.z - geometry.toolLength);
}

// What each moving solid's display applies on top of its rest placement for one joint row.
struct SolidMotions
{
    gp_Trsf tool;
    gp_Trsf head; // the Z head, `tableZ`
    gp_Trsf part; // the workpiece
    gp_Trsf cTable;
    gp_Trsf trunnion; // the A trunnion, `tableA`
    gp_Trsf xyTable;
};

SolidMotions solidMotions(const Geometry& geometry, const Joints& joints);

} // namespace kinematics
