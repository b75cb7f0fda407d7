// The rules of choosing the path's face and edges, on faces built here.
#include "PathSelection.h"
#include "TestShapes.h"

#include <gtest/gtest.h>

#include <TopoDS.hxx>

#include <vector>

using namespace testshapes;

namespace {

// The path's edges, compared as the selection compares them (orientation ignored), and the
// numbers they were given.
void expectPath(const PathSelection& selection, const std::vector<TopoDS_Edge>& edges,
                const std::vector<int>& numbers)
{
    // A failed ASSERT leaves only this helper, not the calling test. The three length checks come
    // first because the loop indexes all three lists with the same i.
    ASSERT_EQ(selection.edges().size(), edges.size());
    ASSERT_EQ(numbers.size(), edges.size());
    const TopTools_SequenceOfShape sequence = selection.edgeSequence();
    ASSERT_EQ(sequence.Length(), int(edges.size()));
    for (size_t i = 0; i < edges.size(); ++i) {
        EXPECT_TRUE(selection.edges()[i].edge.IsSame(edges[i])) << "edge " << i + 1;
        EXPECT_EQ(selection.edges()[i].number, numbers[i]) << "edge " << i + 1;
        // The sequence counts from 1, the vectors from 0. IsEqual also compares orientation, so
        // the sequence must hand over each edge turned exactly as the selection stores it.
        EXPECT_TRUE(sequence(int(i) + 1).IsEqual(selection.edges()[i].edge)) << "edge " << i + 1;
    }
}

void expectEmpty(const PathSelection& selection)
{
    EXPECT_TRUE(selection.face().IsNull());
    EXPECT_TRUE(selection.faceEdges().empty());
    EXPECT_TRUE(selection.edges().empty());
}

TEST(PathSelection, WholeWireTakesEveryVisitOfTheOuterWire)
{
    struct Case
    {
        const char* name;
        TopoDS_Face face;
    };
    // Filled by squareWithHole while the cases are built, so it must be declared before them. This
    // test checks the outer wire only and does not read it.
    TopoDS_Edge holeEdge;
    const Case cases[] = {
        {"rectangle", boxFace()},
        {"cylinder side, seam visited twice", cylinderLateralFace()},
        {"square with a hole, the hole left out", squareWithHole(holeEdge)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathSelection selection;
        EXPECT_EQ(selection.setOrUnsetFace(c.face, true), SelectionOutcome::FaceSet);
        EXPECT_TRUE(selection.face().IsEqual(c.face));
        const std::vector<TopoDS_Edge> wire = outerEdges(c.face);
        ASSERT_EQ(wire.size(), 4u);
        ASSERT_EQ(selection.faceEdges().size(), 4u);
        // IsEqual rather than IsSame: on the cylinder, entries 1 and 3 are the same seam and
        // differ only in orientation, so a swap of the two visits would slip past IsSame.
        for (size_t i = 0; i < wire.size(); ++i)
            EXPECT_TRUE(selection.faceEdges()[i].IsEqual(wire[i]));
        // Numbers run on over repeated edges: the cylinder's seam holds both 2 and 4 instead of
        // being merged into one entry.
        expectPath(selection, wire, {1, 2, 3, 4});
    }
    // The cylinder's wire runs bottom circle, seam, top circle, seam: two entries hold the seam.
    const std::vector<TopoDS_Edge> wire = outerEdges(cylinderLateralFace());
    EXPECT_TRUE(wire[1].IsSame(wire[3]));
    EXPECT_FALSE(wire[0].IsSame(wire[2]));
}

TEST(PathSelection, PickedEdgesJoinInOrderAndLeaveWhenPickedAgain)
{
    const TopoDS_Face face = boxFace();
    const std::vector<TopoDS_Edge> e = outerEdges(face);
    PathSelection selection;
    // Without the whole wire, setting a face only makes its outer edges available for picking; the
    // path itself starts empty.
    EXPECT_EQ(selection.setOrUnsetFace(face, false), SelectionOutcome::FaceSet);
    EXPECT_EQ(selection.faceEdges().size(), 4u);
    expectPath(selection, {}, {});

    EXPECT_EQ(selection.addOrRemoveEdge(e[2]), SelectionOutcome::EdgeAdded);
    EXPECT_EQ(selection.addOrRemoveEdge(e[0]), SelectionOutcome::EdgeAdded);
    expectPath(selection, {e[2], e[0]}, {1, 2});

    // A reversed copy is the same edge: it leaves the path.
    EXPECT_EQ(selection.addOrRemoveEdge(TopoDS::Edge(e[2].Reversed())),
              SelectionOutcome::EdgeRemoved);
    // Removing the edge numbered 1 does not renumber the rest: e[0] was added second and keeps its
    // 2.
    expectPath(selection, {e[0]}, {2});

    // Numbers follow the count, so the new edge is a second number 2.
    EXPECT_EQ(selection.addOrRemoveEdge(e[1]), SelectionOutcome::EdgeAdded);
    expectPath(selection, {e[0], e[1]}, {2, 2});
}

TEST(PathSelection, RefusesEdgesOffTheOuterWire)
{
    TopoDS_Edge holeEdge;
    const TopoDS_Face holed = squareWithHole(holeEdge);
    const TopoDS_Face rectangle = boxFace();
    const TopoDS_Face triangle = polygonFace(3);
    struct Case
    {
        const char* name;
        std::vector<TopoDS_Face> faces; // picked in turn before the edge, without their edges
        TopoDS_Edge edge;
    };
    // The refusal must not depend on how the face was lost. In the third case the rectangle is
    // given twice, so the second pick unsets it; in the fourth the triangle replaces it. Either
    // way the rectangle's edges stop being accepted.
    const Case cases[] = {
        {"edge of the hole", {holed}, holeEdge},
        {"no face set", {}, outerEdges(rectangle)[0]},
        {"former edge of an unset face", {rectangle, rectangle}, outerEdges(rectangle)[0]},
        {"edge of a replaced face", {rectangle, triangle}, outerEdges(rectangle)[0]},
        {"edge of another shape", {rectangle}, outerEdges(cylinderLateralFace())[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathSelection selection;
        for (const TopoDS_Face& face : c.faces)
            selection.setOrUnsetFace(face, false);
        // Null in the cases where no face is set. Two null shapes compare equal, so the check
        // after the refused pick holds for those cases too.
        const TopoDS_Face faceBefore = selection.face();
        EXPECT_EQ(selection.addOrRemoveEdge(c.edge), SelectionOutcome::NotOnFace);
        EXPECT_TRUE(selection.face().IsEqual(faceBefore));
        EXPECT_TRUE(selection.edges().empty());
    }
}

TEST(PathSelection, TheSetFaceGivenAgainUnsetsItWithItsEdges)
{
    for (bool wholeWire : {true, false}) {
        SCOPED_TRACE(wholeWire ? "whole wire" : "picked edges");
        const TopoDS_Face face = boxFace();
        PathSelection selection;
        selection.setOrUnsetFace(face, wholeWire);
        // With the whole wire on the path this pick removes the first edge and leaves three;
        // otherwise it adds the first edge and leaves one. Both rounds therefore unset a face
        // whose path is not empty.
        selection.addOrRemoveEdge(outerEdges(face)[0]);
        EXPECT_EQ(selection.setOrUnsetFace(face, wholeWire), SelectionOutcome::FaceUnset);
        expectEmpty(selection);
    }
    // Same shape, other orientation: another face to the selection, which takes it anew.
    const TopoDS_Face face = boxFace();
    PathSelection selection;
    selection.setOrUnsetFace(face, true);
    // Reversed() shares the underlying shape and flips only the orientation, so the two faces are
    // IsSame but not IsEqual. The selection tells faces apart by the stricter test, though it
    // matches picked edges by the looser one.
    const TopoDS_Face reversed = TopoDS::Face(face.Reversed());
    EXPECT_EQ(selection.setOrUnsetFace(reversed, true), SelectionOutcome::FaceSet);
    EXPECT_TRUE(selection.face().IsEqual(reversed));
    EXPECT_EQ(selection.edges().size(), 4u);
}

TEST(PathSelection, AnotherFaceReplacesTheSetOneAndItsEdges)
{
    const TopoDS_Face first = boxFace();
    const TopoDS_Face second = polygonFace(3);
    PathSelection selection;
    selection.setOrUnsetFace(first, true);
    EXPECT_EQ(selection.setOrUnsetFace(second, true), SelectionOutcome::FaceSet);
    EXPECT_TRUE(selection.face().IsEqual(second));
    // Numbering starts again at 1 with the new face; it does not go on from the four edges of the
    // replaced one.
    expectPath(selection, outerEdges(second), {1, 2, 3});

    // The first face was set before, but only the face set at this moment counts for unsetting, so
    // giving it again sets it anew. With false its four edges are on offer and none is on the
    // path.
    EXPECT_EQ(selection.setOrUnsetFace(first, false), SelectionOutcome::FaceSet);
    EXPECT_TRUE(selection.face().IsEqual(first));
    EXPECT_EQ(selection.faceEdges().size(), 4u);
    EXPECT_TRUE(selection.edges().empty());
}

TEST(PathSelection, NothingToDoChangesNothing)
{
    const TopoDS_Face face = boxFace();
    PathSelection selection;
    // A null face is no request to unset: it is ignored here with nothing set, and again below
    // with a face and its full path in place.
    EXPECT_EQ(selection.setOrUnsetFace(TopoDS_Face(), true), SelectionOutcome::Unchanged);
    EXPECT_EQ(selection.removeFace(), SelectionOutcome::Unchanged);
    EXPECT_EQ(selection.clear(), SelectionOutcome::Unchanged);
    EXPECT_EQ(selection.removeEdgeAt(0), SelectionOutcome::Unchanged);
    expectEmpty(selection);

    selection.setOrUnsetFace(face, true);
    EXPECT_EQ(selection.setOrUnsetFace(TopoDS_Face(), true), SelectionOutcome::Unchanged);
    EXPECT_EQ(selection.removeEdgeAt(-1), SelectionOutcome::Unchanged);
    // Positions count from 0, so 0 to 3 are valid for four edges and 4 is the first one past the
    // end. Position 0 was refused above because the path was still empty.
    EXPECT_EQ(selection.removeEdgeAt(4), SelectionOutcome::Unchanged);
    EXPECT_TRUE(selection.face().IsEqual(face));
    expectPath(selection, outerEdges(face), {1, 2, 3, 4});
}

TEST(PathSelection, RemoveFaceAndClearEmptyTheSelection)
{
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "clear" : "remove face");
        PathSelection selection;
        selection.setOrUnsetFace(boxFace(), true);
        // Both calls report FaceUnset, the same outcome as giving the set face a second time.
        EXPECT_EQ(clear ? selection.clear() : selection.removeFace(), SelectionOutcome::FaceUnset);
        expectEmpty(selection);
    }
}

// The seam is on the path twice: removing by position takes the chosen visit, while a pick of
// the seam takes the first one.
TEST(PathSelection, RemovingByPositionTakesThatVisitOfASeam)
{
    const TopoDS_Face face = cylinderLateralFace();
    const std::vector<TopoDS_Edge> wire = outerEdges(face);
    struct Case
    {
        const char* name;
        // Counts from 0, unlike the edge numbers: position 3 holds the edge numbered 4.
        int position; // -1: pick the seam instead
        std::vector<int> numbersLeft;
        TopAbs_Orientation seamLeft;
    };
    // The wire's seam visits are at positions 1 and 3, numbered 2 and 4. Removing position 3
    // leaves 1, 2, 3 and the visit wire[1]; removing position 1 leaves 1, 3, 4 and the visit
    // wire[3].
    const Case cases[] = {
        {"second visit by position", 3, {1, 2, 3}, wire[1].Orientation()},
        {"first visit by position", 1, {1, 3, 4}, wire[3].Orientation()},
        {"seam picked", -1, {1, 3, 4}, wire[3].Orientation()},
    };
    // Orientation is the only thing that tells the two visits apart. Were it equal, the seamLeft
    // check below would pass whichever visit was removed.
    ASSERT_NE(wire[1].Orientation(), wire[3].Orientation());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathSelection selection;
        selection.setOrUnsetFace(face, true);
        // The pick passes wire[1], but matching ignores orientation, so it finds the seam's first
        // entry on the path, not one chosen by its direction.
        const SelectionOutcome outcome = c.position < 0 ? selection.addOrRemoveEdge(wire[1])
                                                        : selection.removeEdgeAt(c.position);
        EXPECT_EQ(outcome, SelectionOutcome::EdgeRemoved);
        ASSERT_EQ(selection.edges().size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(selection.edges()[i].number, c.numbersLeft[i]);
        int seams = 0;
        for (const PathEdge& pathEdge : selection.edges()) {
            // IsSame finds the seam in either orientation, so the count proves that exactly one
            // visit is left, and the orientation shows which.
            if (pathEdge.edge.IsSame(wire[1])) {
                ++seams;
                EXPECT_EQ(pathEdge.edge.Orientation(), c.seamLeft);
            }
        }
        EXPECT_EQ(seams, 1);
    }
}

} // namespace
