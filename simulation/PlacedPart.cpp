#include "PlacedPart.h"

#include "MachineSizes.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace placedpart {

namespace {

// The triangulation moved by `motion`: nodes and normals moved, triangles and the surface's
// parameters as they were (a rigid motion keeps a surface's parametrisation).
Handle(Poly_Triangulation) movedTriangulation(const Poly_Triangulation& mesh, const gp_Trsf& motion)
{
    Handle(Poly_Triangulation) moved = new Poly_Triangulation(mesh.NbNodes(), mesh.NbTriangles(),
                                                              mesh.HasUVNodes(), mesh.HasNormals());
    for (int i = 1; i <= mesh.NbNodes(); ++i) {
        moved->SetNode(i, mesh.Node(i).Transformed(motion));
        if (mesh.HasUVNodes())
            moved->SetUVNode(i, mesh.UVNode(i));
        if (mesh.HasNormals())
            moved->SetNormal(i, mesh.Normal(i).Transformed(motion));
    }
    for (int i = 1; i <= mesh.NbTriangles(); ++i)
        moved->SetTriangle(i, mesh.Triangle(i));
    moved->Deflection(mesh.Deflection());
    return moved;
}

// Gives each face of the copy the mesh of its original, moved with it. A face is meshed in its
// own frame, which its location puts in place: the nodes go from the original's frame to the
// copy's through the placement.
void carryMeshes(const TopoDS_Shape& original, const TopoDS_Shape& copy,
                 const gp_Trsf& transformation)
{
    // The copy keeps the original's structure, so a face has the same index in both.
    TopTools_IndexedMapOfShape originalFaces, copiedFaces;
    TopExp::MapShapes(original, TopAbs_FACE, originalFaces);
    TopExp::MapShapes(copy, TopAbs_FACE, copiedFaces);
    if (originalFaces.Extent() != copiedFaces.Extent())
        return;
    const BRep_Builder builder;
    for (int i = 1; i <= originalFaces.Extent(); ++i) {
        TopLoc_Location originalFrame;
        const Handle(Poly_Triangulation)& mesh =
            BRep_Tool::Triangulation(TopoDS::Face(originalFaces(i)), originalFrame);
        if (mesh.IsNull())
            continue;
        const TopoDS_Face& face = TopoDS::Face(copiedFaces(i));
        const gp_Trsf motion = face.Location()
                                   .Transformation()
                                   .Inverted()
                                   .Multiplied(transformation)
                                   .Multiplied(originalFrame.Transformation());
        builder.UpdateFace(face, movedTriangulation(*mesh, motion));
    }
}

// Where a box stands against the C table; none for a void or unbounded box.
std::optional<TableStanding> standingIn(const Bnd_Box& box)
{
    if (box.IsVoid() || box.IsOpen())
        return std::nullopt;
    double xMin, yMin, zMin, xMax, yMax, zMax;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    TableStanding where{zMin, (xMin + xMax) / 2.0, (yMin + yMax) / 2.0, 0.0, false};
    where.offAxis = std::hypot(where.centreX, where.centreY);
    where.onTable = std::abs(where.lowest) <= tableContactTolerance
        && where.offAxis <= machinesizes::cTableRadius;
    return where;
}

// The largest deflection of the faces' meshes; none when a face has no mesh.
std::optional<double> meshDeflection(const TopoDS_Shape& shape)
{
    double largest = 0.0;
    bool anyFace = false;
    for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next()) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh =
            BRep_Tool::Triangulation(TopoDS::Face(face.Current()), location);
        if (mesh.IsNull())
            return std::nullopt;
        largest = std::max(largest, mesh->Deflection());
        anyFace = true;
    }
    return anyFace ? std::optional<double>(largest) : std::nullopt;
}

// The box of the mesh's nodes, which lie on the part's faces.
Bnd_Box meshNodesBox(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, true, false);
    return box;
}

// Whether moving the box's sides by `margin` leaves the answer as it is: the mesh's box then
// answers for the part's own.
bool decidedWithin(const TableStanding& where, double margin)
{
    const bool lowestDecided = std::abs(std::abs(where.lowest) - tableContactTolerance) > margin;
    const bool centreDecided =
        std::abs(where.offAxis - machinesizes::cTableRadius) > std::sqrt(2.0) * margin;
    return lowestDecided && centreDecided;
}

} // namespace

gp_Trsf transformation(const PartPlacement& placement)
{
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp::Origin(), gp::DZ()), placement.cDeg * std::numbers::pi / 180.0);
    gp_Trsf move;
    move.SetTranslation(gp_Vec(placement.x, placement.y, placement.z));
    return move.Multiplied(turn);
}

TopoDS_Shape placed(const TopoDS_Shape& modelled, const PartPlacement& placement)
{
    if (placement.isIdentity() || modelled.IsNull())
        return modelled;
    const gp_Trsf motion = transformation(placement);
    TopoDS_Shape copy = BRepBuilderAPI_Transform(modelled, motion, true).Shape();
    carryMeshes(modelled, copy, motion);
    return copy;
}

Bnd_Box tightBox(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    if (!shape.IsNull())
        BRepBndLib::AddOptimal(shape, box, false);
    return box;
}

std::optional<PartPlacement> onTheTable(const TopoDS_Shape& modelled, double cDeg)
{
    if (modelled.IsNull())
        return std::nullopt;
    // The turned part's box, measured on the shape moved by a location: no copy is made.
    const PartPlacement turn{0.0, 0.0, 0.0, cDeg};
    const Bnd_Box box = tightBox(modelled.Moved(TopLoc_Location(transformation(turn))));
    if (box.IsVoid() || box.IsOpen())
        return std::nullopt;
    double xMin, yMin, zMin, xMax, yMax, zMax;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    return PartPlacement{-(xMin + xMax) / 2.0, -(yMin + yMax) / 2.0, -zMin, cDeg};
}

std::optional<TableStanding> standing(const TopoDS_Shape& shape)
{
    // The geometry's tight box costs seconds on a freeform part, the box of its mesh's nodes
    // milliseconds; the mesh's box is within its deflection of the tight one, so it decides
    // whenever a shift by that deflection would not change the answer.
    if (const std::optional<double> deflection = meshDeflection(shape)) {
        const std::optional<TableStanding> meshed = standingIn(meshNodesBox(shape));
        if (meshed && decidedWithin(*meshed, *deflection))
            return meshed;
    }
    return standingIn(tightBox(shape));
}

} // namespace placedpart
