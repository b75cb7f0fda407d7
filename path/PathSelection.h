#pragma once

#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_SequenceOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <vector>

// What one change asked of a PathSelection did.
enum class SelectionOutcome {
    FaceSet,     // the face became the path's face (replacing another one, if any)
    FaceUnset,   // the path lost its face and every edge with it
    EdgeAdded,   // the edge joined the end of the path
    EdgeRemoved, // the edge left the path
    Unchanged,   // nothing to do: a null face, no face to remove, a position off the path
    NotOnFace,   // refused: the edge is neither on the path nor on the face's outer wire
};

// One edge of the path with the number it was given when it joined: the count of path edges
// right after it joined. Numbers are not unique: after a removal the next edge takes the new
// count plus one, which an older edge may already carry.
struct PathEdge
{
    TopoDS_Edge edge;
    int number;
};

// The face and the ordered edges chosen for the machining path, with the rules of choosing
// them: only edges of the face's outer wire may join, and the order in which they joined is
// the order of the path.
class PathSelection
{
public:
    // The path's face; a null face when none is set.
    const TopoDS_Face& face() const { return pathFace; }
    // The edges of the outer wire of the face, in the order an explorer visits them (a seam
    // edge of a closed surface comes twice); empty while no face is set. Edges are numbered in
    // this order from 1 where the user names them (the batch's --edges).
    const std::vector<TopoDS_Edge>& faceEdges() const { return outerWireEdges; }
    // The same edges in the order the wire connects them, one loop starting with the first
    // edge of faceEdges(): the path of the whole wire. It is faceEdges() itself where each
    // edge there already meets the next.
    const std::vector<TopoDS_Edge>& connectedEdges() const { return connectedWireEdges; }
    // The path's edges in the order they joined.
    const std::vector<PathEdge>& edges() const { return pathEdges; }
    // The path's edges as the path stores them for its discretisation.
    TopTools_SequenceOfShape edgeSequence() const;

    // The path's face given again (same shape, location and orientation) unsets it with its
    // edges; any other face replaces the set one and its edges. wholeWire puts every
    // outer-wire edge on the path at once, one per visit of the wire, in connectedEdges() order.
    SelectionOutcome setOrUnsetFace(const TopoDS_Face& face, bool wholeWire);
    // Removes the first path edge that is the same edge (orientation ignored); else appends
    // the edge when it lies on the face's outer wire; else refuses it.
    SelectionOutcome addOrRemoveEdge(const TopoDS_Edge& edge);
    // Removes the path edge at the 0-based position, whichever edge it holds.
    SelectionOutcome removeEdgeAt(int position);
    // Unsets the face, with its edges.
    SelectionOutcome removeFace();
    // No face and no edge: the same as removeFace, since edges never stay without their face.
    SelectionOutcome clear() { return removeFace(); }
    // Moves the selection onto another copy of its part (the same part placed elsewhere): each
    // face and edge becomes the shape with its index in `from` among the shapes of `to`, its
    // orientation kept; the order and the edges' numbers stay. FaceSet when it moved;
    // Unchanged with no face; FaceUnset, the selection cleared, when a shape is not in `from`
    // or its index in `to` holds another kind of shape.
    SelectionOutcome moveOnto(const TopTools_IndexedMapOfShape& from,
                              const TopTools_IndexedMapOfShape& to);

private:
    void appendEdge(const TopoDS_Edge& edge);

    TopoDS_Face pathFace;
    std::vector<TopoDS_Edge> outerWireEdges;
    std::vector<TopoDS_Edge> connectedWireEdges;
    std::vector<PathEdge> pathEdges;
};
