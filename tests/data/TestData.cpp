/*
 * Loads the machine's solids from the data folder, puts them at their rest placement and measures
 * shapes for the tests. The list of pieces comes from the program's own machine layout, so the
 * tests see the files and placements that the program uses. A piece found by name is read from its
 * file and transformed on each request; only the list is kept between calls.
 */
#include "TestData.h"

#include "KorlanMachine.h"
#include "MachineLayout.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <limits>
#include <stdexcept>

namespace testdata {

const std::vector<MachinePiece>& machinePieces()
{
    // Built on the first call and kept until the program ends, so references to its pieces stay
    // valid.
    static const std::vector<MachinePiece> pieces = [] {
        KorlanMachine machine;
        std::vector<MachinePiece> list;
        for (const machinelayout::Solid& solid : machinelayout::solidsInReadingOrder(machine))
            list.push_back({solid.fileName, solid.basePlacement});
        return list;
    }();
    return pieces;
}

const MachinePiece& machinePiece(const char* file)
{
    // Compares the characters, not the pointers, so a name from any literal matches.
    for (const MachinePiece& p : machinePieces())
        if (std::string(p.file) == file)
            return p;
    throw std::invalid_argument(file);
}

std::string dataFile(const std::string& relative)
{
    return std::string(MIRELO_DATA_DIR) + "/" + relative;
}

TopoDS_Shape placedPiece(const MachinePiece& piece)
{
    return transformed(readBrepFile(dataFile("machine/" + std::string(piece.file))), piece.base);
}

TopoDS_Shape transformed(const TopoDS_Shape& shape, const gp_Trsf& trsf)
{
    // The last argument asks for a copy of the geometry, so the result shares none with the
    // original.
    return BRepBuilderAPI_Transform(shape, trsf, true).Shape();
}

std::vector<double> bounds(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    // The two flags leave out the triangulation and the shape tolerances. The box then follows the
    // exact geometry, which the tests' 1e-6 comparisons need.
    BRepBndLib::AddOptimal(shape, box, false, false);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    return {x0, y0, z0, x1, y1, z1};
}

int faceCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
        ++n;
    return n;
}

std::vector<CylinderFace> cylindricalFaces(const TopoDS_Shape& shape)
{
    std::vector<CylinderFace> faces;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        const TopoDS_Face face = TopoDS::Face(it.Current());
        BRepAdaptor_Surface surface(face);
        if (surface.GetType() == GeomAbs_Cylinder)
            faces.push_back({face, surface.Cylinder()});
    }
    return faces;
}

double commonVolume(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    BRepAlgoAPI_Common common(a, b);
    // Infinity is near no finite value, so a failed Boolean cannot be taken for solids that stay
    // apart.
    if (!common.IsDone() || common.HasErrors())
        return std::numeric_limits<double>::infinity();
    GProp_GProps props;
    BRepGProp::VolumeProperties(common.Shape(), props);
    // With the default density of 1 the mass is the volume; a common part without solids gives 0.
    return props.Mass();
}

} // namespace testdata
