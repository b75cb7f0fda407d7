// Picks reach the document's own path selection and a compute uses it, with no path panel.
#include "MireloDoc.h"
#include "ScriptedDocument.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cases compare whole warning lists for equality, so these texts must match what the document
// shows to the character, with the space before the exclamation mark and the line breaks.
const QString wrongSelection = QStringLiteral(
    "Wrong selection !\nOnly edges belonging to the selected face\ncould be added to the path.");
const QString notOfWorkpiece =
    QStringLiteral("Only faces and edges of the workpiece can make the path !");

// A document with its machine ready and no panel and no 3D view; the part is a box whose
// bottom face lies on the table.
struct PathPick : ::testing::Test, ScriptedDocument
{
    // Members are initialised before the constructor body runs, so box is already built here
    // although it is declared further down.
    PathPick() { doc.part.setShape(box); }

    // The box's top face, at z = 20.
    TopoDS_Face topFace() const
    {
        for (TopExp_Explorer it(box, TopAbs_FACE); it.More(); it.Next()) {
            const TopoDS_Face face = TopoDS::Face(it.Current());
            // The origin of the face's plane is compared, not the face's extent, since the side
            // faces reach z = 20 as well. The limit of 19 avoids an exact comparison with 20.
            // Plane() needs a planar surface, which each face of a box has.
            if (BRepAdaptor_Surface(face).Plane().Location().Z() > 19.)
                return face;
        }
        return {};
    }

    // The shape must hold at least one edge: the explorer is read without asking More() first.
    static TopoDS_Edge firstEdge(const TopoDS_Shape& shape)
    {
        return TopoDS::Edge(TopExp_Explorer(shape, TopAbs_EDGE).Current());
    }

    // The part and the picks come from this one shape. A second box of the same size would have
    // faces and edges of its own, which do not compare as the same.
    TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(-40, -30, 0), 80, 60, 20).Shape();
    // A solid of the machine, beside the workpiece.
    TopoDS_Shape frame = BRepPrimAPI_MakeBox(gp_Pnt(100, 0, 0), 50, 50, 50).Shape();
    // The warnings shown since the last call, and forgotten.
    QStringList takeWarnings()
    {
        // The script's list keeps growing, so only its tail is new: with 2 warnings seen and 3 in
        // the list, mid(2) gives the third alone.
        const QStringList texts = prompts.warnings().mid(seenWarnings);
        seenWarnings += int(texts.size());
        return texts;
    }

    // Counts into the present prompts. A test that replaced prompts with a fresh script would have
    // to set this back to 0, or the first new warnings would be skipped.
    int seenWarnings = 0;
};

