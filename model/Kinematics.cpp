#include "Kinematics.h"

#include <Standard_Real.hxx>

#include <algorithm>
#include <cmath>

namespace kinematics {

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
    const double aRad = degToRad(aDeg);
    const double cRad = degToRad(cDeg);
    const double sA = std::sin(aRad), cA = std::cos(aRad);
    const double sC = std::sin(cRad), cC = std::cos(cRad);
    return gp_Mat(cC, cA * sC, sA * sC,
                  -sC, cA * cC, sA * cC,
                  0.0, -sA, cA);
}

void forward(const Geometry& geometry, const Joints& joints, gp_XYZ& tip, gp_Mat& orientation)
{
    const double aRad = degToRad(joints.aDeg);
    const double cRad = degToRad(joints.cDeg);
    const double sA = std::sin(aRad), cA = std::cos(aRad);
    const double sC = std::sin(cRad), cC = std::cos(cRad);
    const double h = joints.z + geometry.pivotOffset - geometry.toolLength;
    tip.SetX(sA * sC * h - (cA * sC * joints.y + cC * joints.x));
    tip.SetY(sA * cC * h + (sC * joints.x - cA * cC * joints.y));
    tip.SetZ(cA * h + sA * joints.y - geometry.pivotOffset);
    orientation = rotationMatrix(joints.aDeg, joints.cDeg);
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
