/*
 * Models the tool as a ball fused to a cylindrical shank.
 */
#include "KorlanTool.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <gp_Ax2.hxx>

KorlanTool::KorlanTool() = default;

void KorlanTool::buildShape()
{
    setShape(solid(diameter, length));
}

TopoDS_Shape KorlanTool::solid(double diameter, double length)
{
    const double radius = diameter * 0.5;
    const gp_Pnt ballCentre(0.0, 0.0, radius);
    const gp_Ax2 axis(ballCentre, gp_Dir(0.0, 0.0, 1.0));
    // The shank starts at the ball's centre, so diameter 19.05 and length 161.3662 give a cylinder
    // 151.8412 high, ending at 161.3662.
    const TopoDS_Shape shank = BRepPrimAPI_MakeCylinder(axis, radius, length - radius).Solid();
    const TopoDS_Shape ball = BRepPrimAPI_MakeSphere(ballCentre, radius).Solid();
    return BRepAlgoAPI_Fuse(ball, shank).Shape();
}
