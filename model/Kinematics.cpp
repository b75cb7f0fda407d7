#include "Kinematics.h"

#include "KinematicChain.h"

#include <Standard_Real.hxx>

#include <algorithm>
#include <cmath>

namespace kinematics {

RotaryTrig::RotaryTrig(double aDeg, double cDeg)
{
    const double aRad = degToRad(aDeg);
    const double cRad = degToRad(cDeg);
    sA = std::sin(aRad);
    cA = std::cos(aRad);
    sC = std::sin(cRad);
    cC = std::cos(cRad);
}

double degToRad(double aDeg)
{
    return aDeg * M_PI * 0.005555555555555556;
}

double radToDeg(double aRad)
{
    return aRad * 180.0 / M_PI;
}

bool rotaryAngles(const gp_Dir& axis, double& aDeg, double& cDeg, double hintC)
{
    const double aRad = std::acos(std::clamp(axis.Z(), -1.0, 1.0));
    if (aRad == 0.0) {
        aDeg = 0.0;
        cDeg = hintC;
        return true;
    }
    const double s = std::sin(aRad);
    // For a unit axis |n.x|, |n.y| <= sin(a); a quotient above 1 is rounding only.
    const double qy = std::clamp(axis.Y() / s, -1.0, 1.0);
    const double qx = std::clamp(axis.X() / s, -1.0, 1.0);
    cDeg = radToDeg(std::atan2(qx, qy));
    aDeg = radToDeg(aRad);
    return true;
}

gp_Mat rotationMatrix(double aDeg, double cDeg)
{
    return rotationMatrix(RotaryTrig(aDeg, cDeg));
}

// Machine directions seen from the workpiece: the workpiece's turn undone.
gp_Mat rotationMatrix(const RotaryTrig& trig)
{
    return workpieceTurn(trig).Transposed();
}

// The tip in the machine's frame, where the head carries it, seen from the moved workpiece.
gp_XYZ tipPosition(const Geometry& geometry, const Joints& joints, const RotaryTrig& trig)
{
    const TableMotion motion = workpieceMotion(geometry, joints, trig);
    // The head's shift less the X/Y shift, from the pivot: carriedBack(headShift(...)) with
    // its height summed as (Z + K) - L, the order the joint tables have always been computed
    // in, so that they stay the same to the last bit.
    const gp_XYZ fromPivot(-joints.x, -joints.y,
                           joints.z + geometry.pivotOffset - geometry.toolLength);
    return motion.turnedBack(fromPivot) + motion.pivot;
}

void forward(const Geometry& geometry, const Joints& joints, gp_XYZ& tip, gp_Mat& orientation)
{
    const RotaryTrig trig(joints.aDeg, joints.cDeg);
    tip = tipPosition(geometry, joints, trig);
    orientation = rotationMatrix(trig);
}

bool inverse(const Geometry& geometry, const gp_Pnt& point, const gp_Dir& axis, Joints& joints)
{
    double aDeg = 0.0;
    double cDeg = 0.0;
    if (!rotaryAngles(axis, aDeg, cDeg, 0.0))
        return false;
    linearJoints(geometry, point, aDeg, cDeg, joints);
    return true;
}

void linearJoints(const Geometry& geometry, const gp_Pnt& point, double aDeg, double cDeg,
                  Joints& joints)
{
    const double aRad = degToRad(aDeg);
    const double cRad = degToRad(cDeg);
    const double sA = std::sin(aRad), cA = std::cos(aRad);
    const double sC = std::sin(cRad), cC = std::cos(cRad);
    const double k = geometry.pivotOffset;
    const double u = point.X() * sC + point.Y() * cC;
    joints.x = point.Y() * sC - point.X() * cC;
    joints.y = (point.Z() + k) * sA - cA * u;
    joints.z = sA * u + cA * (point.Z() + k) - (k - geometry.toolLength);
    joints.aDeg = aDeg;
    joints.cDeg = cDeg;
}

} // namespace kinematics
