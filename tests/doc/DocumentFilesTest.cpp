// The document's files as the user meets them: Save As then Open gives the same document, a
// bad file changes nothing, the joint-coordinates file replaces what the animation plays.
#include "DocumentRecord.h"
#include "FileBytes.h"
#include "FileRecords.h"
#include "MemoryBudget.h"
#include "MireloDoc.h"
#include "PoseCheckText.h"
#include "SampleParts.h"
#include "ScriptedDocument.h"
#include "SimulationFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

// A document at start-up, answered by a script, with no 3D view.
struct DocumentFiles : ::testing::Test, ScriptedDocument
{
    // Picks the plate's top face as an outer-wire path and computes it with method 0.
    void computePlate()
    {
        doc.pathMode = PathKind::OuterWire;
        doc.setOrUnsetPathFace(sampleFace("plate.brep", GeomAbs_Plane), true);
        doc.path.method = SolverMethod::InverseKinematics;
        // Five samples is also a literal the bad-file test relies on: it replaces "discretisation=
        // 5" in the saved text. With another number here that replacement would match nothing and
        // the case would hold a good file.
        doc.path.discretisation = 5;
        doc.slotCompute();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks would still run on a document with no rows.
        ASSERT_TRUE(doc.computed);
    }

    QStringList warnings() const { return prompts.warnings(); }

    // Each test gets a folder of its own, and Qt removes it with its contents when the fixture is
    // destroyed, so the tests can use the same file names without meeting each other's files.
    QTemporaryDir dir;
};

} // namespace

TEST_F(DocumentFiles, TheStartUpDocumentIsSavedAsTheExampleFile)
{
    // The part's file name is stored in the simulation file, so the document and the expected
    // record must be given the same one. It is only text here: no such part has to exist for the
    // save to work.
    doc.geomFileName = QStringLiteral("/data/part.brep");
    const QString name = dir.filePath(QStringLiteral("job.sim"));
    ASSERT_TRUE(doc.saveDocumentAs(name));
    // The whole content is compared byte for byte, so a changed start-up value, a renamed key or a
    // different number format fails here.
    EXPECT_EQ(contentOf(name),
              filerecords::simulationText(filerecords::startupRecord(doc.geomFileName)));
    EXPECT_FALSE(doc.hasUnsavedChanges());
}

TEST_F(DocumentFiles, SaveAsThenOpenGivesBackTheDocumentReadyToPlay)
{
    // The values set after the compute come from different places: the machine's limits, its tool,
    // the path and the part's name. A field that the writer or the reader drops then shows up as a
    // difference between the records.
    computePlate();
    doc.machine.Xmin = -400.125;
    doc.machine.tool->diameter = 12.0;
    doc.path.lastPoint = gp_Pnt(10, 20, 250);
    doc.path.exactAngleSteps = true;
    doc.geomFileName = samplePartFile("plate.brep");
    EXPECT_TRUE(doc.hasUnsavedChanges());
    const QString name = dir.filePath(QStringLiteral("my job.sim"));
    // saveDocument has no name to write to yet, so it asks for one and takes this scripted answer.
    // The blank in the name is carried through the save and the Open below.
    prompts.saveFileNames = {name};
    ASSERT_TRUE(doc.saveDocument());
    EXPECT_FALSE(doc.hasUnsavedChanges());
    // The record is kept at full precision, while the file holds numbers as text with fewer
    // digits. The comparison below therefore rounds this record first instead of expecting the
    // opened document to equal it exactly.
    const SimulationRecord saved = doc.currentRecord();

    ScriptedPrompts otherPrompts;
    MireloDoc other;
    other.prompts = &otherPrompts;
    other.machine.resetPlacements();
    other.initPath();
    other.initSimulation();
    // The spy must be connected before the Open, because the signal is sent while openDocument
    // runs and a later connection would miss it.
    QSignalSpy checked(&other, &MireloDoc::checked);
    ASSERT_TRUE(other.openDocument(name)) << otherPrompts.summary().join('\n').toStdString();
    // The rows read are checked at once, as after a compute.
    ASSERT_EQ(checked.size(), 1);
    EXPECT_EQ(checked[0][0].toString(), checkSummary(other.check));
    EXPECT_EQ(other.check.rows, other.frameCount);
    filerecords::expectSameRecord(other.currentRecord(), filerecords::roundedRecord(saved));
    EXPECT_EQ(other.geomFileName, doc.geomFileName);
    EXPECT_TRUE(other.computed);
    EXPECT_EQ(other.frameCount, doc.frameCount);
    EXPECT_EQ(other.currentFrame, 0);
    EXPECT_FALSE(other.hasUnsavedChanges());
    // Going to the last frame shows that the rows read from the file really move the machine: the
    // table's X position must be the x of the last joint row.
    other.slotAnimLast();
    const JointRow& last = other.path.jointCoordinates->back();
    EXPECT_NEAR(other.machine.tableXY.currentPlacement.TranslationPart().X(), last.x, 1e-9);
}

