// File > New through the part reader: a part read starts a new document; a file that gives no
// part, or a reading the user cancels, leaves the part, the path and the results as they were.
#include "KorlanTool.h"
#include "MireloDoc.h"
#include "PartReader.h"
#include "ScriptedPrompts.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString plate = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");

int partReadProgresses(const ScriptedPrompts& prompts)
{
    int count = 0;
    for (const ScriptedPrompts::Question& question : prompts.asked())
        count += question.ask == ScriptedPrompts::Ask::PartReadProgress ? 1 : 0;
    return count;
}

// How many times the user was told the machine files are not all there.
int machineNotFound(const ScriptedPrompts& prompts)
{
    return int(prompts.summary().count(QStringLiteral(
        "Importing machine shapes: Shape(s) not found.\nCheck the Machine directory path!")));
}

// A document with no 3D view, the machine read from the sample machine files.
struct NewDocumentFixture : ::testing::Test
{
    NewDocumentFixture()
    {
        doc.prompts = &prompts;
        doc.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine");
    }
    ~NewDocumentFixture() override { setPartReaderProgram({}); }

    // Writes a file of the temporary folder and returns its path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString fileName = dir.filePath(name);
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return fileName;
    }

    // The plate read, its outer wire picked, and results as if a run had filled them.
    void startWithThePlate()
    {
        ASSERT_TRUE(doc.newDocumentFromFile(plate));
        doc.pathMode = PathKind::OuterWire;
        doc.applyPick(TopoDS::Face(TopExp_Explorer(doc.part.shape, TopAbs_FACE).Current()));
        ASSERT_FALSE(doc.selection.face().IsNull());
        doc.computed = true;
        doc.frameCount = 12;
        prompts = ScriptedPrompts();
    }

    ScriptedPrompts prompts;
    MireloDoc doc;
    QTemporaryDir dir;
};

} // namespace

TEST_F(NewDocumentFixture, ASamplePartStartsANewDocument)
{
    for (const char* name : {"plate.brep", "cylinder-cap.brep", "plate.step"}) {
        SCOPED_TRACE(name);
        prompts = ScriptedPrompts();
        doc.computed = true;
        doc.frameCount = 3;
        const QString fileName =
            QStringLiteral(MIRELO_DATA_DIR "/parts/") + QString::fromLatin1(name);
        ASSERT_TRUE(doc.newDocumentFromFile(fileName));
        EXPECT_EQ(doc.geomFileName, fileName);
        ASSERT_FALSE(doc.part.shape.IsNull());
        EXPECT_FALSE(doc.machine.frame.shape.IsNull()) << "the machine is read without a 3D view";
        EXPECT_FALSE(doc.computed);
        EXPECT_EQ(doc.frameCount, 0);
        EXPECT_TRUE(doc.selection.face().IsNull());
        EXPECT_EQ(prompts.warnings(), QStringList());
        EXPECT_EQ(partReadProgresses(prompts), 1);
        // The progress hears the steps it polls in time, always in order and always the last.
        ASSERT_FALSE(prompts.partReadSteps.empty());
        EXPECT_TRUE(std::is_sorted(prompts.partReadSteps.begin(), prompts.partReadSteps.end()));
        EXPECT_EQ(prompts.partReadSteps.back(), 3);
    }
}

TEST_F(NewDocumentFixture, AskedThroughTheFileDialog)
{
    prompts.openFileNames = {plate};
    EXPECT_TRUE(doc.newDocument());
    EXPECT_EQ(doc.geomFileName, plate);
    EXPECT_EQ(prompts.asked().front().text, QStringLiteral("File (*.brep *.step *.stp)"));
}

TEST_F(NewDocumentFixture, AFileThatGivesNoPartChangesNothing)
{
    startWithThePlate();
    QFile sample(plate);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray brep = sample.readAll();
    const struct
    {
        QString fileName;
        QString cause;
    } cases[] = {
        {dir.filePath(QStringLiteral("absent.brep")), QStringLiteral("does not exist")},
        {write(QStringLiteral("empty.brep"), {}), QStringLiteral("is empty")},
        {write(QStringLiteral("notes.step"), "Parts to machine on Monday: plate, cap\n"),
         QStringLiteral("is not a part file")},
        {write(QStringLiteral("cut.brep"), brep.left(brep.size() * 3 / 10)),
         QStringLiteral("is damaged: the B-rep reader")},
    };
    const TopoDS_Shape part = doc.part.shape;
    const TopoDS_Face face = doc.selection.face();
    const int edges = int(doc.selection.edges().size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        prompts = ScriptedPrompts();
        EXPECT_FALSE(doc.newDocumentFromFile(c.fileName));
        const QStringList warned = prompts.warnings();
        ASSERT_EQ(warned.size(), 1) << prompts.summary().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(warned.front().contains(c.cause)) << warned.front().toStdString();
        EXPECT_TRUE(warned.front().contains(c.fileName));
        EXPECT_TRUE(doc.part.shape.IsEqual(part));
        EXPECT_EQ(doc.geomFileName, plate);
        EXPECT_TRUE(doc.selection.face().IsEqual(face));
        EXPECT_EQ(int(doc.selection.edges().size()), edges);
        EXPECT_TRUE(doc.computed);
        EXPECT_EQ(doc.frameCount, 12);
        EXPECT_EQ(doc.pathMode, PathKind::OuterWire);
    }
}

