#include "SolidBuilder.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Prs3d_Drawer.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <stdexcept>

namespace solids {

namespace {

// Merges coplanar faces and returns the only solid of the result.
TopoDS_Shape singleSolid(const TopoDS_Shape& shape)
{
    ShapeUpgrade_UnifySameDomain unify(shape, true, true, false);
    unify.Build();
    TopoDS_Shape solid;
    int count = 0;
    for (TopExp_Explorer it(unify.Shape(), TopAbs_SOLID); it.More(); it.Next()) {
        solid = it.Current();
        ++count;
    }
    if (count != 1)
        throw std::runtime_error("Boolean result has " + std::to_string(count) + " solids");
    return solid;
}

// Fills a kernel list from an initializer list.
TopTools_ListOfShape listOf(std::initializer_list<TopoDS_Shape> shapes)
{
    TopTools_ListOfShape list;
    for (const TopoDS_Shape& s : shapes)
        list.Append(s);
    return list;
}

} // namespace

TopoDS_Shape box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)).Shape();
}

TopoDS_Shape cylinderX(double y, double z, double x0, double x1, double r)
{
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x0, y, z), gp::DX()), r, x1 - x0).Shape();
}

TopoDS_Shape cylinderZ(double x, double y, double z0, double z1, double r)
{
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, z0), gp::DZ()), r, z1 - z0).Shape();
}

TopoDS_Shape fuse(std::initializer_list<TopoDS_Shape> shapes)
{
    if (shapes.size() < 2)
        throw std::invalid_argument("fuse needs two shapes or more");
    TopTools_ListOfShape first;
    first.Append(*shapes.begin());
    TopTools_ListOfShape rest = listOf(shapes);
    rest.RemoveFirst();
    BRepAlgoAPI_Fuse op;
    op.SetArguments(first);
    op.SetTools(rest);
    op.Build();
    if (!op.IsDone())
        throw std::runtime_error("fuse failed");
    return singleSolid(op.Shape());
}

TopoDS_Shape cut(const TopoDS_Shape& base, std::initializer_list<TopoDS_Shape> tools)
{
    TopTools_ListOfShape first;
    first.Append(base);
    BRepAlgoAPI_Cut op;
    op.SetArguments(first);
    op.SetTools(listOf(tools));
    op.Build();
    if (!op.IsDone())
        throw std::runtime_error("cut failed");
    return singleSolid(op.Shape());
}

TopoDS_Shape rotatedZ(const TopoDS_Shape& shape, double degrees)
{
    gp_Trsf t;
    t.SetRotation(gp::OZ(), degrees * M_PI / 180.0);
    return BRepBuilderAPI_Transform(shape, t, true).Shape();
}

TopoDS_Shape translated(const TopoDS_Shape& shape, double dx, double dy, double dz)
{
    gp_Trsf t;
    t.SetTranslation(gp_Vec(dx, dy, dz));
    return BRepBuilderAPI_Transform(shape, t, true).Shape();
}

void writeSolid(const TopoDS_Shape& shape, const std::string& path)
{
    if (shape.IsNull() || shape.ShapeType() != TopAbs_SOLID || !BRepCheck_Analyzer(shape).IsValid())
        throw std::runtime_error("not a valid solid: " + path);
    // Meshed as the display meshes a shape with its default settings and stored with the solid:
    // the program then shows it without meshing it again at start-up. The normals are left to
    // the display, which computes them in no time (and the kernel's writer keeps them for the
    // first face only).
    StdPrs_ToolTriangulatedShape::Tessellate(shape, new Prs3d_Drawer());
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        TopLoc_Location location;
        if (BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location).IsNull())
            throw std::runtime_error("a face could not be meshed: " + path);
    }
    if (!BRepTools::Write(shape, path.c_str(), true, false, TopTools_FormatVersion_VERSION_3))
        throw std::runtime_error("cannot write " + path);
    // Read back, the solid's box is that of its mesh: the display must still find it fine enough.
    TopoDS_Shape written;
    BRep_Builder builder;
    if (!BRepTools::Read(written, path.c_str(), builder)
        || !StdPrs_ToolTriangulatedShape::IsTessellated(written, new Prs3d_Drawer()))
        throw std::runtime_error("the stored mesh is not the display's: " + path);
}

} // namespace solids
