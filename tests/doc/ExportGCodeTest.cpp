// File > Export G-code...: refused before a compute, a file name asked, and rows outside the
// travel written only when the user confirms.
#include "MireloDoc.h"
#include "NgcReader.h"
#include "PartFile.h"
#include "ScriptedPrompts.h"

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ExportGCodeTest : ::testing::Test
{
    ExportGCodeTest()
    {
        doc.prompts = &prompts;
        doc.machine.resetPlacements();
        doc.initPath();
        doc.initSimulation();
        doc.path.method = SolverMethod::InverseKinematics;
    }

    // Computes the outer wire of the plate's face (1-based in the explorer's order).
    void computePlateFace(int face)
    {
        doc.geomFileName = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");
        // The part on the table: only its faces make a path.
        doc.part.setShape(readPartFile(doc.geomFileName));
        TopExp_Explorer faces(doc.part.shape, TopAbs_FACE);
        for (int i = 1; i < face; ++i)
            faces.Next();
        doc.pathMode = PathKind::OuterWire;
        doc.applyPick(TopoDS::Face(faces.Current()));
        doc.slotCompute();
        ASSERT_TRUE(doc.computed);
    }

    NgcProgram written() const
    {
        QFile file(output);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return readNgc(QString::fromUtf8(file.readAll()));
    }

    ScriptedPrompts prompts;
    MireloDoc doc;
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("out.ngc"));
};

} // namespace

TEST_F(ExportGCodeTest, RefusedBeforeACompute)
{
    doc.slotExportGCode();
    EXPECT_EQ(prompts.summary(), QStringList{"Warning: Compute simulation first !"});
}

TEST_F(ExportGCodeTest, WritesTheRowsToTheChosenFile)
{
    computePlateFace(2);
    prompts.saveFileNames.push_back(output);
    doc.slotExportGCode();
    EXPECT_EQ(prompts.summary(), QStringList{"Save file: G-code (*.ngc)"});
    const NgcProgram program = written();
    EXPECT_TRUE(program.faults.isEmpty()) << program.faults.join('\n').toStdString();
    EXPECT_EQ(program.moves.size(), doc.path.jointCoordinates->size() + 3);
    EXPECT_EQ(program.comments.value(1), QStringLiteral("part: ") + doc.geomFileName);
    EXPECT_TRUE(doc.computed);
}

TEST_F(ExportGCodeTest, RowsOutsideTheTravelAreWrittenOnlyWhenConfirmed)
{
    computePlateFace(1);
    const QString question = QStringLiteral(
        "Warning: The machine cannot run this program:\n"
        "pose 42: Z = 61.4723 is outside its travel 63.5 to 513.969 !\nWrite it anyway?");

    prompts.confirmations.push_back(false);
    prompts.saveFileNames.push_back(output);
    doc.slotExportGCode();
    EXPECT_EQ(prompts.summary(), QStringList{question});
    EXPECT_FALSE(QFile::exists(output));

    prompts.confirmations.push_back(true);
    doc.slotExportGCode();
    EXPECT_EQ(prompts.summary(), (QStringList{question, question, "Save file: G-code (*.ngc)"}));
    const NgcProgram program = written();
    ASSERT_EQ(program.moves.size(), doc.path.jointCoordinates->size() + 3);
    EXPECT_EQ(program.moves[44].end[2], 61.4723);
}
