// File > Open G-code...: a program read into the rows the machine plays and the check names by
// their lines, a refused one changing nothing, and the program's own export read back.
#include "MireloDoc.h"
#include "PoseCheckText.h"
#include "ProgramReader.h"
#include "ProgramRows.h"
#include "SampleParts.h"
#include "ScriptedDocument.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A rapid to a start, a line, a half circle and a rapid past the top of the Z travel.
constexpr char smallJob[] = "%\n"
                            "(a small job)\n"
                            "N10 G21 G90 G94\n"
                            "N20 G0 X0 Y0 Z300\n"
                            "G1 X10 F500\n"
                            "G3 X-10 Y0 I-10 J0\n"
                            "G0 Z700 ; above the travel\n"
                            "M30\n"
                            "%\n";

struct OpenGCodeTest : ::testing::Test, ScriptedDocument
{
    QString write(const char* name, const QByteArray& text) const
    {
        const QString fileName = dir.filePath(QString::fromLatin1(name));
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        return fileName;
    }

    // Answers the file and the step questions of Open G-code, and runs it.
    void openGCode(const QString& fileName, double step)
    {
        prompts.openFileNames.push_back(fileName);
        prompts.lengths.push_back(step);
        doc.slotOpenGCode();
    }

    // Computes the outer wire of the plate's second face with method 0: a path of the
    // document's own within the travel.
    void computePlate()
    {
        doc.path.method = SolverMethod::InverseKinematics;
        doc.path.discretisation = 5;
        pickOuterWire(facesOf(placeSamplePart("plate.brep")).at(1));
        doc.slotCompute();
        ASSERT_TRUE(doc.computed);
    }

    // Exports the document's rows through File > Export G-code.
    QString exportGCode(const char* name)
    {
        const QString fileName = dir.filePath(QString::fromLatin1(name));
        prompts.saveFileNames.push_back(fileName);
        prompts.choices.push_back(0); // feed per minute
        doc.slotExportGCode();
        EXPECT_TRUE(prompts.warnings().isEmpty()) << prompts.warnings().join('\n').toStdString();
        EXPECT_TRUE(QFile::exists(fileName)) << prompts.summary().join('\n').toStdString();
        return fileName;
    }

    QTemporaryDir dir;
};

void expectRow(const JointRow& got, const JointRow& want, double tolerance, std::size_t row)
{
    EXPECT_NEAR(got.x, want.x, tolerance) << "row " << row;
    EXPECT_NEAR(got.y, want.y, tolerance) << "row " << row;
    EXPECT_NEAR(got.z, want.z, tolerance) << "row " << row;
    EXPECT_NEAR(got.aDeg, want.aDeg, tolerance) << "row " << row;
    EXPECT_NEAR(got.cDeg, want.cDeg, tolerance) << "row " << row;
}

} // namespace

