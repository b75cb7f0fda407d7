#pragma once

#include "Kinematics.h"

#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

// The machine's kinematic chain as the motions of its solids away from their rest placements,
// in the machine's fixed frame: the workpiece on C, C on A, A on X/Y; the tool in the Z head.
// The frame never moves. Every pose of the machine and every tool tip comes from here.
namespace kinematics {

// A motion of the tables' side: a turn about the pivot (where the A axis crosses the C axis),
// then the X/Y shift. It carries a point p to xyShift + pivot + turn (p - pivot).
struct TableMotion
{
    gp_Mat turn;
    gp_XYZ pivot;
    gp_XYZ xyShift;

    // Where the motion carries a point.
    gp_XYZ carried(const gp_XYZ& point) const;
    // The point that the motion carries onto `point`.
    gp_XYZ carriedBack(const gp_XYZ& point) const;
    // The same motion as a transformation, to move a solid by.
    gp_Trsf transformation() const;
};

// The workpiece's turn on the tables: C about its own Z axis, then A about the A axis.
gp_Mat workpieceTurn(const RotaryTrig& trig);

// The workpiece's and C table's motion: C, then A about the axis pivotOffset below the
// workpiece origin, then X/Y.
TableMotion workpieceMotion(const Geometry& geometry, const Joints& joints,
                            const RotaryTrig& trig);

// The trunnion's motion: the workpiece's without the turn by C.
TableMotion trunnionMotion(const Geometry& geometry, const Joints& joints,
                           const RotaryTrig& trig);

// The head's and the tool's motion, a shift along Z: the tool's tip, at the tool's origin,
// goes to (0, 0, Z - toolLength).
gp_XYZ headShift(const Geometry& geometry, const Joints& joints);

// What each moving solid's display applies on top of its rest placement for one joint row.
struct SolidMotions
{
    gp_Trsf tool;
    gp_Trsf head;     // the Z head, `tableZ`
    gp_Trsf part;     // the workpiece
    gp_Trsf cTable;
    gp_Trsf trunnion; // the A trunnion, `tableA`
    gp_Trsf xyTable;
};

SolidMotions solidMotions(const Geometry& geometry, const Joints& joints);

} // namespace kinematics
