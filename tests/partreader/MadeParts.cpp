/*
 * Builds two shapes in memory from fixed numbers, with no file read. One is a closed planar
 * profile swept about Z into a solid of revolution; the other is a compound of separate spline
 * faces sampled from a single height formula. Neither function meshes its result, so a caller gets
 * bare geometry.
 */
#include "MadeParts.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>

#include <cmath>

TopoDS_Shape turnedPart()
{
    // The profile in the XZ half-plane x >= 0, from the axis at the bottom round to the axis
    // at the top: a flange, a rounded shoulder, a waisted neck drawn as a spline, a chamfer.
    const gp_Pnt axisBottom(0, 0, 0), flangeOut(40, 0, 0), flangeTop(40, 0, 12),
        shoulder(25, 0, 20), neckTop(18, 0, 70), chamferIn(12, 0, 76), axisTop(0, 0, 76);
    // The first and last points repeat `shoulder` and `neckTop`: the wire takes an edge only where
    // it meets those already added, so moving one of these means moving its twin.
    TColgp_Array1OfPnt neck(1, 5);
    neck(1) = gp_Pnt(25, 0, 20);
    neck(2) = gp_Pnt(21, 0, 32);
    neck(3) = gp_Pnt(16, 0, 45);
    neck(4) = gp_Pnt(17, 0, 58);
    neck(5) = gp_Pnt(18, 0, 70);
    BRepBuilderAPI_MakeWire profile;
    profile.Add(BRepBuilderAPI_MakeEdge(axisBottom, flangeOut).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(flangeOut, flangeTop).Edge());
    profile.Add(
        BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(flangeTop, gp_Pnt(35, 0, 18), shoulder).Value())
            .Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(GeomAPI_PointsToBSpline(neck).Curve()).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(neckTop, chamferIn).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(chamferIn, axisTop).Edge());
    profile.Add(BRepBuilderAPI_MakeEdge(axisTop, axisBottom).Edge());
    const TopoDS_Face section = BRepBuilderAPI_MakeFace(profile.Wire(), true).Face();
    // With no angle given the sweep is a full turn. The closing edge lies on the axis and sweeps
    // no face, so seven edges give six faces.
    return BRepPrimAPI_MakeRevol(section, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))).Shape();
}

TopoDS_Shape freeformSkin(int n)
{
    constexpr int poles = 24;
    constexpr double side = 100.0;
    BRep_Builder builder;
    TopoDS_Compound skin;
    builder.MakeCompound(skin);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            TColgp_Array2OfPnt points(1, poles, 1, poles);
            for (int u = 1; u <= poles; ++u)
                for (int v = 1; v <= poles; ++v) {
                    // Both end samples lie on the patch border, so neighbours sample the same
                    // points there: x = 200 for i = 1, u = 24 and for i = 2, u = 1.
                    const double x = side * (i + (u - 1) / double(poles - 1));
                    const double y = side * (j + (v - 1) / double(poles - 1));
                    points(u, v) =
                        gp_Pnt(x, y, 8.0 * std::sin(x / 6.0) * std::cos(y / 5.0) + 0.002 * x * y);
                }
            // The grid holds points to approximate, not control poles; both degree bounds are 3,
            // which keeps the patch bicubic.
            const Handle(Geom_BSplineSurface) surface =
                GeomAPI_PointsToBSplineSurface(points, 3, 3).Surface();
            builder.Add(skin, BRepBuilderAPI_MakeFace(surface, 1e-6).Face());
        }
    return skin;
}
