// The part's placement on the C table: a placed part computes as the same part modelled there,
// "On the table" stands it on the table, New offers that once to a part off the table, the
// picked path follows the part, and the placement goes through Save As and Open.
#include "MireloDoc.h"
#include "PlacedPart.h"
#include "ScriptedDocument.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A point of the model turned by cDeg about Z, then moved by t: where a part modelled at that
// place has it.
gp_Pnt at(double x, double y, double z, const PartPlacement& place)
{
    const double c = place.cDeg * std::numbers::pi / 180.0;
    return gp_Pnt(x * std::cos(c) - y * std::sin(c) + place.x,
                  x * std::sin(c) + y * std::cos(c) + place.y, z + place.z);
}

gp_Dir turned(double x, double y, const PartPlacement& place)
{
    const double c = place.cDeg * std::numbers::pi / 180.0;
    return gp_Dir(x * std::cos(c) - y * std::sin(c), x * std::sin(c) + y * std::cos(c), 0.0);
}

// A block of 60 x 40 x 30 mm whose top is a cylinder's arc, modelled at `place`: built from
// primitives put there, not moved there after, as a part drawn at that place would be.
TopoDS_Shape capModelledAt(const PartPlacement& place)
{
    const TopoDS_Shape block =
        BRepPrimAPI_MakeBox(gp_Ax2(at(-30, -20, 0, place), gp::DZ(), turned(1, 0, place)), 60, 40,
                            30)
            .Shape();
    const TopoDS_Shape roll =
        BRepPrimAPI_MakeCylinder(
            gp_Ax2(at(0, -30, -50, place), turned(0, 1, place), turned(1, 0, place)), 80, 60)
            .Shape();
    return BRepAlgoAPI_Common(block, roll).Shape();
}

// The part's cylindrical face: the same face of every copy.
TopoDS_Face curvedFace(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
        if (BRepAdaptor_Surface(TopoDS::Face(faces.Current())).GetType() == GeomAbs_Cylinder)
            return TopoDS::Face(faces.Current());
    return {};
}

double largestDistance(const std::vector<gp_Pnt>& a, const std::vector<gp_Pnt>& b)
{
    double largest = a.size() == b.size() ? 0.0 : INFINITY;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, a[i].Distance(b[i]));
    return largest;
}

double largestDifference(const std::vector<JointRow>& a, const std::vector<JointRow>& b)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max({largest, std::abs(a[i].x - b[i].x), std::abs(a[i].y - b[i].y),
                            std::abs(a[i].z - b[i].z), std::abs(a[i].aDeg - b[i].aDeg),
                            std::abs(a[i].cDeg - b[i].cDeg)});
    return largest;
}

// Two documents as the program starts them, with no 3D view, the machine read from the sample
// machine files at each New.
struct Placement : ::testing::Test
{
    Placement()
    {
        for (MireloDoc* document : {&doc, &other})
            document->machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine");
    }

    QString partFile(const QString& name, const TopoDS_Shape& shape)
    {
        const QString fileName = dir.filePath(name);
        EXPECT_TRUE(BRepTools::Write(shape, QFile::encodeName(fileName).constData()));
        return fileName;
    }

    // The questions of the New that asks where to put the part.
    QStringList tableQuestions() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Question& question : prompts.asked())
            if (question.ask == ScriptedPrompts::Ask::Confirm && question.caption == "On the table")
                texts << question.text;
        return texts;
    }

    // The outer wire of the curved face, computed by `method`.
    static void computeCurvedFace(MireloDoc& doc, SolverMethod method)
    {
        doc.pathMode = PathKind::OuterWire;
        doc.setOrUnsetPathFace(curvedFace(doc.part.shape), true);
        doc.path.method = method;
        doc.path.discretisation = 12;
        doc.slotCompute();
        ASSERT_TRUE(doc.computed);
    }

    QTemporaryDir dir;
    ScriptedDocument first;
    ScriptedDocument second;
    MireloDoc& doc = first.doc;
    ScriptedPrompts& prompts = first.prompts;
    MireloDoc& other = second.doc;
    ScriptedPrompts& otherPrompts = second.prompts;
};

} // namespace

