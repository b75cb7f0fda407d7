// The batch's --place and --place-on-table give the rows the window gives for the same part
// placed through its dialog, its New question or a simulation file; placements that cannot be
// are refused naming the flag.
#include "DocumentRecord.h"
#include "MireloDoc.h"
#include "MireloProcess.h"
#include "ResultFiles.h"
#include "ScriptedDocument.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// How the window's user places the part once it is read.
using Placing = std::function<void(ScriptedDocument&)>;

// The window's compute of the outer wire of a face, method 1 at 15 samples an edge, after the
// user opened the part with New and placed it; nothing when the part did not read.
QByteArray windowJoints(int face, const Placing& place)
{
    ScriptedDocument window;
    MireloDoc& doc = window.doc;
    doc.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine");
    window.prompts.optionEdits.push_back([](SolverOptions& options) {
        options.method = SolverMethod::ResolvedMotionRate;
        options.discretisation = 15;
        return true;
    });
    doc.slotOptions();
    place(window);
    if (doc.part.shape.IsNull())
        return {};
    TopExp_Explorer faces(doc.part.shape, TopAbs_FACE);
    for (int i = 1; i < face; ++i)
        faces.Next();
    window.pickOuterWire(TopoDS::Face(faces.Current()));
    doc.slotCompute();
    EXPECT_TRUE(doc.computed);
    EXPECT_EQ(window.prompts.warnings(), QStringList());
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_FALSE(writeJointCoordinates(jointValuesOf(*doc.path.jointCoordinates), file));
    return file.data();
}

struct BatchPlacement : ::testing::Test
{
    MireloRun run(const QString& part, int face, const QStringList& placing) const
    {
        return runMirelo(QStringList{"--batch", "--part", part, "--face", QString::number(face),
                                     "--method", "1", "--discretisation", "15", "--joints",
                                     "batch.jnt"}
                             + placing,
                         folder.path());
    }
    QByteArray batchJoints() const { return contentOf(folder.filePath("batch.jnt")); }

    QTemporaryDir folder;
    const QString plate = samplePart("plate.brep");
    // A block with a boss, modelled 300 mm beside the C axis and 50 mm below the table's top.
    const QString floating = [this] {
        const TopoDS_Shape block = BRepPrimAPI_MakeBox(gp_Pnt(260, -30, -80), 80, 60, 30).Shape();
        const TopoDS_Shape boss =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(300, 0, -50), gp::DZ()), 15, 10).Shape();
        const QString fileName = folder.filePath("floating.brep");
        EXPECT_TRUE(BRepTools::Write(BRepAlgoAPI_Fuse(block, boss).Shape(),
                                     QFile::encodeName(fileName).constData()));
        return fileName;
    }();
};

} // namespace

