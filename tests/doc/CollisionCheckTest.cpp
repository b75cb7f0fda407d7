// The collision check after a compute and an Open: a part with a wall at the foot of the path
// gives its finding in the check and its summary, the colliding solids are drawn in the warning
// colour on their frames, the G-code export asks first, and the saved file opens with the same
// findings.
#include "CollisionText.h"
#include "MireloDoc.h"
#include "PoseCheckText.h"
#include "ScriptedDocument.h"
#include "TestShapes.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using collision::Body;

// A document with the machine's solids read, as the program starts it, and the wall part made
// new from its file.
struct CollisionCheck : ::testing::Test, ScriptedDocument
{
    CollisionCheck()
    {
        doc.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
        doc.path.method = SolverMethod::InverseKinematics;
    }

    void computeAtTheFootOfTheWall()
    {
        ASSERT_TRUE(BRepTools::Write(testshapes::floorWithAWall(),
                                     QFile::encodeName(partFile).constData()));
        ASSERT_TRUE(doc.newDocumentFromFile(partFile))
            << prompts.summary().join('\n').toStdString();
        pickOuterWire(testshapes::flatFaceAt(doc.part.shape, 10.0));
        doc.slotCompute();
        ASSERT_TRUE(doc.computed);
    }

    QTemporaryDir folder;
    const QString partFile = folder.filePath(QStringLiteral("wall.brep"));
};

} // namespace

TEST_F(CollisionCheck, AComputeFindsTheToolInTheWallAndColoursItsFrames)
{
    computeAtTheFootOfTheWall();
    const CollisionFindings& found = doc.check.collisions;
    ASSERT_TRUE(found.run);
    ASSERT_TRUE(found.collides()) << checkSummary(doc.check).toStdString();
    EXPECT_FALSE(doc.check.runnable());
    EXPECT_TRUE(found.problems.empty());
    const CollisionStretch& gouge = found.stretches.front();
    EXPECT_TRUE(gouge.pair == collision::cutPair);
    EXPECT_TRUE(checkSummary(doc.check).contains(
        QStringLiteral("tool gouges the part at %1 poses, first at pose %2")
            .arg(found.pairs.front().poses)
            .arg(gouge.first + 1)))
        << checkSummary(doc.check).toStdString();

    // The frame before the stretch touches nothing; its first frame shows the tool and the part
    // in the warning colour, and moving on past the stretch gives them their own back.
    const unsigned toolAndPart = 1u << unsigned(Body::Tool) | 1u << unsigned(Body::Part);
    ASSERT_GT(gouge.first, 0);
    ASSERT_TRUE(doc.showFrameAt(gouge.first - 1));
    EXPECT_EQ(doc.solidsInWarningColour() & toolAndPart, 0u);
    ASSERT_TRUE(doc.showFrameAt(gouge.first));
    EXPECT_EQ(doc.solidsInWarningColour() & toolAndPart, toolAndPart);
    ASSERT_TRUE(doc.showFrameAt(0));
    EXPECT_EQ(doc.solidsInWarningColour(), 0u);
}

TEST_F(CollisionCheck, TheExportAsksBeforeWritingACollidingProgram)
{
    computeAtTheFootOfTheWall();
    const QString output = folder.filePath(QStringLiteral("out.ngc"));
    const qsizetype before = prompts.summary().size();
    prompts.confirmations.push_back(false);
    prompts.saveFileNames.push_back(output);
    doc.slotExportGCode();
    const QString question =
        QStringLiteral("Warning: The machine cannot run this program:\nit collides: %1 !\n"
                       "Write it anyway?")
            .arg(collisionSummary(doc.check.collisions));
    EXPECT_EQ(prompts.summary().mid(before), QStringList{question});
    EXPECT_FALSE(QFile::exists(output));

    prompts.confirmations.push_back(true);
    prompts.choices.push_back(0);
    doc.slotExportGCode();
    const QString feedQuestion = QStringLiteral(
        "Export G-code: Feed = Feed per minute (G94) of Feed per minute (G94), Inverse time (G93)");
    EXPECT_EQ(prompts.summary().mid(before),
              (QStringList{question, question, feedQuestion, "Save file: G-code (*.ngc)"}));
    EXPECT_TRUE(QFile::exists(output));
}