TEST_F(OpenGCodeTest, PlaysTheProgramAndNamesItsLinesInTheCheck)
{
    doc.path.method = SolverMethod::InverseKinematics;
    doc.path.discretisation = 5;
    pickOuterWire(facesOf(placeSamplePart("plate.brep")).at(1));
    const QString job = write("job.ngc", smallJob);
    QSignalSpy summaries(&doc, &MireloDoc::computeEnded);
    openGCode(job, 0.0);
    EXPECT_EQ(prompts.summary().join('\n').toStdString(),
              "Open file: G-code (*.ngc *.nc *.gcode *.tap);;All files (*)\n"
              "Open G-code: Step between the rows of a feed move (mm; 0: the programmed end points "
              "alone): = 1 in [0, 10000]\nProgress: ");
    ASSERT_TRUE(doc.computed);
    const std::vector<JointRow> endPoints{
        {0, 0, 300, 0, 0}, {10, 0, 300, 0, 0}, {-10, 0, 300, 0, 0}, {-10, 0, 700, 0, 0}};
    ASSERT_EQ(doc.checkedRows().size(), endPoints.size());
    for (std::size_t i = 0; i < endPoints.size(); ++i)
        expectRow(doc.checkedRows()[i], endPoints[i], 1e-12, i);
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_EQ(summaries[0][0].toString(),
              QStringLiteral("Read %1: 4 moves, 4 rows at the programmed end points; estimated run "
                             "time 8 s")
                  .arg(job));
    // The rows have no pose of a path: only what the machine can run is checked.
    EXPECT_EQ(checkSummary(doc.check, doc.checkedRowLines()).toStdString(),
              "4 rows: Z outside its limits at 1 pose, worst 700.0 mm at pose 4 (line 7)");
    ASSERT_EQ(doc.check.findings.size(), 1u);
    EXPECT_EQ(findingRange(doc.check.findings[0], doc.checkedRowLines()),
              QStringLiteral("pose 4 (line 7)"));
    const std::span<const ProgramLine> lines = doc.checkedRowLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].line, 4);
    EXPECT_EQ(lines[0].number, 20);
    EXPECT_EQ(lines[2].line, 6);
    EXPECT_EQ(lines[2].number, -1);

    // The finding's frame poses the machine there, as its double-click asks.
    ASSERT_TRUE(doc.showFrameAt(doc.check.findings[0].worstPose));
    EXPECT_DOUBLE_EQ(doc.machine.tableXY.currentPlacement.TranslationPart().X(), -10.0);

    // At a step, feed moves gain rows in between, each named by its move's line. The step
    // offered is the one last used.
    prompts = ScriptedPrompts();
    openGCode(job, 5.0);
    EXPECT_TRUE(prompts.asked().at(1).text.endsWith(QStringLiteral("= 0 in [0, 10000]")));
    // A rapid alone, the 10 mm line in 2, the half circle of 31.4 mm in 7, a rapid alone.
    ASSERT_EQ(doc.checkedRows().size(), 11u);
    expectRow(doc.checkedRows()[1], {5, 0, 300, 0, 0}, 1e-12, 1);
    EXPECT_EQ(doc.checkedRowLines()[5].line, 6);
    EXPECT_EQ(doc.programStepMm, 5.0);
    EXPECT_TRUE(checkSummary(doc.check, doc.checkedRowLines())
                    .endsWith(QStringLiteral("at pose 11 (line 7)")));

    // Compute on the path picked before replaces the program's rows, whose lines then name
    // nothing.
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    EXPECT_FALSE(doc.path.points.empty());
    EXPECT_EQ(doc.checkedRows().size(), doc.path.points.size());
    EXPECT_TRUE(doc.checkedRowLines().empty());
}

TEST_F(OpenGCodeTest, ARefusedProgramLeavesTheDocumentAsItWas)
{
    computePlate();
    const std::vector<JointRow> rows = *doc.path.jointCoordinates;
    const std::size_t poses = doc.path.points.size();
    const QString summary = checkSummary(doc.check);
    const auto unchanged = [&](const char* what) {
        EXPECT_TRUE(doc.computed) << what;
        EXPECT_EQ(doc.path.points.size(), poses) << what;
        ASSERT_EQ(doc.path.jointCoordinates->size(), rows.size()) << what;
        EXPECT_EQ(doc.frameCount, int(rows.size())) << what;
        EXPECT_EQ(checkSummary(doc.check), summary) << what;
        EXPECT_TRUE(doc.checkedRowLines().empty()) << what;
    };

    const QString refused = write("refused.ngc", "G0 X1\nG41 D1 G1 X2 F100\nM2\n");
    openGCode(refused, 1.0);
    EXPECT_EQ(prompts.warnings(),
              QStringList{QStringLiteral("Cannot read %1, line 2: \"G41\": cutter radius "
                                         "compensation is not read.")
                              .arg(refused)});
    unchanged("refused");

    // Cancelling the step reads nothing.
    prompts = ScriptedPrompts();
    prompts.openFileNames.push_back(write("good.ngc", "G0 X1\nM2\n"));
    doc.slotOpenGCode();
    EXPECT_TRUE(prompts.warnings().isEmpty());
    unchanged("cancelled");

    // A step so small that the rows would not fit in memory is refused with the count.
    prompts = ScriptedPrompts();
    doc.fileReading.memoryBytes = 1e6;
    openGCode(write("long.ngc", "G1 X1000 F100\nM2\n"), 0.001);
    ASSERT_EQ(prompts.warnings().size(), 1);
    EXPECT_TRUE(prompts.warnings()[0].contains(QStringLiteral("makes 1000000 rows")))
        << prompts.warnings()[0].toStdString();
    unchanged("too many rows");
}

