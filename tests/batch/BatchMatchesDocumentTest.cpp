// A batch run gives the rows the window's compute gives: the same joint file, byte for byte,
// for the same part, face, edges and settings.
#include "DocumentRecord.h"
#include "MireloDoc.h"
#include "MireloProcess.h"
#include "PartFile.h"
#include "ResultFiles.h"
#include "ScriptedPrompts.h"

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both sides of a comparison are fed from one of these: DocumentRun puts it through the dialogs
// and batchArguments turns it into flags, so the two runs cannot start from different values.
struct Settings
{
    SolverMethod method;
    CriteriaKind criteria;
    int discretisation;
    double precision;
    unsigned int maxIter;
    double toolDiameter;
    double toolLength;
};

// The window's compute when the user sets the options and the tool in their dialogs, picks the
// face (and the edges, one by one) and presses Compute.
struct DocumentRun
{
    // The order follows a user's session: answers are queued before the slots that need them, the
    // face is picked before its edges, and the compute comes last. The checks are EXPECT ones
    // because gtest's ASSERT macros return from the function, which a constructor does not allow.
    DocumentRun(const QString& part, int face, const std::vector<int>& edges, const Settings& s)
    {
        doc.prompts = &prompts;
        doc.machine.resetPlacements();
        doc.initPath();
        doc.initSimulation();
        doc.geomFileName = part;
        prompts.optionEdits.push_back([&](SolverOptions& options) {
            options.method = s.method;
            options.criteria = s.criteria;
            options.discretisation = s.discretisation;
            options.precision = s.precision;
            options.maxIter = s.maxIter;
            return true;
        });
        prompts.toolEdits.push_back([&](ToolSize& tool) {
            tool = {s.toolDiameter, s.toolLength};
            return true;
        });
        doc.slotOptions();
        doc.slotEditTool();

        // The part on the table: only its faces make a path.
        doc.part.setShape(readPartFile(part));
        TopExp_Explorer faces(doc.part.shape, TopAbs_FACE);
        // The explorer already stands on face 1, so face - 1 steps are needed: face 2 takes one
        // Next(). The part must have at least that many faces, since the loop does not ask More().
        for (int i = 1; i < face; ++i)
            faces.Next();
        doc.pathMode = edges.empty() ? PathKind::OuterWire : PathKind::CustomPath;
        doc.applyPick(TopoDS::Face(faces.Current()));
        // The edge list belongs to the picked face, so it is taken after that pick and held here
        // while further picks go on. Edge numbers start at 1: {3, 1} picks wire[2], then wire[0].
        const std::vector<TopoDS_Edge> wire = doc.selection.faceEdges();
        for (int edge : edges)
            doc.applyPick(wire[edge - 1]);
        doc.slotCompute();
        EXPECT_TRUE(doc.computed);
        EXPECT_TRUE(prompts.asked().size() <= 3u) << prompts.summary().join('\n').toStdString();
    }

    // Writes the rows into memory with writeJointCoordinates, where a true result counts as a
    // failure. The joint coordinates are dereferenced, so this needs a run whose compute has
    // produced them.
    QByteArray jointFile() const
    {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        EXPECT_FALSE(writeJointCoordinates(jointValuesOf(*doc.path.jointCoordinates), file));
        return file.data();
    }

    // Declared before doc, which is given a pointer to it: members are destroyed in reverse order,
    // so the prompts outlive the document.
    ScriptedPrompts prompts;
    MireloDoc doc;
};

// The program's lines but its date.
QStringList withoutDate(const QByteArray& program)
{
    // A final newline leaves an empty last item, so a program that lacks it still differs from one
    // that has it.
    QStringList lines = QString::fromUtf8(program).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("(date: ")); });
    return lines;
}