TEST_F(CollisionCheck, OpenFindsWhatTheComputeFound)
{
    computeAtTheFootOfTheWall();
    const QString saved = folder.filePath(QStringLiteral("wall.sim"));
    ASSERT_TRUE(doc.saveDocumentAs(saved));

    ScriptedDocument opened;
    opened.doc.machineDirectory = doc.machineDirectory;
    opened.doc.importMachineShapes();
    ASSERT_TRUE(opened.doc.openDocument(saved))
        << opened.prompts.summary().join('\n').toStdString();
    EXPECT_EQ(checkSummary(opened.doc.check), checkSummary(doc.check));
    ASSERT_EQ(opened.doc.check.collisions.stretches.size(), doc.check.collisions.stretches.size());
    for (std::size_t i = 0; i < doc.check.collisions.stretches.size(); ++i) {
        EXPECT_EQ(opened.doc.check.collisions.stretches[i].first,
                  doc.check.collisions.stretches[i].first);
        EXPECT_EQ(opened.doc.check.collisions.stretches[i].last,
                  doc.check.collisions.stretches[i].last);
    }
}

// A new threshold counts the near misses again from the clearances kept, with no new run.
TEST_F(CollisionCheck, TheNearMissThresholdIsTheDocuments)
{
    computeAtTheFootOfTheWall();
    PoseCheckSettings wide = doc.checkSettings;
    wide.nearMissMm = 20.0;
    doc.setCheckSettings(wide);
    EXPECT_EQ(doc.checkSettings.nearMissMm, 20.0);
    EXPECT_EQ(doc.check.collisions.nearMissMm, 20.0);
    EXPECT_GT(doc.check.collisions.nearMisses, 0);
    EXPECT_TRUE(checkSummary(doc.check).contains(QStringLiteral("nearer than 20 mm")))
        << checkSummary(doc.check).toStdString();
    wide.nearMissMm = 0.0;
    doc.setCheckSettings(wide);
    EXPECT_EQ(doc.check.collisions.nearMisses, 0);
}

// A part the check cannot measure (here one with no faces) is named on the check's line; the
// machine's own pairs are still checked.
TEST_F(CollisionCheck, APartWithNothingToMeasureIsNamedAndTheRestChecked)
{
    doc.importMachineShapes();
    pickOuterWireOfLoneFace(testshapes::boxFace());
    TopoDS_Compound empty;
    BRep_Builder().MakeCompound(empty);
    doc.part.setShape(empty);
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    const CollisionFindings& found = doc.check.collisions;
    ASSERT_TRUE(found.run);
    ASSERT_EQ(found.problems.size(), 1u);
    EXPECT_EQ(found.problems[0].text, "the part: it has no faces, it is not checked");
    EXPECT_TRUE(checkSummary(doc.check).endsWith(
        QStringLiteral("; the part: it has no faces, it is not checked")))
        << checkSummary(doc.check).toStdString();
    EXPECT_TRUE(found.hasNearest) << "the head and the tool are measured against the machine";
}

// The check of a long path shows its progress, whose Cancel stops it: the line says so, and the
// rows stay computed.
TEST_F(CollisionCheck, ACancelledCheckSaysSo)
{
    doc.collisionChecker.progressAfterMs = 0;
    doc.path.discretisation = 50000;
    // The compute's own progress goes on; the check's is cancelled at its first step.
    prompts.duringProgress = [this](KorlanPath& path, int) {
        if (doc.computed)
            path.slotCancel();
    };
    computeAtTheFootOfTheWall();
    EXPECT_TRUE(doc.check.collisions.cancelled);
    EXPECT_FALSE(doc.check.collisions.collides());
    EXPECT_TRUE(checkSummary(doc.check).endsWith(QStringLiteral("; collision check cancelled")))
        << checkSummary(doc.check).toStdString();
    EXPECT_TRUE(doc.computed);
}
