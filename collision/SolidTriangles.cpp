/*
 * Flattens a shape's faces into one list of vertices and triangles for the hierarchy. The faces
 * are first surveyed: if each carries a fine enough triangulation it is used as it stands,
 * otherwise a copy is meshed. Then every face appends its nodes and triangles to the same result,
 * and what went wrong is recorded there, kernel failures included.
 */
#include "SolidTriangles.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace collision {

namespace {

struct FaceCount
{
    int faces = 0;
    int untriangulated = 0;
    double coarsest = 0.0; // the largest deflection of the triangulations there are
};

// A face without a triangulation adds nothing to `coarsest`, so that value can look fine while
// faces are missing: the caller has to test both.
FaceCount countFaces(const TopoDS_Shape& shape)
{
    FaceCount count;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        TopLoc_Location location;
        ++count.faces;
        const Handle(Poly_Triangulation) t =
            BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location);
        if (t.IsNull())
            ++count.untriangulated;
        else
            count.coarsest = std::max(count.coarsest, t->Deflection());
    }
    return count;
}

// A triangle with no area gives the hierarchy nothing to touch and the containment test a
// division by zero.
bool hasArea(const fcl::Vector3d& a, const fcl::Vector3d& b, const fcl::Vector3d& c)
{
    // The cross product's length is twice the area, so 1e-24 on its square means an area of 5e-13.
    return (b - a).cross(c - a).squaredNorm() > 1e-24;
}

void addFace(const TopoDS_Face& face, SolidTriangles& out)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
    if (triangulation.IsNull())
        return;
    // The nodes are stored in the face's own coordinates; its location brings them into the
    // shape's.
    const gp_Trsf placement = location.Transformation();
    const std::size_t first = out.vertices.size();
    for (int i = 1; i <= triangulation->NbNodes(); ++i) {
        const gp_Pnt p = triangulation->Node(i).Transformed(placement);
        out.vertices.emplace_back(p.X(), p.Y(), p.Z());
    }
    // The triangulation winds with the surface's normal; a reversed face points the other way.
    const bool reversed = face.Orientation() == TopAbs_REVERSED;
    for (int i = 1; i <= triangulation->NbTriangles(); ++i) {
        int n1 = 0, n2 = 0, n3 = 0;
        triangulation->Triangle(i).Get(n1, n2, n3);
        if (reversed)
            std::swap(n2, n3);
        // Nodes count from 1 within their face: with 100 vertices already gathered, node 1 becomes
        // vertex 100.
        const std::size_t a = first + n1 - 1, b = first + n2 - 1, c = first + n3 - 1;
        if (hasArea(out.vertices[a], out.vertices[b], out.vertices[c]))
            out.triangles.emplace_back(a, b, c);
    }
    out.deflection = std::max(out.deflection, triangulation->Deflection());
}

} // namespace

SolidTriangles solidTriangles(const TopoDS_Shape& shape, const MeshingSettings& meshing)
{
    SolidTriangles out;
    if (shape.IsNull()) {
        out.problem = "it is empty";
        out.kind = ShapeProblem::Empty;
        return out;
    }
    try {
        TopoDS_Shape source = shape;
        FaceCount count = countFaces(source);
        if (count.faces == 0) {
            out.problem = "it has no faces";
            out.kind = ShapeProblem::NoFaces;
            return out;
        }
        // A display's triangulation may be far coarser than the check's tolerances.
        if (count.untriangulated > 0 || count.coarsest > meshing.deflection) {
            // The copy shares the geometry but leaves the triangulations behind, so every face is
            // meshed afresh. With 0.1 asked, a single face at 0.5 is enough to come here.
            source = BRepBuilderAPI_Copy(shape, false, false).Shape();
            BRepMesh_IncrementalMesh(source, meshing.deflection, false, meshing.angleRad, false);
            count = countFaces(source);
        }
        for (TopExp_Explorer it(source, TopAbs_FACE); it.More(); it.Next())
            addFace(TopoDS::Face(it.Current()), out);
        // Tested before the empty list: if no face could be meshed there are no triangles either,
        // and this is the problem reported.
        if (count.untriangulated > 0) {
            out.problem = std::to_string(count.untriangulated) + " of its "
                + std::to_string(count.faces) + " faces could not be meshed";
            out.kind = ShapeProblem::FacesNotMeshed;
            out.facesNotMeshed = count.untriangulated;
            out.faces = count.faces;
        } else if (out.triangles.empty()) {
            out.problem = "it has no triangle with an area (a degenerate solid)";
            out.kind = ShapeProblem::Degenerate;
        }
    } catch (const Standard_Failure& failure) {
        // Drops the triangles gathered before the failure; the message is set afterwards, or this
        // would erase it.
        out = SolidTriangles();
        out.kernelMessage = failure.GetMessageString();
        out.problem = "the geometry kernel failed on it: " + out.kernelMessage;
        out.kind = ShapeProblem::KernelFailure;
    }
    return out;
}

} // namespace collision
