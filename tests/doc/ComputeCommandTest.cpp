// Compute as the user runs it: the path comes from the picks, warnings explain refusals, the
// progress can cancel, and nothing the user does meanwhile can spoil the run.
#include "MireloDoc.h"
#include "SampleParts.h"
#include "ScriptedDocument.h"

#include <BRepPrimAPI_MakeCone.hxx>

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A document answered by a script, the machine ready, and no 3D view or path panel.
struct Session : ScriptedDocument
{
    // Runs `action` once, before the first point of the run, as a user would while the
    // progress is shown.
    void duringTheRun(std::function<void()> action)
    {
        prompts.duringProgress = [action = std::move(action)](KorlanPath&, int step) {
            if (step == 0)
                action();
        };
    }
};

struct DocumentFixture : ::testing::Test, Session
{};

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
             f.pickOuterWireOfLoneFace("plate.brep", GeomAbs_Plane);
             f.doc.path.discretisation = 0;
         },
         "at least 1"},
        // The cone's outer wire runs through its apex, where the face has no normal.
        {"a face the kernel cannot sample",
         [](Session& f) {
             f.pickOuterWireOfLoneFace(
                 firstFaceOfKind(BRepPrimAPI_MakeCone(30, 0, 40).Shape(), GeomAbs_Cone));
         },
         "cannot be discretised"},
    };
    for (const auto& c : cases) {
        Session fixture;
        c.setUp(fixture);
        fixture.doc.slotCompute();
        const auto& asked = fixture.prompts.asked();
        ASSERT_EQ(asked.size(), 1u) << c.name;
        EXPECT_EQ(asked[0].ask, ScriptedPrompts::Ask::Warn) << c.name;
        EXPECT_EQ(asked[0].caption, QStringLiteral("Warning")) << c.name;
        EXPECT_TRUE(asked[0].text.contains(QString::fromUtf8(c.says)))
            << c.name << ": " << asked[0].text.toStdString();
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
        fixture.pickOuterWireOfLoneFace("plate.brep", GeomAbs_Plane);
        fixture.doc.path.method = method;
        fixture.doc.path.discretisation = 5;
        fixture.doc.path.maxIter = 200;
        fixture.doc.slotCompute();
        EXPECT_TRUE(fixture.doc.computed) << toInt(method);
        // Method 0 solves each point at once: only the iterative methods show their progress.
        EXPECT_EQ(fixture.prompts.summary(),
                  method == SolverMethod::InverseKinematics ? QStringList()
                                                            : QStringList{"Progress: "})
            << toInt(method);
        EXPECT_EQ(fixture.doc.frameCount, int(fixture.doc.path.points.size())) << toInt(method);
        EXPECT_EQ(fixture.doc.path.jointCoordinates->size(), fixture.doc.path.points.size());

        // Computed already: a second compute does nothing at all.
        fixture.doc.path.discretisation = 7;
        fixture.doc.slotCompute();
        EXPECT_EQ(fixture.doc.frameCount, int(fixture.doc.path.points.size())) << toInt(method);
        EXPECT_EQ(fixture.doc.path.jointCoordinates->size(), std::size_t(fixture.doc.frameCount));
    }
}

TEST_F(DocumentFixture, CancelDuringTheProgressStopsTheRun)
{
    pickOuterWireOfLoneFace("cylinder-cap.brep", GeomAbs_Cylinder);
    doc.path.method = SolverMethod::ResolvedMotionRateCriteria;
    duringTheRun([&] { doc.path.slotCancel(); });
    doc.slotCompute();
    EXPECT_EQ(prompts.summary(), QStringList{"Progress: "});
    EXPECT_FALSE(doc.computed);
    EXPECT_LT(doc.path.jointCoordinates->size(), doc.path.points.size());
}

