// Compute as the user runs it: the path comes from the panel, warnings explain refusals, the
// progress dialog can cancel, and nothing the user does meanwhile can spoil the run.
#include "MessageBoxCatcher.h"
#include "MireloDoc.h"
#include "PathTreeView.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TopoDS_Face firstFaceOfType(const TopoDS_Shape& shape, GeomAbs_SurfaceType type)
{
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
        if (BRepAdaptor_Surface(TopoDS::Face(faces.Current())).GetType() == type)
            return TopoDS::Face(faces.Current());
    return {};
}

TopoDS_Shape readSamplePart(const char* name)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, (std::string(MIRELO_DATA_DIR "/parts/") + name).c_str(), builder);
    return shape;
}

// A document with its path panel, the machine ready, and no 3D view.
struct Session
{
    Session() : tree(nullptr, &doc)
    {
        doc.machine.resetPlacements();
        doc.initPath();
        doc.initSimulation();
    }

    // Picks the face in outer-wire mode, as a click would.
    void pickOuterWire(TopoDS_Face face)
    {
        doc.pathMode = PathKind::OuterWire;
        doc.applyPick(face);
    }

    // Runs `action` on the first pass of the event loop inside the compute run.
    void duringTheRun(std::function<void()> action)
    {
        QTimer::singleShot(0, &doc, std::move(action));
    }

    MireloDoc doc;
    mirelo::QTreeView tree;
};

struct DocumentFixture : ::testing::Test, Session
{
};

} // namespace

TEST(ComputeCommand, RefusalsNameTheProblemAndComputeNothing)
{
    const struct
    {
        const char* name;
        std::function<void(Session&)> setUp;
        const char* says;
    } cases[] = {
        {"no edge", [](Session&) {}, "No edge selected !"},
        {"no samples",
         [](Session& f) {
             f.pickOuterWire(firstFaceOfType(readSamplePart("plate.brep"), GeomAbs_Plane));
             f.doc.path.discretisation = 0;
         },
         "at least 1"},
        // The cone's outer wire runs through its apex, where the face has no normal.
        {"a face the kernel cannot sample",
         [](Session& f) {
             f.pickOuterWire(firstFaceOfType(BRepPrimAPI_MakeCone(30, 0, 40).Shape(), GeomAbs_Cone));
         },
         "cannot be discretised"},
    };
    for (const auto& c : cases) {
        Session fixture;
        c.setUp(fixture);
        MessageBoxCatcher catcher;
        fixture.doc.slotCompute();
        ASSERT_EQ(catcher.boxes().size(), 1u) << c.name;
        EXPECT_EQ(catcher.boxes()[0].caption, QStringLiteral("Warning")) << c.name;
        EXPECT_TRUE(catcher.boxes()[0].text.contains(QString::fromUtf8(c.says)))
            << c.name << ": " << catcher.boxes()[0].text.toStdString();
        EXPECT_FALSE(fixture.doc.computed) << c.name;
        EXPECT_TRUE(fixture.doc.path.points.empty()) << c.name;
        EXPECT_FALSE(fixture.doc.path.jointCoordinates.has_value()) << c.name;
    }
}

TEST(ComputeCommand, EveryMethodComputesOneRowPerPose)
{
    for (SolverMethod method : {SolverMethod::InverseKinematics, SolverMethod::ResolvedMotionRate,
                                SolverMethod::ResolvedMotionRateCriteria}) {
        Session fixture;
        fixture.pickOuterWire(firstFaceOfType(readSamplePart("plate.brep"), GeomAbs_Plane));
        fixture.doc.path.method = method;
        fixture.doc.path.discretisation = 5;
        fixture.doc.path.maxIter = 200;
        fixture.doc.slotCompute();
        EXPECT_TRUE(fixture.doc.computed) << toInt(method);
        EXPECT_EQ(fixture.doc.frameCount, int(fixture.doc.path.points.size())) << toInt(method);
        EXPECT_EQ(fixture.doc.path.jointCoordinates->size(), fixture.doc.path.points.size());

        // Computed already: a second compute does nothing at all.
        fixture.doc.path.discretisation = 7;
        fixture.doc.slotCompute();
        EXPECT_EQ(fixture.doc.frameCount, int(fixture.doc.path.points.size())) << toInt(method);
        EXPECT_EQ(fixture.doc.path.jointCoordinates->size(), std::size_t(fixture.doc.frameCount));
    }
}

TEST_F(DocumentFixture, CancelInTheProgressDialogStopsTheRun)
{
    pickOuterWire(firstFaceOfType(readSamplePart("cylinder-cap.brep"), GeomAbs_Cylinder));
    doc.path.method = SolverMethod::ResolvedMotionRateCriteria;
    bool sawDialog = false;
    duringTheRun([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(widget)) {
                sawDialog = progress->labelText() == QStringLiteral("Operation in progress");
                for (QPushButton* button : progress->findChildren<QPushButton*>())
                    if (button->text() == QStringLiteral("Cancel"))
                        button->click();
            }
    });
    doc.slotCompute();
    EXPECT_TRUE(sawDialog);
    EXPECT_FALSE(doc.computed);
    EXPECT_LT(doc.path.jointCoordinates->size(), doc.path.points.size());
}

TEST_F(DocumentFixture, CommandsThatWouldSpoilARunAreRefusedDuringIt)
{
    const TopoDS_Face face = firstFaceOfType(readSamplePart("plate.brep"), GeomAbs_Plane);
    pickOuterWire(face);
    doc.path.method = SolverMethod::ResolvedMotionRate;
    doc.path.discretisation = 20;
    MessageBoxCatcher catcher;
    duringTheRun([&] {
        doc.slotCompute();
        doc.slotPathOuterWire();
        doc.slotShowCartesianDrawing();
        doc.slotOptions();
        doc.slotEditTool();
        doc.newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep"));
    });
    doc.slotCompute();
    EXPECT_EQ(catcher.boxes().size(), 6u);
    for (const MessageBoxCatcher::Box& box : catcher.boxes())
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("A computation is in progress !")));
    EXPECT_TRUE(doc.computed);
    EXPECT_EQ(doc.path.jointCoordinates->size(), doc.path.points.size());
    EXPECT_EQ(doc.pathMode, PathKind::OuterWire);
    EXPECT_FALSE(doc.isComputing());
}
