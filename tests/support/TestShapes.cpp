/*
 * Builds small shapes with the kernel's primitives, sweeps and fusions, in code and without data
 * files. Most builders return a face or a list of faces; floorWithAWall returns a whole solid
 * shape, from which flatFaceAt can pick a face by height. outerEdges serves the tests and also
 * fusedBoxTop, which recognises its face by the number of edges.
 */
#include "TestShapes.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepFill.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>

#include <cmath>
#include <utility>

namespace testshapes {

TopoDS_Face boxFace()
{
    BRepPrimAPI_MakeBox box(10., 20., 30.);
    return TopoDS::Face(TopExp_Explorer(box.Shape(), TopAbs_FACE).Current());
}

TopoDS_Face fusedBoxTop()
{
    // The boxes touch along y = 0 for x from 30 to 70, which cuts the large top's front edge at
    // those two points.
    const TopoDS_Shape large = BRepPrimAPI_MakeBox(100., 60., 20.).Shape();
    const TopoDS_Shape small = BRepPrimAPI_MakeBox(gp_Pnt(30., -20., 0.), 40., 20., 20.).Shape();
    const TopoDS_Shape fused = BRepAlgoAPI_Fuse(large, small).Shape();
    for (TopExp_Explorer faces(fused, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face face = TopoDS::Face(faces.Current());
        const BRepAdaptor_Surface surface(face);
        // Both boxes leave a top at z = 20. The small one has four edges; the large one has three
        // front pieces and three whole sides, so the count of six tells them apart.
        if (surface.GetType() == GeomAbs_Plane && surface.Plane().Location().Z() == 20.
            && outerEdges(face).size() == 6)
            return face;
    }
    return {};
}

TopoDS_Face cylinderLateralFace()
{
    BRepPrimAPI_MakeCylinder cylinder(5., 10.);
    return cylinder.Face();
}

TopoDS_Face squareWithHole(TopoDS_Edge& holeEdge)
{
    BRepBuilderAPI_MakePolygon square(gp_Pnt(-20., -20., 0.), gp_Pnt(20., -20., 0.),
                                      gp_Pnt(20., 20., 0.), gp_Pnt(-20., 20., 0.), true);
    holeEdge = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 5.));
    // The hole runs clockwise, against the outer boundary, as the face's material requires.
    const TopoDS_Wire hole = TopoDS::Wire(BRepBuilderAPI_MakeWire(holeEdge).Wire().Reversed());
    BRepBuilderAPI_MakeFace face(square.Wire(), true);
    face.Add(hole);
    return face.Face();
}

TopoDS_Face polygonFace(int sides)
{
    BRepBuilderAPI_MakePolygon polygon;
    for (int i = 0; i < sides; ++i) {
        // The corners lie on a circle of radius 50: four sides give (50, 0), (0, 50), (-50, 0) and
        // (0, -50). The loop stops short of the full turn because Close() adds the last edge. At
        // least three sides are needed for a face.
        const double aRad = 2. * M_PI * i / sides;
        polygon.Add(gp_Pnt(50. * std::cos(aRad), 50. * std::sin(aRad), 0.));
    }
    polygon.Close();
    return BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face();
}

std::vector<TopoDS_Face> turnedPartFaces()
{
    BRepBuilderAPI_MakePolygon profile;
    // The profile starts and ends on the axis and is left open there. Its six segments sweep a
    // disc, a cylinder, a cone, a cylinder, a cone and a disc.
    for (const auto& [r, z] :
         {std::pair{0., 0.}, {40., 0.}, {40., 10.}, {30., 20.}, {30., 40.}, {20., 45.}, {0., 45.}})
        profile.Add(gp_Pnt(r, 0., z));
    BRepPrimAPI_MakeRevol turned(profile.Wire(), gp_Ax1(gp_Pnt(), gp_Dir(0., 0., 1.)));
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer it(turned.Shape(), TopAbs_FACE); it.More(); it.Next())
        faces.push_back(TopoDS::Face(it.Current()));
    return faces;
}

namespace {

// A helix about Z of the given radius, rising `pitch` per turn from the XY plane.
TopoDS_Edge helix(double radius, double pitch, double turns)
{
    const Handle(Geom_CylindricalSurface) cylinder =
        new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(), gp_Dir(0., 0., 1.)), radius);
    // A straight line on the cylinder's (angle, height) parameters.
    const Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(0., 0.), gp_Dir2d(2. * M_PI, pitch));
    // gp_Dir2d is normalised, so the line's parameter is a length in the (angle, height) plane and
    // one turn takes hypot(2π, pitch). A pitch of 10 gives about 11.81 per turn, and three turns
    // end near 35.43.
    TopoDS_Edge edge =
        BRepBuilderAPI_MakeEdge(line, cylinder, 0., turns * std::hypot(2. * M_PI, pitch));
    // The edge has just a curve on the cylinder so far; the ruled face needs a curve in space.
    BRepLib::BuildCurves3d(edge);
    return edge;
}

} // namespace

TopoDS_Face helicalRamp(double inner, double width, double pitch, double turns)
{
    // Both helices share pitch and turns, so points at the same angle have the same height and the
    // lines ruled between them are level.
    return BRepFill::Face(helix(inner, pitch, turns), helix(inner + width, pitch, turns));
}

std::vector<TopoDS_Edge> outerEdges(const TopoDS_Face& face)
{
    std::vector<TopoDS_Edge> edges;
    // Repeats are kept: a cylinder's lateral face gives four entries, two circles and the seam
    // twice.
    for (TopExp_Explorer it(BRepTools::OuterWire(face), TopAbs_EDGE); it.More(); it.Next())
        edges.push_back(TopoDS::Edge(it.Current()));
    return edges;
}

TopoDS_Shape floorWithAWall()
{
    BRepAlgoAPI_Fuse fuse(BRepPrimAPI_MakeBox(gp_Pnt(-60, -60, 0), gp_Pnt(60, 60, 10)).Solid(),
                          BRepPrimAPI_MakeBox(gp_Pnt(-60, 40, 0), gp_Pnt(60, 60, 150)).Solid());
    // Merges the coplanar faces that the fusion leaves split where floor and wall meet, such as
    // those on the back and the two ends.
    fuse.SimplifyResult();
    return fuse.Shape();
}

TopoDS_Face flatFaceAt(const TopoDS_Shape& shape, double z)
{
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        // A fresh box for each face, as Add() only enlarges the one it is given.
        Bnd_Box box;
        BRepBndLib::Add(it.Current(), box);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        // Both ends must match: at z = 10 the wall's front also starts there but rises to 150. The
        // margin absorbs the tolerance by which the kernel widens the box.
        if (std::abs(z0 - z) < 1e-3 && std::abs(z1 - z) < 1e-3)
            return TopoDS::Face(it.Current());
    }
    return {};
}

} // namespace testshapes