TEST_F(BatchPlacement, TheFlagsGiveTheRowsOfTheWindowsPlacement)
{
    const struct
    {
        const char* name;
        bool floatingPart;
        QStringList flags;
        Placing window;
    } cases[] = {
        {"--place through the dialog",
         false,
         {"--place", "20,-10,5,30"},
         [](ScriptedDocument& w) {
             ASSERT_TRUE(w.doc.newDocumentFromFile(samplePart("plate.brep")));
             w.prompts.placementEdits = {[](PartPlacement& placement, const OnTheTable&) {
                 placement = {20, -10, 5, 30};
                 return true;
             }};
             w.doc.slotPlacePart();
         }},
        {"--place-on-table as New's question",
         true,
         {"--place-on-table"},
         [this](ScriptedDocument& w) {
             w.prompts.confirmations = {true};
             ASSERT_TRUE(w.doc.newDocumentFromFile(floating));
         }},
        {"--place-on-table with a turn, as the dialog's button",
         true,
         {"--place=-1,-2,-3,45", "--place-on-table"},
         [this](ScriptedDocument& w) {
             ASSERT_TRUE(w.doc.newDocumentFromFile(floating));
             w.prompts.placementEdits = {
                 [](PartPlacement& placement, const OnTheTable& onTheTable) {
                     placement = {-1, -2, -3, 45};
                     placement = onTheTable(placement.cDeg).value_or(placement);
                     return true;
                 }};
             w.doc.slotPlacePart();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString part = c.floatingPart ? floating : plate;
        const MireloRun batch = run(part, 3, c.flags);
        ASSERT_EQ(batch.exitCode, 0) << batch.err.toStdString();
        EXPECT_EQ(batch.err, QString());
        const QByteArray rows = batchJoints();
        EXPECT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows, windowJoints(3, c.window));
    }
    // Unplaced, the part computes elsewhere: the flags do change the rows.
    ASSERT_EQ(run(floating, 3, {}).exitCode, 0);
    EXPECT_NE(batchJoints(), windowJoints(3, [this](ScriptedDocument& w) {
                  w.prompts.confirmations = {true};
                  ASSERT_TRUE(w.doc.newDocumentFromFile(floating));
              }));
}

TEST_F(BatchPlacement, TheSettingsFilesPlacementHoldsUnlessAFlagPlacesThePart)
{
    // The window places the part and saves the simulation; the batch reads it as its settings,
    // and the window computes on it once opened (the file's settings have six digits).
    const QString settings = folder.filePath("placed.sim");
    const Placing placeSaveAndOpen = [&](ScriptedDocument& w) {
        ScriptedDocument writer;
        writer.doc.machineDirectory = w.doc.machineDirectory;
        ASSERT_TRUE(writer.doc.newDocumentFromFile(floating));
        ASSERT_TRUE(writer.doc.placePart({-300, 0, 80, 90}));
        writer.doc.path.method = w.doc.path.method;
        writer.doc.path.discretisation = w.doc.path.discretisation;
        ASSERT_TRUE(writer.doc.saveDocumentAs(settings));
        ASSERT_TRUE(w.doc.openDocument(settings));
        EXPECT_TRUE(w.doc.partPlacement() == (PartPlacement{-300, 0, 80, 90}));
    };
    const QByteArray windowRows = windowJoints(2, placeSaveAndOpen);
    ASSERT_EQ(run(floating, 2, {"--settings", settings, "--sim", "batch.sim"}).exitCode, 0);
    EXPECT_EQ(batchJoints(), windowRows);
    // The batch's own simulation file keeps the placement, exactly.
    EXPECT_TRUE(
        contentOf(folder.filePath("batch.sim")).contains("\npart_placement= -300 0 80 90\n"));

    ASSERT_EQ(run(floating, 2, {"--settings", settings, "--place", "0,0,0,0"}).exitCode, 0);
    EXPECT_NE(batchJoints(), windowRows);
}

TEST_F(BatchPlacement, PlacementsThatCannotBeAreRefusedNamingTheFlag)
{
    const struct
    {
        QStringList flags;
        const char* error;
    } cases[] = {
        {{"--place", "1,2,3"},
         "mirelo: --place 1,2,3: must be four numbers x,y,z,c (mm, mm, mm, degrees)\n"},
        {{"--place", "1,2,x,4"}, "mirelo: --place 1,2,x,4: \"x\" is not a number\n"},
        {{"--place", "1,2,3,inf"}, "mirelo: --place 1,2,3,inf: \"inf\" is not a number\n"},
        {{"--place", "20000,0,0,0"},
         "mirelo: --place 20000,0,0,0: The translation of the part must be from -10000 to 10000 "
         "mm, "
         "not 20000\n"},
        {{"--place", "0,0,0,400", "--place-on-table"},
         "mirelo: --place 0,0,0,400 --place-on-table: The turn of the part about C must be from "
         "-360 "
         "to 360 deg, not 400\n"},
    };
    for (const auto& c : cases) {
        const MireloRun refused = run(plate, 2, c.flags);
        EXPECT_EQ(refused.exitCode, 1) << c.error;
        EXPECT_EQ(refused.err, QString::fromLatin1(c.error));
        EXPECT_FALSE(QFile::exists(folder.filePath("batch.jnt")));
    }
}