// The mesh the reader made for display goes with the placed copy: each node is where the
// placement takes the original's node, and on the copy's own surface at its parameters.
TEST(PlacedPart, TheCopyCarriesTheMeshOfEveryFaceMovedWithIt)
{
    // A box and a roll moved into place by locations, so that faces sit in frames of their own.
    gp_Trsf lift, tilt;
    lift.SetTranslation(gp_Vec(0, 0, 40));
    tilt.SetRotation(gp_Ax1(gp::Origin(), gp::DX()), 0.3);
    TopoDS_Compound part;
    BRep_Builder builder;
    builder.MakeCompound(part);
    builder.Add(part, BRepPrimAPI_MakeBox(60, 40, 30).Shape().Moved(TopLoc_Location(lift)));
    builder.Add(part, BRepPrimAPI_MakeCylinder(10, 50).Shape().Moved(TopLoc_Location(tilt)));
    BRepMesh_IncrementalMesh(part, 0.5);
    const PartPlacement place{-120.0, 35.5, -12.0, 73.0};
    const gp_Trsf motion = placedpart::transformation(place);

    const TopoDS_Shape copy = placedpart::placed(part, place);
    EXPECT_TRUE(StdPrs_ToolTriangulatedShape::IsTriangulated(copy));
    TopTools_IndexedMapOfShape originalFaces, copiedFaces;
    TopExp::MapShapes(part, TopAbs_FACE, originalFaces);
    TopExp::MapShapes(copy, TopAbs_FACE, copiedFaces);
    ASSERT_EQ(copiedFaces.Extent(), originalFaces.Extent());
    double farthest = 0.0;
    for (int i = 1; i <= originalFaces.Extent(); ++i) {
        const TopoDS_Face& original = TopoDS::Face(originalFaces(i));
        const TopoDS_Face& placed = TopoDS::Face(copiedFaces(i));
        TopLoc_Location originalFrame, placedFrame;
        const Handle(Poly_Triangulation) before = BRep_Tool::Triangulation(original, originalFrame);
        const Handle(Poly_Triangulation) after = BRep_Tool::Triangulation(placed, placedFrame);
        ASSERT_FALSE(after.IsNull()) << "face " << i;
        ASSERT_EQ(after->NbNodes(), before->NbNodes());
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(placed);
        for (int n = 1; n <= after->NbNodes(); ++n) {
            const gp_Pnt node = after->Node(n).Transformed(placedFrame.Transformation());
            const gp_Pnt expected =
                before->Node(n).Transformed(originalFrame.Transformation()).Transformed(motion);
            const gp_Pnt2d uv = after->UVNode(n);
            farthest = std::max(
                {farthest, node.Distance(expected), node.Distance(surface->Value(uv.X(), uv.Y()))});
        }
    }
    EXPECT_LT(farthest, 1e-9);
    // The identity is the part itself, not a copy.
    EXPECT_TRUE(placedpart::placed(part, {}).IsEqual(part));
}

// The question at New reads the part's mesh; where a coarse mesh cannot tell, the geometry
// answers. Rolls of radius 20 along X meshed with a 1 mm deflection, their lowest line near the
// tolerance's edge or far from it, on the table and off it.
TEST(PlacedPart, StandingIsTheGeometrysAnswerWhateverTheMesh)
{
    struct Case
    {
        double lowest;
        bool onTable;
    };
    for (const Case& c : {Case{-0.45, true}, Case{-0.55, false}, Case{0.3, true}, Case{-5.0, false},
                          Case{0.0, true}}) {
        SCOPED_TRACE(c.lowest);
        TopoDS_Shape roll =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(-40, 0, c.lowest + 20), gp::DX()), 20, 80)
                .Shape();
        BRepMesh_IncrementalMesh(roll, 1.0, false, 0.5, false);
        const std::optional<placedpart::TableStanding> where = placedpart::standing(roll);
        ASSERT_TRUE(where);
        EXPECT_EQ(where->onTable, c.onTable);
        EXPECT_NEAR(where->lowest, c.lowest, 1.0);
    }
}

