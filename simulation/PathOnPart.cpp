#include "PathOnPart.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace pathonpart {

namespace {

double areaOf(const TopoDS_Shape& face)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(face, properties);
    return properties.Mass();
}

// Whether two areas are the same face's: the stored one carries twelve digits, and another
// build of the kernel may differ in the last ones.
bool sameArea(double stored, double measured)
{
    return std::abs(stored - measured)
        <= 1e-9 * std::max({1.0, std::abs(stored), std::abs(measured)});
}

// The path edges' shapes in path order.
std::vector<TopoDS_Edge> edgesOf(const PathSelection& selection)
{
    std::vector<TopoDS_Edge> edges;
    for (const PathEdge& edge : selection.edges())
        edges.push_back(edge.edge);
    return edges;
}

bool sameEdges(const std::vector<TopoDS_Edge>& a, const std::vector<TopoDS_Edge>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TopoDS_Edge& x, const TopoDS_Edge& y) { return x.IsSame(y); });
}

} // namespace

std::optional<PathOnPartRecord> recordOf(const TopoDS_Shape& part, PathKind kind,
                                         const PathSelection& selection)
{
    if (part.IsNull() || selection.face().IsNull())
        return std::nullopt;
    TopTools_IndexedMapOfShape faces, edges;
    TopExp::MapShapes(part, TopAbs_FACE, faces);
    TopExp::MapShapes(part, TopAbs_EDGE, edges);
    PathOnPartRecord record;
    record.face = faces.FindIndex(selection.face());
    if (record.face == 0)
        return std::nullopt;
    record.partFaces = faces.Extent();
    record.faceArea = areaOf(selection.face());
    for (const PathEdge& edge : selection.edges()) {
        const int index = edges.FindIndex(edge.edge);
        if (index == 0)
            return std::nullopt;
        record.edges.push_back(index);
    }
    if (kind == PathKind::None)
        kind = sameEdges(edgesOf(selection), selection.connectedEdges()) ? PathKind::OuterWire
                                                                         : PathKind::CustomPath;
    record.kind = kind;
    return record;
}

Found find(const TopoDS_Shape& part, const PathOnPartRecord& record)
{
    Found found;
    if (part.IsNull()) {
        found.problem = QStringLiteral("the part was not read");
        return found;
    }
    TopTools_IndexedMapOfShape faces, edges;
    TopExp::MapShapes(part, TopAbs_FACE, faces);
    TopExp::MapShapes(part, TopAbs_EDGE, edges);
    if (faces.Extent() != record.partFaces) {
        found.problem = QStringLiteral("the part has %1 faces, not %2 as when the path was picked")
                            .arg(faces.Extent())
                            .arg(record.partFaces);
        return found;
    }
    const TopoDS_Face& face = TopoDS::Face(faces(record.face));
    const double area = areaOf(face);
    if (!sameArea(record.faceArea, area)) {
        found.problem = QStringLiteral("face %1 has an area of %2 mm2, not %3 mm2 as when the path "
                                       "was picked")
                            .arg(record.face)
                            .arg(area, 0, 'g', 12)
                            .arg(record.faceArea, 0, 'g', 12);
        return found;
    }
    std::vector<TopoDS_Edge> wanted;
    for (const int index : record.edges) {
        if (index > edges.Extent()) {
            found.problem = QStringLiteral("the part has %1 edges, not edge %2 of the path")
                                .arg(edges.Extent())
                                .arg(index);
            return found;
        }
        wanted.push_back(TopoDS::Edge(edges(index)));
    }
    // The whole wire as a pick of the face gives it (a seam edge on it twice); otherwise the
    // edges one by one, as picks of them give them. A whole wire saved by earlier copies of the
    // program, in the explorer's order where that order does not connect, comes back so too,
    // in the order its rows were computed in.
    PathSelection& selection = found.selection;
    selection.setOrUnsetFace(face, true);
    if (!sameEdges(edgesOf(selection), wanted)) {
        // Given again, the face would be unset: it is set anew on an empty selection.
        selection.clear();
        selection.setOrUnsetFace(face, false);
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (selection.addOrRemoveEdge(wanted[i]) != SelectionOutcome::EdgeAdded) {
                found.problem = QStringLiteral("edge %1 is not on the outer wire of face %2 once")
                                    .arg(record.edges[i])
                                    .arg(record.face);
                selection.clear();
                return found;
            }
    }
    return found;
}

} // namespace pathonpart
