/*
 * Builds three sample workpieces, each from a box centred on the Z axis and standing on z = 0. The
 * box is then filleted, intersected with a cylinder or drilled by one. Both Boolean results go
 * through onlySolid, which takes the solid out of the result and throws when there is none.
 */
#include "SampleParts.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <stdexcept>

namespace parts {

namespace {

// The only solid of a Boolean result, with coplanar faces merged.
TopoDS_Shape onlySolid(const TopoDS_Shape& shape)
{
    ShapeUpgrade_UnifySameDomain unify(shape, true, true, false);
    unify.Build();
    TopExp_Explorer it(unify.Shape(), TopAbs_SOLID);
    if (!it.More())
        throw std::runtime_error("Boolean result has no solid");
    return it.Current();
}

// An axis-aligned box centred on the Z axis, standing on z = 0.
TopoDS_Shape centredBox(double dx, double dy, double dz)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(-dx / 2, -dy / 2, 0.0), dx, dy, dz).Shape();
}

} // namespace

TopoDS_Shape filletedPlate()
{
    const TopoDS_Shape plate = centredBox(120.0, 80.0, 15.0);
    BRepFilletAPI_MakeFillet fillet(plate);
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(plate, TopAbs_EDGE, edges);
    // The map counts from 1 and holds each edge once, though two faces share it. Upright edges
    // have ends 15 apart in Z, level ones 0, so the limit of 1.0 picks the four upright ones.
    for (int i = 1; i <= edges.Extent(); ++i) {
        TopoDS_Vertex a, b;
        TopExp::Vertices(TopoDS::Edge(edges(i)), a, b);
        if (std::abs(BRep_Tool::Pnt(a).Z() - BRep_Tool::Pnt(b).Z()) > 1.0)
            fillet.Add(12.0, TopoDS::Edge(edges(i)));
    }
    fillet.Build();
    if (!fillet.IsDone())
        throw std::runtime_error("plate fillet failed");
    return fillet.Shape();
}

TopoDS_Shape cylinderCap()
{
    // The arc's highest line is z = 60 at x = 0; at x = +/-50 the top is z ~ 46.6.
    const double radius = 100.0;
    const TopoDS_Shape block = centredBox(100.0, 80.0, 80.0);
    // Runs from y = -60 to 60, past the block's -40 to 40, so its flat ends never shape the part.
    const TopoDS_Shape roll =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0.0, -60.0, 60.0 - radius), gp::DY()), radius, 120.0)
            .Shape();
    return onlySolid(BRepAlgoAPI_Common(block, roll).Shape());
}

TopoDS_Shape plateWithHole()
{
    const TopoDS_Shape plate = centredBox(100.0, 70.0, 12.0);
    // Spans z = -1 to 13, beyond both faces of the plate, so that no cylinder end is coplanar with
    // them.
    const TopoDS_Shape hole =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10.0, 0.0, -1.0), gp::DZ()), 15.0, 14.0).Shape();
    return onlySolid(BRepAlgoAPI_Cut(plate, hole).Shape());
}

} // namespace parts