TEST_F(Placement, APlacedPartComputesAsThePartModelledThere)
{
    const QString home = partFile("home.brep", capModelledAt({}));
    // Translated, the copy is the part modelled there to the bit. Turned, the two models differ
    // by the rounding of their turned points (1e-14 mm), which an iterative method carries into
    // where it stops, well within its precision.
    const struct
    {
        PartPlacement place;
        double poses;  // mm and radians
        double joints; // mm and degrees
    } cases[] = {{{300.0, 0.0, -50.0, 0.0}, 0.0, 0.0}, {{40.0, -25.0, 10.0, 30.0}, 1e-12, 1e-8}};
    for (const auto& c : cases) {
        const QString there = partFile("there.brep", capModelledAt(c.place));
        for (const SolverMethod method :
             {SolverMethod::InverseKinematics, SolverMethod::ResolvedMotionRate,
              SolverMethod::ResolvedMotionRateCriteria}) {
            SCOPED_TRACE(::testing::Message()
                         << "turn " << c.place.cDeg << ", method " << toInt(method));
            ASSERT_TRUE(doc.newDocumentFromFile(home));
            ASSERT_TRUE(doc.placePart(c.place));
            computeCurvedFace(doc, method);
            ASSERT_TRUE(other.newDocumentFromFile(there));
            computeCurvedFace(other, method);

            ASSERT_EQ(doc.path.points.size(), other.path.points.size());
            EXPECT_LE(largestDistance(doc.path.points, other.path.points), c.poses);
            for (std::size_t i = 0; i < doc.path.normals.size(); ++i)
                EXPECT_LE(doc.path.normals[i].Angle(other.path.normals[i]), c.poses)
                    << "pose " << i;
            ASSERT_EQ(doc.path.jointCoordinates->size(), other.path.jointCoordinates->size());
            EXPECT_LE(largestDifference(*doc.path.jointCoordinates, *other.path.jointCoordinates),
                      c.joints);
        }
    }
}

TEST_F(Placement, OnTheTableStandsTheTurnedPartCentredOnTheTable)
{
    // A roll of radius 20 lying along X, 300 mm away and 50 mm below the table's top: its
    // lowest point is on its curved face, where a loose box would give too much.
    const TopoDS_Shape roll =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(260, 0, -50), gp::DX()), 20, 80).Shape();
    ASSERT_TRUE(doc.newDocumentFromFile(partFile("roll.brep", roll)));
    for (const double turn : {0.0, 30.0, -135.0}) {
        SCOPED_TRACE(turn);
        prompts.placementEdits = {[turn](PartPlacement& placement, const OnTheTable& onTheTable) {
            placement = onTheTable(turn).value_or(placement);
            return true;
        }};
        doc.slotPlacePart();
        // The exact answer: the roll's axis turned, its lowest line lifted to the top.
        const double c = turn * std::numbers::pi / 180.0;
        const PartPlacement& placed = doc.partPlacement();
        EXPECT_NEAR(placed.x, -300 * std::cos(c), Precision::Confusion());
        EXPECT_NEAR(placed.y, -300 * std::sin(c), Precision::Confusion());
        EXPECT_NEAR(placed.z, 70, Precision::Confusion());
        EXPECT_EQ(placed.cDeg, turn);
        // Measured on the placed part's geometry; the question at New reads its mesh.
        double xMin, yMin, zMin, xMax, yMax, zMax;
        placedpart::tightBox(doc.part.shape).Get(xMin, yMin, zMin, xMax, yMax, zMax);
        EXPECT_NEAR(zMin, 0.0, Precision::Confusion());
        EXPECT_NEAR(std::hypot(xMin + xMax, yMin + yMax) / 2.0, 0.0, Precision::Confusion());
        const std::optional<placedpart::TableStanding> where = placedpart::standing(doc.part.shape);
        ASSERT_TRUE(where);
        EXPECT_TRUE(where->onTable);
    }
    EXPECT_EQ(prompts.warnings(), QStringList());
}

