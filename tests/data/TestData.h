#pragma once

#include "SampleParts.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Trsf.hxx>

#include <string>
#include <vector>

// Access to the repository's data folder and shape queries shared by the data tests (B-rep files
// are read with readBrepFile of the shared test support).
namespace testdata {

// One machine file with its rest placement, as the program places it.
struct MachinePiece
{
    const char* file;
    gp_Trsf base;
};

// The five machine files with their rest placements, in the order the program reads them.
const std::vector<MachinePiece>& machinePieces();

// The piece with the given file name; throws for a name that is not one.
const MachinePiece& machinePiece(const char* file);

// The absolute path of a file under data/.
std::string dataFile(const std::string& relative);

// Reads a machine file and moves it to its rest placement.
TopoDS_Shape placedPiece(const MachinePiece& piece);

// A copy of the shape under the transformation.
TopoDS_Shape transformed(const TopoDS_Shape& shape, const gp_Trsf& trsf);

// The tight axis-aligned bounds of a shape: {xmin, ymin, zmin, xmax, ymax, zmax}.
std::vector<double> bounds(const TopoDS_Shape& shape);

// The number of faces of a shape.
int faceCount(const TopoDS_Shape& shape);

// A face with its cylinder.
struct CylinderFace
{
    TopoDS_Face face;
    gp_Cylinder cylinder;
};

// The shape's cylindrical faces.
std::vector<CylinderFace> cylindricalFaces(const TopoDS_Shape& shape);

// The volume the two solids share; infinite when the Boolean fails.
double commonVolume(const TopoDS_Shape& a, const TopoDS_Shape& b);

} // namespace testdata
