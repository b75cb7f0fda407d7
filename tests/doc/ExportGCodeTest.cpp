// File > Export G-code...: refused before a compute, the feed mode and a file name asked, rows
// outside the travel written only when the user confirms, and links where the path jumps.
#include "Kinematics.h"
#include "MireloDoc.h"
#include "NgcReader.h"
#include "ProgramReader.h"
#include "SampleParts.h"
#include "ScriptedDocument.h"

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

#include <QFile>
#include <QSignalSpy>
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
    // The question of the feed mode, the list starting at feed per minute.
    const QString feedQuestion = QStringLiteral(
        "Export G-code: Feed = Feed per minute (G94) of Feed per minute (G94), Inverse time (G93)");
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
    QSignalSpy exported(&doc, &MireloDoc::programExported);
    prompts.choices.push_back(0);
    prompts.saveFileNames.push_back(output);
    doc.slotExportGCode();
    EXPECT_EQ(prompts.summary(), (QStringList{feedQuestion, "Save file: G-code (*.ngc)"}));
    const NgcProgram program = written();
    EXPECT_TRUE(program.faults.isEmpty()) << program.faults.join('\n').toStdString();
    EXPECT_TRUE(program.feedPerMinute);
    EXPECT_EQ(program.moves.size(), program.movesExpected(doc.path.jointCoordinates->size()));
    ASSERT_EQ(exported.count(), 1);
    EXPECT_TRUE(exported[0][0].toString().startsWith(
        QLatin1String("G-code written to out.ngc: estimated run time ")))
        << exported[0][0].toString().toStdString();

    // The choice is kept for the next export; cancelling it writes nothing.
    QFile::remove(output);
    prompts.choices.push_back(1);
    prompts.saveFileNames.push_back(output);
    doc.slotExportGCode();
    EXPECT_FALSE(written().feedPerMinute);
    doc.slotExportGCode();
    EXPECT_EQ(
        prompts.summary().back(),
        "Export G-code: Feed = Inverse time (G93) of Feed per minute (G94), Inverse time (G93)");
    EXPECT_EQ(exported.count(), 2);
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
    prompts.choices.push_back(0);
    doc.slotExportGCode();
    EXPECT_EQ(prompts.summary(),
              (QStringList{question, question, feedQuestion, "Save file: G-code (*.ngc)"}));
    const NgcProgram program = written();
    ASSERT_EQ(program.moves.size(), program.movesExpected(doc.path.jointCoordinates->size()));
    EXPECT_TRUE(std::any_of(program.moves.begin(), program.moves.end(),
                            [](const NgcProgram::Move& move) { return move.end[2] == 58.9843; }));
}

// A custom path of two edges of the plate's top face that do not meet: fed straight, the tool
// would cross the top face from one to the other. Read back as a controller reads it, no feed
// move between the two edges passes through the part's bounding box; they rise from it and
// come back down to it along the tool axis.
TEST_F(ExportGCodeTest, TheToolLeavesThePartBetweenEdgesThatDoNotMeet)
{
    doc.geomFileName = samplePartFile("plate.brep");
    const TopoDS_Shape part = placeSamplePart("plate.brep");
    doc.slotPathCustomPath();
    doc.applyPick(facesOf(part).at(1));
    const std::vector<TopoDS_Edge> wire = doc.selection.faceEdges();
    // The first edge of the wire, and the first one that touches it nowhere.
    const auto ends = [](const TopoDS_Edge& edge) {
        return std::array{BRep_Tool::Pnt(TopExp::FirstVertex(edge)),
                          BRep_Tool::Pnt(TopExp::LastVertex(edge))};
    };
    const auto apart = std::find_if(wire.begin() + 1, wire.end(), [&](const TopoDS_Edge& edge) {
        for (const gp_Pnt& p : ends(edge))
            for (const gp_Pnt& q : ends(wire.front()))
                if (p.Distance(q) < 1.0)
                    return false;
        return true;
    });
    ASSERT_NE(apart, wire.end());
    doc.applyPick(wire.front());
    doc.applyPick(*apart);
    doc.path.method = SolverMethod::InverseKinematics;
    doc.path.discretisation = 10;
    doc.slotCompute();
    ASSERT_TRUE(doc.computed);
    prompts.choices.push_back(0);
    prompts.saveFileNames.push_back(output);
    doc.slotExportGCode();
    const NgcProgram ngc = written();
    ASSERT_EQ(ngc.linkCount(), 1);
    const ReadResult<JointProgram> read = readJointProgramFile(output);
    ASSERT_TRUE(read) << read.problem.toStdString();
    const std::vector<ProgrammedMove>& moves = read.value->moves;

    // The feed moves after the last row of the first edge up to the first row of the second.
    const std::vector<JointRow>& rows = *doc.path.jointCoordinates;
    const std::size_t lastOfFirst = doc.path.leadPoses() + std::size_t(doc.path.discretisation) - 1;
    const auto reaches = [](const ProgrammedMove& move, const JointRow& row) {
        const JointValues& e = move.end;
        return move.motion == MotionKind::Linear && std::abs(e.x - row.x) < 1e-4
            && std::abs(e.y - row.y) < 1e-4 && std::abs(e.z - row.z) < 1e-4
            && std::abs(e.aDeg - row.aDeg) < 1e-4 && std::abs(e.cDeg - row.cDeg) < 1e-4;
    };
    auto from = std::find_if(moves.begin(), moves.end(), [&](const ProgrammedMove& m) {
        return reaches(m, rows[lastOfFirst]);
    });
    ASSERT_NE(from, moves.end());
    auto to = std::find_if(from + 1, moves.end(), [&](const ProgrammedMove& m) {
        return reaches(m, rows[lastOfFirst + 1]);
    });
    ASSERT_NE(to, moves.end());

    Bnd_Box box;
    BRepBndLib::Add(part, box);
    box.Enlarge(1e-3);
    const kinematics::Geometry geometry = doc.machine.geometry();
    int feedMoves = 0;
    for (auto move = from + 1; move <= to; ++move) {
        const JointValues& a = (move - 1)->end;
        const JointValues& b = move->end;
        if (move->motion != MotionKind::Linear || a == b)
            continue;
        ++feedMoves;
        for (int k = 1; k < 20; ++k) {
            const double t = k / 20.0;
            const JointRow joints{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y),
                                  a.z + t * (b.z - a.z), a.aDeg + t * (b.aDeg - a.aDeg),
                                  a.cDeg + t * (b.cDeg - a.cDeg)};
            gp_XYZ tip;
            gp_Mat orientation;
            kinematics::forward(geometry, joints, tip, orientation);
            EXPECT_TRUE(box.IsOut(gp_Pnt(tip))) << "line " << move->line << " at " << t;
        }
    }
    EXPECT_EQ(feedMoves, 2) << "up from the first edge and down onto the second";
}