// The program's own export read back gives the rows written to its four decimals, among the
// rapids that bring the machine to the first row and any links between edges that do not
// meet; and the rows read, exported again, make a program that reads as the same rows: no link
// is added at a program's long moves (the lead-in's rapids are some).
TEST_F(OpenGCodeTest, ReadsItsOwnExportBackAndExportsItAgainAsAnEquivalentProgram)
{
    computePlate();
    const std::vector<JointRow> computed = *doc.path.jointCoordinates;
    const QString first = exportGCode("first.ngc");
    openGCode(first, 0.0);
    ASSERT_TRUE(prompts.warnings().isEmpty()) << prompts.warnings().join('\n').toStdString();
    const std::vector<JointRow> read(doc.checkedRows().begin(), doc.checkedRows().end());
    const std::span<const ProgramLine> lines = doc.checkedRowLines();
    ASSERT_EQ(lines.size(), read.size());

    // The table's rows are the moves naming every joint; the lead-in and the links name fewer.
    QFile firstFile(first);
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> firstText = firstFile.readAll().split('\n');
    std::vector<JointRow> tableRows;
    for (std::size_t i = 0; i < read.size(); ++i)
        if (firstText.value(lines[i].line - 1).startsWith("G1 X"))
            tableRows.push_back(read[i]);
    ASSERT_EQ(tableRows.size(), computed.size());
    for (std::size_t i = 0; i < computed.size(); ++i)
        expectRow(tableRows[i], computed[i], 0.5e-4 + 1e-9, i);

    const QString second = exportGCode("second.ngc");
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(
        text.contains(QByteArray("(method: rows read from the program ") + first.toUtf8() + ')'));
    EXPECT_FALSE(text.contains("(link"));
    const ReadResult<JointProgram> again = readJointProgramText(text);
    ASSERT_TRUE(again) << again.problem.toStdString();
    const ReadResult<std::vector<ProgramRow>> rows = programRows(*again.value, 0.0, 1000000);
    ASSERT_TRUE(rows);
    constexpr std::size_t leadIn = 3;
    ASSERT_EQ(rows.value->size(), read.size() + leadIn);
    for (std::size_t i = 0; i < read.size(); ++i) {
        const JointValues& got = (*rows.value)[leadIn + i].joints;
        expectRow({got.x, got.y, got.z, got.aDeg, got.cDeg}, read[i], 0.0, i);
    }
}

// A feed a hair above 0 is read, but the run time it makes is no machine's: none is given.
TEST_F(OpenGCodeTest, ARunTimeNoMachineRunsIsNotGiven)
{
    const QByteArray slow = "G1 X1000 F0." + QByteArray(320, '0') + "1\nM2\n";
    QSignalSpy summaries(&doc, &MireloDoc::computeEnded);
    openGCode(write("slow.ngc", slow), 0.0);
    ASSERT_TRUE(prompts.warnings().isEmpty()) << prompts.warnings().join('\n').toStdString();
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_FALSE(summaries[0][0].toString().contains(QStringLiteral("run time")))
        << summaries[0][0].toString().toStdString();
}