TEST_F(DocumentFixture, CommandsThatWouldSpoilARunAreRefusedDuringIt)
{
    pickOuterWireOfLoneFace("plate.brep", GeomAbs_Plane);
    doc.path.method = SolverMethod::ResolvedMotionRate;
    doc.path.discretisation = 20;
    duringTheRun([&] {
        doc.slotCompute();
        doc.slotPathOuterWire();
        doc.slotShowCartesianDrawing();
        doc.slotOptions();
        doc.slotEditTool();
        doc.slotEditMachine();
        doc.newDocumentFromFile(samplePartFile("plate.brep"));
    });
    doc.slotCompute();
    const auto& asked = prompts.asked();
    ASSERT_EQ(asked.size(), 8u);
    EXPECT_EQ(asked[0].ask, ScriptedPrompts::Ask::Progress);
    for (std::size_t i = 1; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].ask, ScriptedPrompts::Ask::Warn) << i;
        EXPECT_TRUE(asked[i].text.startsWith(QStringLiteral("A computation is in progress !")))
            << i;
    }
    EXPECT_TRUE(doc.computed);
    EXPECT_EQ(doc.path.jointCoordinates->size(), doc.path.points.size());
    EXPECT_EQ(doc.pathMode, PathKind::OuterWire);
    EXPECT_FALSE(doc.isComputing());
}

TEST_F(DocumentFixture, AnimationTicksDuringARunShowNoHalfWrittenRow)
{
    pickOuterWireOfLoneFace("plate.brep", GeomAbs_Plane);
    doc.path.method = SolverMethod::ResolvedMotionRate;
    doc.path.discretisation = 10;
    const gp_Trsf atRest = doc.machine.tableXY.currentPlacement;
    bool posedDuringTheRun = false;
    duringTheRun([&] {
        doc.delay = 0;
        doc.slotAnimPlayForward();
        QCoreApplication::processEvents();
        doc.slotAnimStepForward();
        posedDuringTheRun = !doc.machine.tableXY.currentPlacement.TranslationPart().IsEqual(
            atRest.TranslationPart(), 0.0);
    });
    doc.slotCompute();
    EXPECT_EQ(prompts.warnings(), (QStringList{"Nothing computed !", "Nothing computed !"}));
    EXPECT_FALSE(doc.animTimer->isActive());
    EXPECT_FALSE(posedDuringTheRun);
    EXPECT_TRUE(doc.computed);
    EXPECT_EQ(doc.path.jointCoordinates->size(), doc.path.points.size());
}

// A run that throws what is not the kernel's failure (here a table's memory refused) ends the
// command with a warning naming it; the document is no longer computing, holds no results,
// and computes again at once.
TEST_F(DocumentFixture, AThrowInTheRunIsReportedAndLeavesTheDocumentUsable)
{
    pickOuterWireOfLoneFace("plate.brep", GeomAbs_Plane);
    doc.path.method = SolverMethod::ResolvedMotionRate;
    doc.path.discretisation = 5;
    QString summary;
    QObject::connect(&doc, &MireloDoc::computeEnded, [&](const QString& text) { summary = text; });
    prompts.duringProgress = [](KorlanPath&, int step) {
        if (step == 2)
            throw std::bad_alloc();
    };
    doc.slotCompute();
    ASSERT_EQ(prompts.warnings().size(), 1);
    EXPECT_TRUE(prompts.warnings()[0].startsWith(QStringLiteral("The computation stopped:")));
    EXPECT_TRUE(
        prompts.warnings()[0].contains(QStringLiteral("more memory than the system gives")));
    EXPECT_TRUE(summary.contains(QStringLiteral("more memory"))) << summary.toStdString();
    EXPECT_FALSE(doc.isComputing());
    EXPECT_FALSE(doc.computed);
    EXPECT_FALSE(doc.path.jointCoordinates.has_value());

    prompts.duringProgress = nullptr;
    doc.slotOptions(); // answered by nobody: refused only while computing
    EXPECT_EQ(prompts.warnings().size(), 1);
    doc.slotCompute();
    EXPECT_TRUE(doc.computed);
    EXPECT_EQ(doc.path.jointCoordinates->size(), doc.path.points.size());
}
