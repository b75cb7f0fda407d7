#include "PathSelection.h"

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

namespace {

// Whether two edges meet: one of their end vertices is the same vertex.
bool meet(const TopoDS_Edge& a, const TopoDS_Edge& b)
{
    TopoDS_Vertex a1, a2, b1, b2;
    TopExp::Vertices(a, a1, a2);
    TopExp::Vertices(b, b1, b2);
    const auto same = [](const TopoDS_Vertex& u, const TopoDS_Vertex& v) {
        return !u.IsNull() && u.IsSame(v);
    };
    return same(a1, b1) || same(a1, b2) || same(a2, b1) || same(a2, b2);
}

// The wire's edges in the order they connect, starting with the explorer's first edge. The
// explorer visits them as the wire stores them, which after a boolean operation may jump
// across the face; the wire explorer follows them end to end. An explorer order that already
// connects is kept as it is, and so is one the wire explorer cannot follow whole (a wire that
// does not close, with edges it cannot reach).
std::vector<TopoDS_Edge> connectedOrder(const TopoDS_Wire& wire, const TopoDS_Face& face,
                                        const std::vector<TopoDS_Edge>& explored)
{
    const bool connected =
        std::adjacent_find(explored.begin(), explored.end(),
                           [](const TopoDS_Edge& a, const TopoDS_Edge& b) { return !meet(a, b); })
        == explored.end();
    if (connected)
        return explored;
    std::vector<TopoDS_Edge> loop;
    for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next())
        loop.push_back(it.Current());
    if (loop.size() != explored.size())
        return explored;
    // The explorer's first edge as it is oriented there, else as any orientation of it.
    auto start = std::find_if(loop.begin(), loop.end(),
                              [&](const TopoDS_Edge& e) { return e.IsEqual(explored.front()); });
    if (start == loop.end())
        start = std::find_if(loop.begin(), loop.end(),
                             [&](const TopoDS_Edge& e) { return e.IsSame(explored.front()); });
    if (start == loop.end())
        return explored;
    std::rotate(loop.begin(), start, loop.end());
    return loop;
}

} // namespace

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
    const TopoDS_Wire wire = BRepTools::OuterWire(face);
    for (TopExp_Explorer it(wire, TopAbs_EDGE); it.More(); it.Next())
        outerWireEdges.push_back(TopoDS::Edge(it.Current()));
    connectedWireEdges = connectedOrder(wire, face, outerWireEdges);
    if (wholeWire) {
        for (const TopoDS_Edge& edge : connectedWireEdges)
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
    connectedWireEdges.clear();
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
    std::vector<TopoDS_Edge> wire, connected, path;
    for (const TopoDS_Edge& edge : outerWireEdges)
        wire.push_back(TopoDS::Edge(image(edge)));
    for (const TopoDS_Edge& edge : connectedWireEdges)
        connected.push_back(TopoDS::Edge(image(edge)));
    for (const PathEdge& pathEdge : pathEdges)
        path.push_back(TopoDS::Edge(image(pathEdge.edge)));
    if (!found)
        return removeFace();
    pathFace = TopoDS::Face(face);
    outerWireEdges = std::move(wire);
    connectedWireEdges = std::move(connected);
    for (std::size_t i = 0; i < pathEdges.size(); ++i)
        pathEdges[i].edge = path[i];
    return SelectionOutcome::FaceSet;
}
