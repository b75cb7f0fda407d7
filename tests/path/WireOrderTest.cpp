// The whole outer wire as one connected loop: faces whose explorer visits the edges out of
// order get them end to end, and faces whose explorer order connects keep it.
#include "PathSelection.h"
#include "PoseCheck.h"
#include "SampleParts.h"
#include "TestShapes.h"

#include "KorlanMachine.h"
#include "KorlanPath.h"

#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

// Whether two edges share an end vertex.
bool meet(const TopoDS_Edge& a, const TopoDS_Edge& b)
{
    TopoDS_Vertex a1, a2, b1, b2;
    TopExp::Vertices(a, a1, a2);
    TopExp::Vertices(b, b1, b2);
    return a1.IsSame(b1) || a1.IsSame(b2) || a2.IsSame(b1) || a2.IsSame(b2);
}

// The number of places where an edge does not meet the next one.
int breaks(const std::vector<TopoDS_Edge>& edges)
{
    int count = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i)
        count += meet(edges[i], edges[i + 1]) ? 0 : 1;
    return count;
}

std::vector<TopoDS_Edge> pathEdges(const PathSelection& selection)
{
    std::vector<TopoDS_Edge> edges;
    for (const PathEdge& edge : selection.edges())
        edges.push_back(edge.edge);
    return edges;
}

// The check of method 0's rows along the selection's edges alone, on a default machine. The
// approach and the retract, which turn the tables from and to the vertical where method 0
// takes C = 0, are left out: their steps are not the wire's.
PoseCheck checkedEdges(const PathSelection& selection)
{
    constexpr int discretisation = 20;
    KorlanMachine machine;
    machine.resetPlacements();
    KorlanPath path;
    path.machine = &machine;
    path.pivotOffset = machine.pivotOffset;
    path.toolLength = machine.tool->length;
    path.face = selection.face();
    path.edges = selection.edgeSequence();
    path.method = SolverMethod::InverseKinematics;
    path.discretisation = discretisation;
    path.discretise();
    EXPECT_TRUE(path.compute()) << path.refusal;
    // The edges' poses follow the approach's discretisation + 1.
    const std::size_t first = discretisation + 1;
    const std::size_t count = std::size_t(path.edges.Length()) * discretisation;
    return checkPoses(checkedMachine(machine), std::span(path.points).subspan(first, count),
                      std::span(path.normals).subspan(first, count),
                      std::span(*path.jointCoordinates).subspan(first, count), path.method, {},
                      PoseCheckSettings{});
}

} // namespace

TEST(WireOrder, AWireVisitedOutOfOrderBecomesOneLoopFromTheExplorersFirstEdge)
{
    const struct
    {
        const char* name;
        TopoDS_Face face;
    } cases[] = {
        {"the plate's face 2, lines and arcs", samplePartFaces("plate.brep").at(1)},
        {"the plate's face 1, a rectangle", samplePartFaces("plate.brep").at(0)},
        {"the top of two fused boxes", testshapes::fusedBoxTop()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.face.IsNull());
        PathSelection selection;
        selection.setOrUnsetFace(c.face, true);
        const std::vector<TopoDS_Edge>& explored = selection.faceEdges();
        ASSERT_GT(breaks(explored), 0) << "the fixture's explorer order already connects";

        const std::vector<TopoDS_Edge> path = pathEdges(selection);
        ASSERT_EQ(path.size(), explored.size());
        EXPECT_TRUE(path.front().IsEqual(explored.front()));
        EXPECT_EQ(breaks(path), 0);
        EXPECT_TRUE(meet(path.back(), path.front())) << "the loop closes";
        for (const TopoDS_Edge& edge : explored)
            EXPECT_EQ(std::count_if(path.begin(), path.end(),
                                    [&](const TopoDS_Edge& e) { return e.IsSame(edge); }),
                      1);
        for (std::size_t i = 0; i < path.size(); ++i)
            EXPECT_TRUE(selection.connectedEdges()[i].IsEqual(path[i])) << "edge " << i + 1;

        for (const PoseFinding& finding : checkedEdges(selection).findings)
            EXPECT_NE(finding.kind, FindingKind::Jump)
                << "a jump of " << finding.worst << " at pose " << finding.worstPose + 1;
    }
}

// Where the explorer's order connects, the whole wire is that order edge for edge, orientations
// included: the same path, the same poses and the same joint tables as before.
TEST(WireOrder, AnExplorerOrderThatConnectsIsKept)
{
    int kept = 0;
    for (const char* part : {"plate.brep", "cylinder-cap.brep", "plate-with-hole.brep"})
        for (const TopoDS_Face& face : samplePartFaces(part)) {
            PathSelection selection;
            selection.setOrUnsetFace(face, true);
            if (breaks(selection.faceEdges()) > 0)
                continue;
            ++kept;
            const std::vector<TopoDS_Edge> path = pathEdges(selection);
            ASSERT_EQ(path.size(), selection.faceEdges().size()) << part;
            for (std::size_t i = 0; i < path.size(); ++i)
                EXPECT_TRUE(path[i].IsEqual(selection.faceEdges()[i]))
                    << part << ", edge " << i + 1;
        }
    // The cap's six faces, the seam of the hole among them, and most of the holed plate's.
    EXPECT_GE(kept, 11);
}
