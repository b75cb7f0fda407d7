#pragma once

#include <GeomAbs_SurfaceType.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <QString>

#include <string>
#include <vector>

// The sample parts of data/parts read straight from their B-rep files (not through the part
// reader), and their faces found by kind: the cap's cylinder face, the plate's first plane.
// A file that cannot be read, or a part without a face of the kind asked, throws a
// std::runtime_error that names it: the test stops there with that message instead of going
// on with a null shape.

// The full name of data/parts/<fileName>.
std::string samplePartPath(const std::string& fileName);
QString samplePartFile(const std::string& fileName);

// Reads a B-rep file.
TopoDS_Shape readBrepFile(const std::string& path);
TopoDS_Shape samplePart(const std::string& fileName);

// The faces in the order the shape lists them.
std::vector<TopoDS_Face> facesOf(const TopoDS_Shape& shape);
std::vector<TopoDS_Face> samplePartFaces(const std::string& fileName);

// The first face, in that order, whose surface is of the given kind.
TopoDS_Face firstFaceOfKind(const TopoDS_Shape& shape, GeomAbs_SurfaceType kind);
TopoDS_Face sampleFace(const std::string& fileName, GeomAbs_SurfaceType kind);
