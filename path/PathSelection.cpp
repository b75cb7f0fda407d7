#include "PathSelection.h"

#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

TopTools_SequenceOfShape PathSelection::edgeSequence() const
{
    TopTools_SequenceOfShape sequence;
    for (const PathEdge& pathEdge : pathEdges)
        sequence.Append(pathEdge.edge);
    return sequence;
}

SelectionOutcome PathSelection::setOrUnsetFace(const TopoDS_Face& face, bool wholeWire)
{
    if (!pathFace.IsNull() && face.IsEqual(pathFace))
        return removeFace();
    // A null face has no outer wire to take edges from.
    if (face.IsNull())
        return SelectionOutcome::Unchanged;
    removeFace();
    pathFace = face;
    for (TopExp_Explorer it(BRepTools::OuterWire(face), TopAbs_EDGE); it.More(); it.Next())
        outerWireEdges.push_back(TopoDS::Edge(it.Current()));
    if (wholeWire) {
        for (const TopoDS_Edge& edge : outerWireEdges)
            appendEdge(edge);
    }
    return SelectionOutcome::FaceSet;
}

SelectionOutcome PathSelection::addOrRemoveEdge(const TopoDS_Edge& edge)
{
    const auto onPath = std::find_if(pathEdges.begin(), pathEdges.end(),
                                     [&](const PathEdge& p) { return p.edge.IsSame(edge); });
    if (onPath != pathEdges.end()) {
        pathEdges.erase(onPath);
        return SelectionOutcome::EdgeRemoved;
    }
    const bool onWire = std::any_of(outerWireEdges.begin(), outerWireEdges.end(),
                                    [&](const TopoDS_Edge& e) { return e.IsSame(edge); });
    if (!onWire)
        return SelectionOutcome::NotOnFace;
    appendEdge(edge);
    return SelectionOutcome::EdgeAdded;
}

SelectionOutcome PathSelection::removeEdgeAt(int position)
{
    if (position < 0 || position >= int(pathEdges.size()))
        return SelectionOutcome::Unchanged;
    pathEdges.erase(pathEdges.begin() + position);
    return SelectionOutcome::EdgeRemoved;
}

SelectionOutcome PathSelection::removeFace()
{
    if (pathFace.IsNull())
        return SelectionOutcome::Unchanged;
    pathFace.Nullify();
    outerWireEdges.clear();
    pathEdges.clear();
    return SelectionOutcome::FaceUnset;
}

void PathSelection::appendEdge(const TopoDS_Edge& edge)
{
    pathEdges.push_back({edge, int(pathEdges.size()) + 1});
}

SelectionOutcome PathSelection::moveOnto(const TopTools_IndexedMapOfShape& from,
                                         const TopTools_IndexedMapOfShape& to)
{
    if (pathFace.IsNull())
        return SelectionOutcome::Unchanged;
    bool found = true;
    const auto image = [&](const TopoDS_Shape& shape) {
        const int index = from.FindIndex(shape);
        if (index < 1 || index > to.Extent() || to(index).ShapeType() != shape.ShapeType()) {
            found = false;
            return TopoDS_Shape();
        }
        return to(index).Oriented(shape.Orientation());
    };
    const TopoDS_Shape face = image(pathFace);
    std::vector<TopoDS_Edge> wire, path;
    for (const TopoDS_Edge& edge : outerWireEdges)
        wire.push_back(TopoDS::Edge(image(edge)));
    for (const PathEdge& pathEdge : pathEdges)
        path.push_back(TopoDS::Edge(image(pathEdge.edge)));
    if (!found)
        return removeFace();
    pathFace = TopoDS::Face(face);
    outerWireEdges = std::move(wire);
    for (std::size_t i = 0; i < pathEdges.size(); ++i)
        pathEdges[i].edge = path[i];
    return SelectionOutcome::FaceSet;
}