TEST_F(PathPick, EachPathKindTakesItsPicks)
{
    const TopoDS_Face top = topFace();
    const TopoDS_Edge topEdge = firstEdge(BRepTools::OuterWire(top));
    // Comes from the first face in the explorer's order. The case using it needs only an edge that
    // the top face does not have.
    const TopoDS_Edge bottomEdge =
        firstEdge(TopoDS::Face(TopExp_Explorer(box, TopAbs_FACE).Current()));
    struct Case
    {
        const char* name;
        PathKind pathMode;
        std::vector<TopoDS_Shape> picks;
        bool faceSet;
        size_t edges;
        // Signals over the whole sequence of picks, not for each pick: face, edge and the same
        // edge again make 3, though no edge is left at the end. A refused or ignored pick adds
        // none.
        int changes;
        QStringList warnings;
    };
    // Belongs to the top face, so the case using it shows that a vertex is passed over for its
    // kind and not for lying elsewhere.
    const TopoDS_Shape vertex = TopExp_Explorer(top, TopAbs_VERTEX).Current();
    const Case cases[] = {
        {"no kind chosen: a face does nothing", PathKind::None, {top}, false, 0, 0, {}},
        {"outer wire: a face brings its wire", PathKind::OuterWire, {top}, true, 4, 1, {}},
        {"outer wire: an edge does nothing", PathKind::OuterWire, {top, topEdge}, true, 4, 1, {}},
        {"outer wire: the face again unsets it", PathKind::OuterWire, {top, top}, false, 0, 2, {}},
        {"custom: a face alone", PathKind::CustomPath, {top}, true, 0, 1, {}},
        {"custom: an edge of the face joins", PathKind::CustomPath, {top, topEdge}, true, 1, 2, {}},
        {"custom: the edge again leaves",
         PathKind::CustomPath,
         {top, topEdge, topEdge},
         true,
         0,
         3,
         {}},
        {"custom: an edge off the face warns",
         PathKind::CustomPath,
         {top, bottomEdge},
         true,
         0,
         1,
         {wrongSelection}},
        {"custom: an edge without a face warns",
         PathKind::CustomPath,
         {topEdge},
         false,
         0,
         0,
         {wrongSelection}},
        {"custom: a vertex does nothing", PathKind::CustomPath, {top, vertex}, true, 0, 1, {}},
        {"outer wire: a face of the machine warns",
         PathKind::OuterWire,
         {TopExp_Explorer(frame, TopAbs_FACE).Current()},
         false,
         0,
         0,
         {notOfWorkpiece}},
        {"custom: an edge of the machine warns",
         PathKind::CustomPath,
         {top, firstEdge(frame)},
         true,
         0,
         1,
         {notOfWorkpiece}},
        {"custom: a face of the machine keeps the path's face",
         PathKind::CustomPath,
         {top, TopExp_Explorer(frame, TopAbs_FACE).Current()},
         true,
         0,
         1,
         {notOfWorkpiece}},
        {"no kind chosen: a machine face does nothing",
         PathKind::None,
         {TopExp_Explorer(frame, TopAbs_FACE).Current()},
         false,
         0,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one document, so each begins by dropping the face and edges the case
        // before it left, and then any warning still unread.
        doc.clearPathSelection();
        takeWarnings();
        doc.pathMode = c.pathMode;
        // Created after the clearing above, so that a signal sent by it is not counted among those
        // of the picks.
        QSignalSpy changes(&doc, &MireloDoc::pathSelectionChanged);
        for (const TopoDS_Shape& pick : c.picks)
            doc.applyPick(pick);
        EXPECT_EQ(!doc.selection.face().IsNull(), c.faceSet);
        EXPECT_EQ(doc.selection.edges().size(), c.edges);
        EXPECT_EQ(changes.count(), c.changes);
        EXPECT_EQ(takeWarnings(), c.warnings);
    }
}

// A machine solid picked whole is a miss while faces or edges are picked, and nothing at
// neutral, where only whole objects are picked.
TEST_F(PathPick, AWholeMachineSolidIsAMissOnlyWhilePickingFaces)
{
    doc.pathMode = PathKind::OuterWire;
    // A path kind is set already, so the silence that follows comes from the neutral mode and not
    // from a missing kind.
    doc.slotNeutral();
    doc.applyPick(frame);
    EXPECT_TRUE(takeWarnings().isEmpty());
    doc.slotFaceSelection();
    doc.applyPick(frame);
    // One entry exactly: the same solid picked at neutral added none, and only the selection mode
    // has changed since.
    EXPECT_EQ(takeWarnings(), QStringList{notOfWorkpiece});
    // The workpiece picked whole is no miss.
    doc.applyPick(box);
    EXPECT_TRUE(takeWarnings().isEmpty());
}

TEST_F(PathPick, ComputesThePickedPath)
{
    doc.slotPathOuterWire();
    doc.applyPick(topFace());
    doc.path.method = SolverMethod::InverseKinematics;
    doc.path.discretisation = 5;
    doc.slotCompute();
    const QStringList warnings = takeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_TRUE(doc.computed);
    // IsEqual also compares orientation, which IsSame would ignore, so the face must reach the
    // path the way round it was picked.
    EXPECT_TRUE(doc.path.face.IsEqual(topFace()));
    EXPECT_EQ(doc.path.edges.Length(), 4);
    // Stops the test here if there are no rows, since the next line dereferences the optional.
    ASSERT_TRUE(doc.path.jointCoordinates.has_value());
    EXPECT_EQ(doc.path.jointCoordinates->size(), doc.path.points.size());
    // Every pose is on the top face or above it: the tool never digs into the part.
    for (const gp_Pnt& point : doc.path.points)
        EXPECT_GE(point.Z(), 20. - 1e-6);
}

// What a user met: a compute, another pick, Compute again gave the old rows without a word.
TEST_F(PathPick, ANewPickLeavesNothingComputed)
{
    doc.slotPathCustomPath();
    doc.applyPick(topFace());
    // Read after the face is picked, because the edges are those of the selected face.
    const std::vector<TopoDS_Edge> wire = doc.selection.faceEdges();
    doc.applyPick(wire[0]);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.path.discretisation = 5;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    // Kept as a number now, since the second compute replaces the rows.
    const std::size_t oneEdge = doc.path.jointCoordinates->size();

    doc.applyPick(wire[1]);
    EXPECT_FALSE(doc.computed);
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    EXPECT_EQ(doc.path.edges.Length(), 2);
    // The second edge adds 5 rows, the discretisation set above, so the two must change together.
    // Rows that do not depend on the number of edges are already in oneEdge and need no count
    // here.
    EXPECT_EQ(doc.path.jointCoordinates->size(), oneEdge + 5);
}

TEST_F(PathPick, ChoosingAPathKindEmptiesTheSelection)
{
    // Both passes start from an outer wire, so the first chooses the kind already set and must
    // still empty the selection.
    for (bool outerWire : {true, false}) {
        SCOPED_TRACE(outerWire ? "outer wire" : "custom path");
        doc.pathMode = PathKind::OuterWire;
        doc.applyPick(topFace());
        ASSERT_FALSE(doc.selection.face().IsNull());
        QSignalSpy changes(&doc, &MireloDoc::pathSelectionChanged);
        outerWire ? doc.slotPathOuterWire() : doc.slotPathCustomPath();
        EXPECT_TRUE(doc.selection.face().IsNull());
        EXPECT_TRUE(doc.selection.edges().empty());
        // The face and its edges go in one change, not one signal for each. The spy starts after
        // the pick, whose own signal is left out.
        EXPECT_EQ(changes.count(), 1);
    }
}

} // namespace
