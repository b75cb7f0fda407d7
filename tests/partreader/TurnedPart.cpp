#include "TurnedPart.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax1.hxx>

TopoDS_Shape turnedPart()
{
    // The profile in the XZ half-plane x >= 0, from the axis at the bottom round to the axis
    // at the top: a flange, a rounded shoulder, a waisted neck drawn as a spline, a chamfer.
    const gp_Pnt axisBottom(0, 0, 0), flangeOut(40, 0, 0), flangeTop(40, 0, 12), shoulder(25, 0, 20),
        neckTop(18, 0, 70), chamferIn(12, 0, 76), axisTop(0, 0, 76);
    TColgp_Array1OfPnt neck(1, 5);
    neck(1) = gp_Pnt(25, 0, 20);
    neck(2) = gp_Pnt(21, 0, 32);
    neck(3) = gp_Pnt(16, 0, 45);
    neck(4) = gp_Pnt(17, 0, 58);
    neck(5) = gp_Pnt(18, 0, 70);
    BRepBuilderAPI_MakeWire profile;
    profile.Add(BRepBuilderAPI_MakeEdge(axisBottom, flangeOut).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(flangeOut, flangeTop).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(flangeTop, gp_Pnt(35, 0, 18), shoulder).Value()).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(GeomAPI_PointsToBSpline(neck).Curve()).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(neckTop, chamferIn).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(chamferIn, axisTop).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(axisTop, axisBottom).Edge());
    const TopoDS_Face section = BRepBuilderAPI_MakeFace(profile.Wire(), true).Face();
    return BRepPrimAPI_MakeRevol(section, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))).Shape();
}