// The criteria goes out one higher than its enum number, while the method, face and edge numbers
// go as they are. The output name is relative and so lands in the folder the run is given.
QStringList batchArguments(const QString& part, int face, const std::vector<int>& edges,
                           const Settings& s)
{
    // Seventeen significant digits bring a double back exactly; the default six would turn
    // 161.3662 into 161.366, and the two runs would compute with different tools.
    QStringList arguments{"--batch",
                          "--part",
                          part,
                          "--face",
                          QString::number(face),
                          "--method",
                          QString::number(toInt(s.method)),
                          "--criteria",
                          QString::number(toInt(s.criteria) + 1),
                          "--discretisation",
                          QString::number(s.discretisation),
                          "--precision",
                          QString::number(s.precision, 'g', 17),
                          "--max-iter",
                          QString::number(s.maxIter),
                          "--tool-diameter",
                          QString::number(s.toolDiameter, 'g', 17),
                          "--tool-length",
                          QString::number(s.toolLength, 'g', 17),
                          "--joints",
                          "batch.jnt"};
    if (!edges.empty()) {
        // {3, 1} becomes "3,1": the order is kept, since it is also the order of the window's
        // picks. Without edges the flag is left out, which matches the OuterWire choice in
        // DocumentRun.
        QStringList numbers;
        for (int edge : edges)
            numbers << QString::number(edge);
        arguments << "--edges" << numbers.join(QLatin1Char(','));
    }
    return arguments;
}

} // namespace

TEST(BatchMatchesDocument, JointFileIsTheDocumentsByteForByte)
{
    const struct
    {
        const char* name;
        const char* part;
        int face;
        std::vector<int> edges;
        Settings settings;
    } cases[] = {
        {"method 0, the defaults",
         "plate.brep",
         2,
         {},
         {SolverMethod::InverseKinematics, CriteriaKind::MiddleOfRanges, 50, 0.0001, 10000, 19.05,
          161.3662}},
        {"method 1, own settings and tool",
         "plate.brep",
         2,
         {},
         {SolverMethod::ResolvedMotionRate, CriteriaKind::MiddleOfRanges, 20, 0.001, 300, 12.0,
          150.0}},
        {"method 2, criteria 2, a custom path",
         "cylinder-cap.brep",
         5,
         {3, 1},
         {SolverMethod::ResolvedMotionRateCriteria, CriteriaKind::MeanPose, 15, 0.0001, 2000, 19.05,
          170.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString part = samplePart(c.part);
        // A new folder for each case, so a batch.jnt from an earlier case cannot be taken for this
        // one's.
        QTemporaryDir folder;
        const MireloRun batch =
            runMirelo(batchArguments(part, c.face, c.edges, c.settings), folder.path());
        ASSERT_EQ(batch.exitCode, 0) << batch.err.toStdString();
        const QByteArray batchFile = contentOf(folder.filePath(QStringLiteral("batch.jnt")));
        // Two empty files would compare equal, so emptiness is ruled out first.
        EXPECT_FALSE(batchFile.isEmpty());
        EXPECT_EQ(batchFile, DocumentRun(part, c.face, c.edges, c.settings).jointFile());
    }
}

TEST(BatchMatchesDocument, ExportedProgramIsTheBatchProgram)
{
    const QString part = samplePart("plate.brep");
    const Settings settings{SolverMethod::ResolvedMotionRate,
                            CriteriaKind::MiddleOfRanges,
                            20,
                            0.001,
                            300,
                            12.0,
                            150.0};
    // The window's choice of the feed mode, by its place in the list, and the batch's flag.
    const struct
    {
        int choice;
        const char* feedMode;
    } modes[] = {{0, "per-minute"}, {1, "inverse-time"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.feedMode);
        QTemporaryDir folder;
        const MireloRun batch =
            runMirelo(batchArguments(part, 2, {}, settings) << "--gcode"
                                                            << "batch.ngc"
                                                            << "--feed-mode" << mode.feedMode,
                      folder.path());
        ASSERT_EQ(batch.exitCode, 0) << batch.err.toStdString();

        // The constructor has already computed the path, so the answers added below are left for
        // slotExportGCode: the feed mode by its place in the list and the name to save under.
        DocumentRun window(part, 2, {}, settings);
        window.prompts.choices.push_back(mode.choice);
        window.prompts.saveFileNames.push_back(folder.filePath(QStringLiteral("window.ngc")));
        window.doc.slotExportGCode();
        const QByteArray exported = contentOf(folder.filePath(QStringLiteral("window.ngc")));
        EXPECT_FALSE(exported.isEmpty());
        EXPECT_EQ(withoutDate(exported),
                  withoutDate(contentOf(folder.filePath(QStringLiteral("batch.ngc")))));
    }
}
