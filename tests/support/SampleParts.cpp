/*
 * Finds the sample parts on disk, reads them with the kernel's B-rep reader and picks out their
 * faces. The functions taking a file name build on those taking a path or a shape, so a failed
 * read throws from readBrepFile whichever way it was reached. The search by kind returns a null
 * face, and its two callers turn that into an exception with their own wording.
 */
#include "SampleParts.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <stdexcept>

std::string samplePartPath(const std::string& fileName)
{
    // The macro must be a string literal, since it is joined to the next one at compile time.
    return MIRELO_DATA_DIR "/parts/" + fileName;
}

QString samplePartFile(const std::string& fileName)
{
    return QString::fromStdString(samplePartPath(fileName));
}

TopoDS_Shape readBrepFile(const std::string& path)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    if (!BRepTools::Read(shape, path.c_str(), builder) || shape.IsNull())
        throw std::runtime_error("cannot read the B-rep file " + path);
    return shape;
}

TopoDS_Shape samplePart(const std::string& fileName)
{
    return readBrepFile(samplePartPath(fileName));
}

std::vector<TopoDS_Face> facesOf(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        faces.push_back(TopoDS::Face(explorer.Current()));
    return faces;
}

std::vector<TopoDS_Face> samplePartFaces(const std::string& fileName)
{
    // The shape is a temporary, but the faces share its geometry through handles and stay valid.
    return facesOf(samplePart(fileName));
}

namespace {

// The first face of the kind; a null face when there is none.
TopoDS_Face findFaceOfKind(const TopoDS_Shape& shape, GeomAbs_SurfaceType kind)
{
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next())
        if (BRepAdaptor_Surface(TopoDS::Face(explorer.Current())).GetType() == kind)
            return TopoDS::Face(explorer.Current());
    return {};
}

std::string noFaceOfKind(GeomAbs_SurfaceType kind)
{
    // The kind is given as its enum number: a missing cylinder reads "surface kind 1".
    return "has no face of surface kind " + std::to_string(int(kind));
}

} // namespace

TopoDS_Face firstFaceOfKind(const TopoDS_Shape& shape, GeomAbs_SurfaceType kind)
{
    const TopoDS_Face face = findFaceOfKind(shape, kind);
    if (face.IsNull())
        throw std::runtime_error("the shape " + noFaceOfKind(kind));
    return face;
}

TopoDS_Face sampleFace(const std::string& fileName, GeomAbs_SurfaceType kind)
{
    const TopoDS_Face face = findFaceOfKind(samplePart(fileName), kind);
    if (face.IsNull())
        throw std::runtime_error(fileName + " " + noFaceOfKind(kind));
    return face;
}
