#include "KorlanTool.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <gp_Ax2.hxx>

#include <cmath>

KorlanTool::KorlanTool() = default;

bool KorlanTool::isBuildable(double newDiameter, double newLength)
{
    // Written so that NaN fails both tests.
    return std::isfinite(newDiameter) && std::isfinite(newLength) && newDiameter > 0.0
        && newLength > newDiameter * 0.5;
}

void KorlanTool::buildShape()
{
    const double radius = diameter * 0.5;
    const gp_Pnt ballCentre(0.0, 0.0, radius);
    const gp_Ax2 axis(ballCentre, gp_Dir(0.0, 0.0, 1.0));
    const TopoDS_Shape shank = BRepPrimAPI_MakeCylinder(axis, radius, length - radius).Solid();
    const TopoDS_Shape ball = BRepPrimAPI_MakeSphere(ballCentre, radius).Solid();
    setShape(BRepAlgoAPI_Fuse(ball, shank).Shape());
}
