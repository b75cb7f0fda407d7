#include "TestShapes.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <cmath>

namespace testshapes {

TopoDS_Face boxFace()
{
    BRepPrimAPI_MakeBox box(10., 20., 30.);
    return TopoDS::Face(TopExp_Explorer(box.Shape(), TopAbs_FACE).Current());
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
        const double aRad = 2. * M_PI * i / sides;
        polygon.Add(gp_Pnt(50. * std::cos(aRad), 50. * std::sin(aRad), 0.));
    }
    polygon.Close();
    return BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face();
}

std::vector<TopoDS_Edge> outerEdges(const TopoDS_Face& face)
{
    std::vector<TopoDS_Edge> edges;
    for (TopExp_Explorer it(BRepTools::OuterWire(face), TopAbs_EDGE); it.More(); it.Next())
        edges.push_back(TopoDS::Edge(it.Current()));
    return edges;
}

}