TEST_F(Placement, NewOffersTheTableOnceToAPartOffItAndNeverToTheSampleParts)
{
    const TopoDS_Shape floating = BRepPrimAPI_MakeBox(gp_Pnt(270, -20, 100), 60, 40, 30).Shape();
    const QString floatingFile = partFile("floating.brep", floating);
    for (const bool accepted : {false, true}) {
        prompts = ScriptedPrompts();
        prompts.confirmations = {accepted, true, true};
        ASSERT_TRUE(doc.newDocumentFromFile(floatingFile));
        ASSERT_EQ(tableQuestions(),
                  QStringList{"The part does not stand on the C table: its lowest point is at Z "
                              "100 mm, the table's top at Z 0, and the centre of its bounding box "
                              "at X 300  Y 0 mm, 300 mm off the C axis, on a table of radius 120 "
                              "mm.\nPut it on the table, centred on the C axis?"});
        const std::optional<placedpart::TableStanding> where = placedpart::standing(doc.part.shape);
        EXPECT_EQ(where->onTable, accepted);
        EXPECT_EQ(doc.partPlacement().isIdentity(), !accepted);
        // A New is where the part starts: the question's answer is not an unsaved change.
        EXPECT_FALSE(doc.hasUnsavedChanges());
    }
    // Sunk into the table, or standing on it beyond its edge.
    for (const gp_Pnt corner : {gp_Pnt(-30, -20, -5), gp_Pnt(100, 30, 0)}) {
        prompts = ScriptedPrompts();
        ASSERT_TRUE(doc.newDocumentFromFile(
            partFile("off.brep", BRepPrimAPI_MakeBox(corner, 60, 40, 30).Shape())));
        EXPECT_EQ(tableQuestions().size(), 1) << corner.X() << " " << corner.Z();
    }
    for (const char* name :
         {"plate.brep", "plate.step", "cylinder-cap.brep", "plate-with-hole.brep"}) {
        prompts = ScriptedPrompts();
        ASSERT_TRUE(doc.newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/") + name))
            << name;
        EXPECT_EQ(tableQuestions(), QStringList()) << name;
        EXPECT_TRUE(doc.partPlacement().isIdentity()) << name;
    }
}

TEST_F(Placement, ThePickedPathFollowsThePartAndTheResultsAreForgotten)
{
    ASSERT_TRUE(doc.newDocumentFromFile(partFile("home.brep", capModelledAt({}))));
    doc.pathMode = PathKind::CustomPath;
    doc.setOrUnsetPathFace(curvedFace(doc.part.shape), false);
    const std::vector<TopoDS_Edge> wire = doc.selection.faceEdges();
    ASSERT_EQ(wire.size(), 4u);
    // Edges picked out of order, one taken off again: their numbers are not their places.
    for (const int i : {2, 0, 3})
        doc.addOrRemovePathEdge(wire[i]);
    doc.removePathEdgeAt(0);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    const std::vector<gp_Pnt> before = doc.path.points;
    const std::vector<PathEdge> edgesBefore = doc.selection.edges();
    const TopoDS_Face faceBefore = doc.selection.face();
    TopTools_IndexedMapOfShape shapesBefore;
    TopExp::MapShapes(doc.part.shape, shapesBefore);

    const PartPlacement place{-20.0, 15.0, 5.0, 90.0};
    ASSERT_TRUE(doc.placePart(place));
    EXPECT_FALSE(doc.computed);
    EXPECT_TRUE(doc.path.points.empty());
    EXPECT_FALSE(doc.path.jointCoordinates.has_value());
    TopTools_IndexedMapOfShape shapesAfter;
    TopExp::MapShapes(doc.part.shape, shapesAfter);
    EXPECT_EQ(shapesAfter.FindIndex(doc.selection.face()), shapesBefore.FindIndex(faceBefore));
    EXPECT_GT(shapesAfter.FindIndex(doc.selection.face()), 0);
    ASSERT_EQ(doc.selection.edges().size(), edgesBefore.size());
    for (std::size_t i = 0; i < edgesBefore.size(); ++i) {
        EXPECT_EQ(doc.selection.edges()[i].number, edgesBefore[i].number);
        EXPECT_EQ(shapesAfter.FindIndex(doc.selection.edges()[i].edge),
                  shapesBefore.FindIndex(edgesBefore[i].edge));
        EXPECT_EQ(doc.selection.edges()[i].edge.Orientation(), edgesBefore[i].edge.Orientation());
    }
    // Computed again, the path is the one the same picks on the placed part give.
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    ASSERT_TRUE(other.newDocumentFromFile(partFile("home.brep", capModelledAt({}))));
    ASSERT_TRUE(other.placePart(place));
    TopTools_IndexedMapOfShape otherShapes;
    TopExp::MapShapes(other.part.shape, otherShapes);
    other.pathMode = PathKind::CustomPath;
    other.setOrUnsetPathFace(TopoDS::Face(otherShapes(shapesBefore.FindIndex(faceBefore))), false);
    for (const PathEdge& edge : edgesBefore)
        other.addOrRemovePathEdge(TopoDS::Edge(otherShapes(shapesBefore.FindIndex(edge.edge))));
    other.path.method = SolverMethod::InverseKinematics;
    other.slotCompute();
    ASSERT_TRUE(other.computed);
    EXPECT_EQ(largestDistance(doc.path.points, other.path.points), 0.0);
    EXPECT_EQ(largestDifference(*doc.path.jointCoordinates, *other.path.jointCoordinates), 0.0);
    EXPECT_GT(largestDistance(doc.path.points, before), 1.0);
    EXPECT_EQ(prompts.warnings(), QStringList());
}

TEST_F(Placement, ThePlacementGoesThroughSaveAsAndOpen)
{
    const QString file = dir.filePath("placed.sim");
    ASSERT_TRUE(doc.newDocumentFromFile(partFile("home.brep", capModelledAt({}))));
    computeCurvedFace(doc, SolverMethod::InverseKinematics);
    const PartPlacement place{12.345678901234, -7.0, 3.25, 45.0};
    ASSERT_TRUE(doc.placePart(place));
    EXPECT_TRUE(doc.hasUnsavedChanges());
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    ASSERT_TRUE(doc.saveDocumentAs(file));

    ASSERT_TRUE(other.openDocument(file));
    EXPECT_TRUE(other.partPlacement() == place);
    EXPECT_FALSE(other.hasUnsavedChanges());
    // The part opened is the placed part, where the saved one was.
    double kept[6], opened[6];
    placedpart::tightBox(doc.part.shape).Get(kept[0], kept[1], kept[2], kept[3], kept[4], kept[5]);
    placedpart::tightBox(other.part.shape)
        .Get(opened[0], opened[1], opened[2], opened[3], opened[4], opened[5]);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(opened[i], kept[i], 1e-9) << i;
    // The stored path is picked again on the placed part, and computes as the saved one did.
    TopTools_IndexedMapOfShape openedShapes;
    TopExp::MapShapes(other.part.shape, openedShapes);
    ASSERT_TRUE(openedShapes.Contains(other.selection.face()));
    EXPECT_EQ(other.selection.edges().size(), doc.selection.edges().size());
    other.computed = false;
    other.slotCompute();
    ASSERT_TRUE(other.computed);
    EXPECT_EQ(largestDistance(other.path.points, doc.path.points), 0.0);

    // Placed back home, the file has no placement line; opened, the part is where modelled.
    ASSERT_TRUE(other.placePart({}));
    ASSERT_TRUE(other.saveDocumentAs(file));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_FALSE(text.contains("part_placement"));
    ASSERT_TRUE(doc.openDocument(file));
    EXPECT_TRUE(doc.partPlacement().isIdentity());
    EXPECT_EQ(prompts.warnings(), QStringList());
}

TEST_F(Placement, ValuesOutsideTheirRangesAndAMissingPartAreRefused)
{
    prompts.placementEdits = {[](PartPlacement&, const OnTheTable&) { return true; }};
    doc.slotPlacePart();
    EXPECT_EQ(prompts.warnings(),
              QStringList{"There is no part to place !\nChoose one with File > New first."});
    EXPECT_TRUE(prompts.placementEdits.size() == 1) << "no dialog without a part";

    ASSERT_TRUE(doc.newDocumentFromFile(partFile("home.brep", capModelledAt({}))));
    const struct
    {
        PartPlacement typed;
        const char* refusal;
    } cases[] = {
        {{20000, 0, 0, 0},
         "The translation of the part must be from -10000 to 10000 mm, not 20000"},
        {{0, 0, -1e300, 0},
         "The translation of the part must be from -10000 to 10000 mm, not -1e+300"},
        {{0, 0, 0, 400}, "The turn of the part about C must be from -360 to 360 deg, not 400"},
    };
    for (const auto& c : cases) {
        prompts = ScriptedPrompts();
        prompts.placementEdits = {[&c](PartPlacement& placement, const OnTheTable&) {
            placement = c.typed;
            return true;
        }};
        doc.slotPlacePart();
        EXPECT_EQ(
            prompts.warnings(),
            QStringList{QString::fromLatin1(c.refusal) + " !\nThe part is left where it was."});
        EXPECT_TRUE(doc.partPlacement().isIdentity());
    }

    // A file holding such a placement is refused whole, naming the file.
    ASSERT_TRUE(doc.placePart({1, 2, 3, 4}));
    const QString file = dir.filePath("far.sim");
    ASSERT_TRUE(doc.saveDocumentAs(file));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadWrite));
    QByteArray text = saved.readAll();
    text.replace("part_placement= 1 2 3 4", "part_placement= 1 2 3 -720");
    saved.seek(0);
    saved.write(text);
    saved.close();
    EXPECT_FALSE(other.openDocument(file));
    EXPECT_EQ(otherPrompts.warnings(),
              QStringList{QStringLiteral("Cannot open %1: its part placement is out of range.\n"
                                         "The turn of the part about C must be from -360 to 360 "
                                         "deg, not -720 !")
                              .arg(file)});
    EXPECT_TRUE(other.part.shape.IsNull());
}
