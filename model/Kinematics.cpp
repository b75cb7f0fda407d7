#include "Kinematics.h"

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

gp_Mat rotationMatrix(const RotaryTrig& t)
{
    return gp_Mat(t.cC, t.cA * t.sC, t.sA * t.sC,
                  -t.sC, t.cA * t.cC, t.sA * t.cC,
                  0.0, -t.sA, t.cA);
}

gp_XYZ tipPosition(const Geometry& geometry, const Joints& joints, const RotaryTrig& t)
{
    const double h = joints.z + geometry.pivotOffset - geometry.toolLength;
    return gp_XYZ(t.sA * t.sC * h - (t.cA * t.sC * joints.y + t.cC * joints.x),
                  t.sA * t.cC * h + (t.sC * joints.x - t.cA * t.cC * joints.y),
                  t.cA * h + t.sA * joints.y - geometry.pivotOffset);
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
    return true;
}

} // namespace kinematics
