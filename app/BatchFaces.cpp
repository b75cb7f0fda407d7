/*
 * Turns a part into a numbered list of faces and describes each in a line of text. The vector's
 * order ties the two together: a face's position from partFaces is the number that faceListing
 * prints.
 */
#include "BatchFaces.h"

#include "PathSelection.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace {

const char* surfaceKind(const TopoDS_Face& face)
{
    switch (BRepAdaptor_Surface(face).GetType()) {
    case GeomAbs_Plane: return "plane";
    case GeomAbs_Cylinder: return "cylinder";
    case GeomAbs_Cone: return "cone";
    case GeomAbs_Sphere: return "sphere";
    case GeomAbs_Torus: return "torus";
    case GeomAbs_BezierSurface: return "bezier";
    case GeomAbs_BSplineSurface: return "bspline";
    case GeomAbs_SurfaceOfRevolution: return "revolution";
    case GeomAbs_SurfaceOfExtrusion: return "extrusion";
    case GeomAbs_OffsetSurface: return "offset";
    case GeomAbs_OtherSurface: break;
    }
    return "other";
}

double area(const TopoDS_Face& face)
{
    // With no density given, the mass OCCT integrates over the surface is the area itself, in the
    // square of the model's unit.
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(face, properties);
    return properties.Mass();
}

// Counted as the path counts them: a seam edge of a closed surface comes twice.
std::size_t outerWireEdgeCount(const TopoDS_Face& face)
{
    PathSelection selection;
    selection.setOrUnsetFace(face, false);
    return selection.faceEdges().size();
}

} // namespace

std::vector<TopoDS_Face> partFaces(const TopoDS_Shape& part)
{
    std::vector<TopoDS_Face> faces;
    // The explorer reports a face once per occurrence, so one shared by two solids gets two
    // entries; dropping duplicates would renumber the faces after it.
    for (TopExp_Explorer explorer(part, TopAbs_FACE); explorer.More(); explorer.Next())
        faces.push_back(TopoDS::Face(explorer.Current()));
    return faces;
}

QString faceListing(const std::vector<TopoDS_Face>& faces)
{
    QString text;
    // A flat 10 by 20 rectangle as first face gives 1, plane, 200.000 and 4; no faces give an
    // empty text.
    for (std::size_t i = 0; i < faces.size(); ++i)
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(i + 1)
                    .arg(QLatin1String(surfaceKind(faces[i])))
                    .arg(area(faces[i]), 0, 'f', 3)
                    .arg(outerWireEdgeCount(faces[i]));
    return text;
}