// A file's tool is the one every method computes with once it is open: methods 1 and 2 read
// its length from the path, method 0 from the machine.
TEST_F(DocumentFiles, TheOpenedFilesToolLengthIsTheOneThePathComputesWith)
{
    // The script plays the tool dialog: the function changes the size it is handed, and returning
    // true accepts the edit. Going through the command, and not setting a field, lets the program
    // itself carry the length to wherever it is kept.
    prompts.toolEdits = {[](ToolSize& tool) {
        tool.length = 120.0;
        return true;
    }};
    doc.slotEditTool();
    const QString name = dir.filePath(QStringLiteral("short tool.sim"));
    ASSERT_TRUE(doc.saveDocumentAs(name));
    ScriptedDocument opened;
    ASSERT_TRUE(opened.doc.openDocument(name));
    EXPECT_EQ(opened.doc.machine.tool->length, 120.0);
    EXPECT_EQ(opened.doc.path.toolLength, 120.0);
}

TEST_F(DocumentFiles, ABadSimulationFileChangesNothingAndNamesTheLine)
{
    computePlate();
    doc.geomFileName = QStringLiteral("part.brep");
    const QString good = dir.filePath(QStringLiteral("good.sim"));
    ASSERT_TRUE(doc.saveDocumentAs(good));
    // Every bad file is made from this good text by one change, so the fault named in the warning
    // is the only one there. If the writer's wording changes, a replacement matches nothing, the
    // file opens, and the case fails at the check that it is refused.
    const QByteArray text = contentOf(good);
    const SimulationRecord before = doc.currentRecord();
    const int frames = doc.frameCount;

    struct Case
    {
        const char* name;
        QByteArray text;
        const char* says;
    };
    QByteArray wordForNumber = text;
    wordForNumber.replace("discretisation= 5", "discretisation= five");
    QByteArray hugeCount = text;
    // The huge number goes in on a line before the real count, so the reader meets 2000000000
    // where it expects the number of points. It must refuse it without first making room for that
    // many.
    hugeCount.replace("cartesian_points_and_normals\n",
                      "cartesian_points_and_normals\n2000000000\n");
    QByteArray zeroNormal = text;
    // A normal of length zero gives no direction for the tool, so it is refused although all three
    // values are valid numbers.
    zeroNormal.replace("first_normal\n0\t0\t1", "first_normal\n0\t0\t0");
    // QByteArray::replace changes the array it is called on, so each case works on a copy and the
    // good text stays whole for the next.
    const auto replaced = [&text](const char* from, const char* to) {
        return QByteArray(text).replace(from, to);
    };
    // The line numbers expected here are those of the layout the program writes, so a line added
    // near the top of the format shifts them. The last case uses 4294967296, which is 2 to the
    // power 32: it would wrap to 0 in a 32-bit unsigned number, so it has to be refused before it
    // is narrowed.
    const Case cases[] = {
        {"ends early", text.left(text.size() / 2), "line"},
        {"a word where a number stands", wordForNumber, "line 26"},
        {"an absurd count", hugeCount, "line"},
        {"a zero normal", zeroNormal, "line 21"},
        {"a tool of no diameter", replaced("diameter= 19.05", "diameter= -5"),
         "line 15: diameter -5 is outside"},
        {"limits the wrong way round", replaced("Xmin= -453.133", "Xmin= 400"),
         "line 3: Xmin (400) is above Xmax"},
        {"more iterations than a number holds", replaced("max_iter= 10000", "max_iter= 4294967296"),
         "line 30: max_iter 4294967296 is outside the range of the maximum number of iterations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = dir.filePath(QStringLiteral("bad.sim"));
        ASSERT_TRUE(writeBytes(name, c.text));
        // A fresh script drops the warnings of the case before, which makes the count of one below
        // a count for this case alone.
        prompts = ScriptedPrompts();
        EXPECT_FALSE(doc.openDocument(name));
        ASSERT_EQ(warnings().size(), 1);
        EXPECT_TRUE(warnings()[0].contains(name)) << warnings()[0].toStdString();
        EXPECT_TRUE(warnings()[0].contains(QLatin1String(c.says))) << warnings()[0].toStdString();
        // The refused file must leave no half-read values behind: the record, the frame count and
        // the computed state are all those from before the loop.
        EXPECT_TRUE(doc.currentRecord() == before);
        EXPECT_EQ(doc.frameCount, frames);
        EXPECT_TRUE(doc.computed);
    }
}

TEST_F(DocumentFiles, OnlyARegularFileThatFitsInTheMemoryIsRead)
{
    computePlate();
    const QString sim = dir.filePath(QStringLiteral("job.sim"));
    ASSERT_TRUE(doc.saveDocumentAs(sim));
    const QString rows = dir.filePath(QStringLiteral("rows.txt"));
    // This text is 28 bytes long, and the budgets below depend on that: 20 bytes is too small for
    // the text itself, while 100 bytes holds the text but not its two rows once they are counted
    // as poses.
    ASSERT_TRUE(writeBytes(rows, "2\n1 2 200 0 0\n4 5 210 10 20\n"));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    // Opening a pipe for reading normally waits until something opens it for writing, and nothing
    // here does. A reader that opened the file before looking at its kind would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const SimulationRecord before = doc.currentRecord();
    const int frames = doc.frameCount;

    // Open, and Open a joint coordinates file.
    const std::function<void(const QString&)> opens[] = {
        [this](const QString& file) { EXPECT_FALSE(doc.openDocument(file)); },
        [this](const QString& file) {
            prompts.openFileNames = {file};
            doc.slotOpenJointCoordinatesFile();
        },
    };
    // Each case has a file and a memory budget for both commands, since the simulation file and
    // the joint file differ in size. For the folder, the pipe and the device the budget of 1e9
    // bytes is ample, so the refusal comes from the kind of file and not from its size.
    const struct
    {
        QString sim, rows;
        double simMemory, rowsMemory;
        QString says;
    } cases[] = {
        {dir.path(), dir.path(), 1e9, 1e9, QStringLiteral("it is a folder, not a file")},
        {fifo, fifo, 1e9, 1e9, QStringLiteral("it is a pipe, not a regular file")},
        {QStringLiteral("/dev/zero"), QStringLiteral("/dev/zero"), 1e9, 1e9,
         QStringLiteral("it is a device, not a regular file")},
        {sim, rows, 20, 20, QStringLiteral("more than this computer can hold (20 bytes)")},
        // The text fits, its rows counted as poses do not.
        {sim, rows, double(QFileInfo(sim).size()) + 100, 100,
         QStringLiteral("more rows than this computer can hold")},
    };
    // The index selects the columns as well as the command: 0 is Open with sim and simMemory, 1 is
    // the joint file with rows and rowsMemory. A command added to opens needs its own choice here.
    for (std::size_t i = 0; i < std::size(opens); ++i) {
        for (const auto& c : cases) {
            const QString file = i == 0 ? c.sim : c.rows;
            SCOPED_TRACE(file.toStdString());
            prompts = ScriptedPrompts();
            doc.fileReading.memoryBytes = i == 0 ? c.simMemory : c.rowsMemory;
            opens[i](file);
            ASSERT_EQ(warnings().size(), 1);
            EXPECT_TRUE(warnings()[0].contains(file)) << warnings()[0].toStdString();
            EXPECT_TRUE(warnings()[0].contains(c.says)) << warnings()[0].toStdString();
            EXPECT_TRUE(doc.currentRecord() == before);
            EXPECT_EQ(doc.frameCount, frames);
            EXPECT_TRUE(doc.computed);
        }
    }
}

TEST_F(DocumentFiles, AReadOfMoreThanAFewSecondsIsAskedFirst)
{
    computePlate();
    const QString sim = dir.filePath(QStringLiteral("job.sim"));
    ASSERT_TRUE(doc.saveDocumentAs(sim));
    const QString rows = dir.filePath(QStringLiteral("rows.txt"));
    ASSERT_TRUE(writeBytes(rows, "2\n1 2 200 0 0\n4 5 210 10 20\n"));
    // The limit is lowered to 20 bytes so that small files count as large: the 28 bytes of the
    // joint file are above it, and so is the simulation file.
    doc.fileReading.askAboveBytes = 20;
    const auto question = [](const QString& file) {
        return QStringLiteral("Large file: %1 holds %2: reading it may take 1 s or more.\nGo on?")
            .arg(file, shownSize(double(QFileInfo(file).size())));
    };

    // Cancel reads nothing.
    const int frames = doc.frameCount;
    // One refusal is queued for each of the two commands, in the order they run.
    prompts.confirmations = {false, false};
    EXPECT_FALSE(doc.openDocument(sim));
    prompts.openFileNames = {rows};
    doc.slotOpenJointCoordinatesFile();
    // Open is given its file name by the test, so only the size question appears for it. The joint
    // command asks for the file first and can ask about its size only after that. The lists are
    // joined into one string so that a failure prints readable text.
    EXPECT_EQ(
        prompts.summary().join('\n').toStdString(),
        QStringList({question(sim), "Open file: *", question(rows)}).join('\n').toStdString());
    EXPECT_EQ(doc.frameCount, frames);

    // Ok reads.
    prompts = ScriptedPrompts();
    prompts.confirmations = {true, true};
    EXPECT_TRUE(doc.openDocument(sim));
    prompts.openFileNames = {rows};
    doc.slotOpenJointCoordinatesFile();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
    // Two frames are the two rows of the joint file, which was read last and replaced the rows of
    // the simulation file.
    EXPECT_EQ(doc.frameCount, 2);
}

TEST_F(DocumentFiles, AnOptionOfANewerProgramIsNamedAndTheFileOpens)
{
    computePlate();
    doc.path.exactAngleSteps = true;
    const QString name = dir.filePath(QStringLiteral("newer.sim"));
    ASSERT_TRUE(doc.saveDocumentAs(name));
    QByteArray text = contentOf(name);
    // Each line ends with a newline, so this count is also the number of the last line. The option
    // put in before that line takes over its number, which is why the warning below is expected to
    // name this one.
    const int lines = int(text.count('\n'));
    // The insertion point is found by stepping back from the end by the length of this text, so
    // the file must end with exactly this line or the new option would land in the middle of
    // another.
    ASSERT_TRUE(text.endsWith("exact_angle_steps= 1\n"));
    // An option of a newer program before the one this program knows.
    text.insert(text.size() - qsizetype(sizeof "exact_angle_steps= 1\n" - 1),
                "rotary_table= 2 0.5\n");
    ASSERT_TRUE(writeBytes(name, text));

    // The option is switched off here so that finding it on after the Open can only come from the
    // file, from the line that follows the unknown one.
    doc.path.exactAngleSteps = false;
    ASSERT_TRUE(doc.openDocument(name));
    EXPECT_EQ(warnings(),
              QStringList{QStringLiteral("%1, line %2: the option \"rotary_table=\" is not "
                                         "one this program knows; its line was passed over.")
                              .arg(name)
                              .arg(lines)});
    EXPECT_TRUE(doc.path.exactAngleSteps);
    EXPECT_TRUE(doc.computed);
}

TEST_F(DocumentFiles, AFailedSaveSaysSoAndKeepsTheChangesUnsaved)
{
    computePlate();
    EXPECT_FALSE(doc.saveDocumentAs(QStringLiteral("/nonexistent-folder/job.sim")));
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(
        warnings()[0].startsWith(QStringLiteral("Cannot save /nonexistent-folder/job.sim")));
    EXPECT_TRUE(doc.hasUnsavedChanges());
}

TEST_F(DocumentFiles, AJointFileReplacesTheRowsTheAnimationPlays)
{
    computePlate();
    const int points = int(doc.path.points.size());
    const QString rows = dir.filePath(QStringLiteral("rows.txt"));
    // Written by hand: blanks instead of tabs, all rows on one line.
    ASSERT_TRUE(writeBytes(rows, "3\n1 2 200 0 0   4 5 210 10 20 7 8 220 30 -40\n"));
    prompts.openFileNames = {rows};
    doc.slotOpenJointCoordinatesFile();
    EXPECT_TRUE(warnings().isEmpty());
    EXPECT_EQ(doc.frameCount, 3);
    // The check covers the rows now played: three from the file, and no longer one for each point
    // of the path.
    EXPECT_EQ(doc.check.rows, 3);
    EXPECT_TRUE(doc.computed);
    doc.slotAnimLast();
    EXPECT_DOUBLE_EQ(doc.machine.tableXY.currentPlacement.TranslationPart().X(), 7.0);

    // A bad one leaves the table, the frames and the frame shown as they were.
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    // The second row has a word as its third value, so the file fails after a valid count and a
    // valid first row, when part of a new table could already have been filled.
    ASSERT_TRUE(writeBytes(bad, "3\n1 2 200 0 0\n4 5 x 10 20\n"));
    prompts.openFileNames = {bad};
    doc.slotOpenJointCoordinatesFile();
    EXPECT_EQ(warnings().size(), 1);
    EXPECT_EQ(doc.frameCount, 3);
    // Frames count from 0, so 2 is the last of the three, where the animation was left before the
    // bad file.
    EXPECT_EQ(doc.currentFrame, 2);
    EXPECT_EQ(doc.path.jointCoordinates->size(), 3u);

    // Saved now, the three rows of their own count are not the points' table: the file would
    // keep the points only, which the user is asked about first. Cancel saves nothing.
    const QString sim = dir.filePath(QStringLiteral("three.sim"));
    prompts = ScriptedPrompts();
    prompts.confirmations = {false};
    EXPECT_FALSE(doc.saveDocumentAs(sim));
    ASSERT_EQ(prompts.summary(),
              QStringList{QStringLiteral("Save: %1 will not hold the 3 joint rows the animation "
                                         "plays: a simulation file keeps one joint row per point "
                                         "of the path, which has %2.\nSave without them?")
                              .arg(sim)
                              .arg(points)});
    EXPECT_FALSE(QFile::exists(sim));
    // A cancelled save must not mark the document as saved, or the user could close it without
    // being told that the work is on no disk.
    EXPECT_TRUE(doc.hasUnsavedChanges());
    // Ok saves the points, and the file opens as not computed.
    prompts.confirmations = {true};
    ASSERT_TRUE(doc.saveDocumentAs(sim));
    ScriptedPrompts otherPrompts;
    MireloDoc other;
    other.prompts = &otherPrompts;
    other.machine.resetPlacements();
    other.initPath();
    ASSERT_TRUE(other.openDocument(sim));
    EXPECT_EQ(int(other.path.points.size()), points);
    EXPECT_FALSE(other.computed);
    EXPECT_EQ(other.frameCount, 0);

    // The joint file written back has the rows the animation plays.
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    prompts.saveFileNames = {out};
    doc.slotSaveJointCoordinatesFile();
    // The rows come back one to a line with tabs between the values, whatever spacing the file
    // they came from had. They are still here after the save above, which left them out of the
    // file but not out of the document.
    EXPECT_EQ(contentOf(out),
              QByteArray("3\n1\t2\t200\t0\t0\n4\t5\t210\t10\t20\n7\t8\t220\t30\t-40\n"));
}

TEST_F(DocumentFiles, ResultFilesNeedSomethingToWrite)
{
    doc.slotSaveJointCoordinatesFile();
    EXPECT_EQ(warnings(), QStringList{"Compute simulation first !"});

    computePlate();
    const QString out = dir.filePath(QStringLiteral("points.txt"));
    prompts.saveFileNames = {out};
    doc.slotSaveCartesianPointsFile();
    const QList<QByteArray> lines = contentOf(out).split('\n');
    // The first line of the file is the number of points, and the lines of the points follow it,
    // each value closed by a tab, even the last.
    EXPECT_EQ(lines[0].toInt(), int(doc.path.points.size()));
    EXPECT_TRUE(lines[1].endsWith('\t'));
}

// Show path and Save a cartesian points file after a compute draw and write the computed poses
// and keep the joints: Play, Export and Save As still have them. A setting changed since makes
// both sample the path again, which forgets the joints.
TEST_F(DocumentFiles, PosesOfTheComputeAreDrawnAndWrittenWithTheirJoints)
{
    computePlate();
    // Rows and poses are copied out as plain values, so they can be compared after commands that
    // might have replaced the tables in the document.
    const std::vector<JointValues> rows = jointValuesOf(*doc.path.jointCoordinates);
    const std::vector<Triple> poses = triplesOf(doc.path.points);

    doc.slotShowCartesianDrawing();
    ASSERT_FALSE(doc.pathDrawingObject.IsNull());
    EXPECT_GT(doc.pathDrawingObject->pointCount(), 1);
    // The drawing may have fewer points than there are poses but not more, so the check sets a
    // range and not an exact number.
    EXPECT_LE(doc.pathDrawingObject->pointCount(), int(poses.size()));
    const QString points = dir.filePath(QStringLiteral("points.txt"));
    prompts.saveFileNames = {points};
    doc.slotSaveCartesianPointsFile();
    EXPECT_TRUE(prompts.warnings().isEmpty()) << prompts.warnings().join('\n').toStdString();
    EXPECT_TRUE(doc.computed);
    EXPECT_EQ(jointValuesOf(*doc.path.jointCoordinates), rows);
    EXPECT_EQ(triplesOf(doc.path.points), poses);
    EXPECT_EQ(contentOf(points).split('\n')[0].toInt(), int(poses.size()));
    doc.slotAnimLast();
    EXPECT_TRUE(prompts.warnings().isEmpty()) << "the rows still play";
    EXPECT_EQ(doc.currentRecord().path.jointRows, rows);

    for (const char* command : {"show path", "save points"}) {
        SCOPED_TRACE(command);
        computePlate();
        // The rows were computed with 5 samples, so with 7 they no longer belong to the settings,
        // and either command has to sample the path again.
        doc.path.discretisation = 7;
        prompts.saveFileNames = {points};
        // The std::string on one side makes this a comparison of the text. Two const char pointers
        // would compare addresses.
        if (command == std::string("show path"))
            doc.slotShowCartesianDrawing();
        else
            doc.slotSaveCartesianPointsFile();
        EXPECT_FALSE(doc.computed);
        EXPECT_NE(doc.path.points.size(), poses.size());
        EXPECT_FALSE(doc.currentRecord().path.jointRows.has_value());
        doc.path.discretisation = 5;
        // slotCompute does nothing on a document that is already computed, so the results are
        // dropped to make the next round compute afresh with 5 samples.
        doc.forgetResults();
    }
}

TEST_F(DocumentFiles, PointsThatCannotBeSavedChangeNothing)
{
    computePlate();
    const std::vector<JointValues> rows = jointValuesOf(*doc.path.jointCoordinates);
    const std::size_t poses = doc.path.points.size();
    const int findings = int(doc.check.findings.size());
    const int checkedRows = doc.check.rows;
    const QString old = dir.filePath(QStringLiteral("old.txt"));
    // The file already has content, so the check at the end of each case shows whether a failed
    // save has emptied or overwritten it.
    ASSERT_TRUE(writeBytes(old, "old points\n"));
    const struct
    {
        const char* name;
        QString file;
        rlim_t largestFile;
    } cases[] = {
        {"a missing folder", dir.filePath(QStringLiteral("missing/points.txt")), RLIM_INFINITY},
        // The disk fills up once the path is sampled again and the rows are being written.
        {"a full disk", old, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts = ScriptedPrompts();
        prompts.saveFileNames = {c.file};
        {
            // The inner block ends the life of the limit right after the save, so that it does not
            // also apply to what the checks below write. At 100 bytes the points file breaks off
            // part way, while RLIM_INFINITY sets no limit.
            const filerecords::FileSizeLimit limit(c.largestFile);
            doc.slotSaveCartesianPointsFile();
        }
        ASSERT_EQ(warnings().size(), 1);
        EXPECT_TRUE(warnings()[0].startsWith(QStringLiteral("Cannot save %1: ").arg(c.file)))
            << warnings()[0].toStdString();
        EXPECT_TRUE(doc.computed);
        EXPECT_EQ(doc.path.points.size(), poses);
        EXPECT_EQ(jointValuesOf(*doc.path.jointCoordinates), rows);
        EXPECT_EQ(doc.check.rows, checkedRows);
        EXPECT_EQ(int(doc.check.findings.size()), findings);
        EXPECT_EQ(contentOf(old), "old points\n");
    }
    doc.slotAnimLast();
    // The one warning is still that of the last case, as the script is not renewed after the loop.
    // A second one would mean that the animation had no rows to play.
    EXPECT_EQ(warnings().size(), 1) << "the rows still play";
}
