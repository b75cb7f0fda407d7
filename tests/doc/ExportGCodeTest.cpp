// File > Export G-code...: refused before a compute, a file name asked, and rows outside the
// travel written only when the user confirms.
#include "MireloDoc.h"
#include "NgcReader.h"
#include "SampleParts.h"
#include "ScriptedDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ExportGCodeTest : ::testing::Test, ScriptedDocument
{
    ExportGCodeTest() { doc.path.method = SolverMethod::InverseKinematics; }

    // Computes the outer wire of the plate's face (1-based in the file's order).
    void computePlateFace(int face)
    {
        doc.geomFileName = samplePartFile("plate.brep");
        pickOuterWire(facesOf(placeSamplePart("plate.brep")).at(std::size_t(face - 1)));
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
        "pose 41: Z = 58.9843 is outside its travel 63.5 to 513.969 !\nWrite it anyway?");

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
    EXPECT_EQ(program.moves[43].end[2], 58.9843);
}