TEST_F(NewDocumentFixture, CancelledChangesNothingAndSaysNothing)
{
    startWithThePlate();
    const TopoDS_Shape part = doc.part.shape;
    const TopoDS_Face face = doc.selection.face();

    // The file dialog cancelled.
    EXPECT_FALSE(doc.newDocument());
    // The reading cancelled: a reader that never ends, stopped by Cancel once it reads.
    setPartReaderProgram(partReaderProgram(),
                         {QStringLiteral("--simulate-fault"), QStringLiteral("hang")});
    prompts.cancelPartReadAtStep = 0; // as soon as it reads
    EXPECT_FALSE(
        doc.newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/cylinder-cap.brep")));

    EXPECT_EQ(prompts.warnings(), QStringList());
    EXPECT_EQ(partReadProgresses(prompts), 1);
    EXPECT_TRUE(doc.part.shape.IsEqual(part));
    EXPECT_EQ(doc.geomFileName, plate);
    EXPECT_TRUE(doc.selection.face().IsEqual(face));
    EXPECT_TRUE(doc.computed);
    EXPECT_EQ(doc.frameCount, 12);
}

TEST_F(NewDocumentFixture, TheMachineIsReadOncePerMachineDirectory)
{
    const QStringList files{"frame.brep", "table_XY.brep", "table_Z.brep", "table_A.brep",
                            "table_C.brep"};
    QTemporaryDir machineDir;
    for (const QString& name : files)
        ASSERT_TRUE(QFile::copy(QDir(MIRELO_DATA_DIR "/machine").filePath(name),
                                machineDir.filePath(name)));
    doc.machineDirectory = machineDir.path();
    ASSERT_TRUE(doc.newDocumentFromFile(plate));
    const TopoDS_Shape frame = doc.machine.frame.shape;

    // Read from memory: a file gone since does not matter, and the solid is the same one.
    ASSERT_TRUE(QFile::remove(machineDir.filePath("frame.brep")));
    ASSERT_TRUE(doc.newDocumentFromFile(plate));
    EXPECT_TRUE(doc.machine.frame.shape.IsSame(frame));
    EXPECT_EQ(machineNotFound(prompts), 0);

    // Another directory is read again, and one that lacks a file says so every time.
    doc.machineDirectory = dir.path();
    for (int attempt = 0; attempt < 2; ++attempt) {
        prompts = ScriptedPrompts();
        doc.importMachineShapes();
        EXPECT_EQ(machineNotFound(prompts), 1) << attempt;
    }
    doc.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine");
    prompts = ScriptedPrompts();
    ASSERT_TRUE(doc.newDocumentFromFile(plate));
    EXPECT_EQ(machineNotFound(prompts), 0);
    EXPECT_FALSE(doc.machine.frame.shape.IsSame(frame));
}

// The solids read ahead serve only the directory they were read from, and a file missing from
// it is told at the import, as when the import reads the files itself.
TEST(MachineShapesAhead, TheSolidsReadAheadServeOnlyTheirDirectory)
{
    const QStringList files{"frame.brep", "table_XY.brep", "table_Z.brep", "table_A.brep",
                            "table_C.brep"};
    QTemporaryDir lacking;
    for (const QString& name : files.mid(1))
        ASSERT_TRUE(
            QFile::copy(QDir(MIRELO_DATA_DIR "/machine").filePath(name), lacking.filePath(name)));
    const QString whole = QStringLiteral(MIRELO_DATA_DIR "/machine");
    struct Case
    {
        const char* what;
        QString readAheadFrom;
        QString importedFrom;
        int notFound;
    };
    const Case cases[] = {
        {"read ahead from the whole directory, imported from the lacking one", whole,
         lacking.path(), 1},
        {"read ahead from the lacking directory, imported from the whole one", lacking.path(),
         whole, 0},
        {"read ahead from the lacking directory and imported from it", lacking.path(),
         lacking.path(), 1},
    };
    for (const Case& c : cases) {
        MireloDoc fresh;
        ScriptedPrompts told;
        fresh.prompts = &told;
        fresh.machineDirectory = c.readAheadFrom;
        fresh.startMakingMachineShapes();
        fresh.machineDirectory = c.importedFrom;
        fresh.importMachineShapes();
        EXPECT_EQ(machineNotFound(told), c.notFound) << c.what;
        EXPECT_EQ(fresh.machine.frame.shape.IsNull(), c.notFound == 1) << c.what;
    }
}

// The tool's solid built ahead serves only the sizes it was built for: a tool changed since is
// built again, as Edit the tool builds it.
TEST(MachineShapesAhead, TheToolBuiltAheadServesOnlyItsSizes)
{
    for (const double diameter : {KorlanTool::defaultDiameter, 10.0}) {
        MireloDoc fresh;
        ScriptedPrompts told;
        fresh.prompts = &told;
        fresh.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine");
        fresh.startMakingMachineShapes();
        fresh.machine.toolSettings().diameter = diameter;
        fresh.importMachineShapes();
        Bnd_Box box;
        BRepBndLib::AddOptimal(fresh.machine.tool->shape, box, false, false);
        const double width = box.CornerMax().X() - box.CornerMin().X();
        EXPECT_NEAR(width, diameter, 1e-6) << diameter;
    }
}
