// The picked path goes with the simulation file: Save As stores the face and the edges on the
// part, Open picks them again on the same part, and says so when the part changed.
#include "FileBytes.h"
#include "MireloDoc.h"
#include "SampleParts.h"
#include "ScriptedDocument.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray lastLine(const QByteArray& text)
{
    return text.trimmed().split('\n').last();
}

// A document answered by a script, with no 3D view, as the window starts it.
struct Session : ScriptedDocument
{
    TopoDS_Face face(int index) const
    {
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(doc.part.shape, TopAbs_FACE, faces);
        return TopoDS::Face(faces(index));
    }
};

struct PathOnPart : ::testing::Test
{
    // A box part written where the simulation file will find it.
    QString writeBox(double dx, double dy, double dz)
    {
        const QString fileName = dir.filePath(QStringLiteral("part.brep"));
        QFile::remove(fileName);
        EXPECT_TRUE(BRepTools::Write(BRepPrimAPI_MakeBox(gp_Pnt(-40, -30, 0), dx, dy, dz).Solid(),
                                     QFile::encodeName(fileName).constData()));
        return fileName;
    }

    // Picks a path on the part of a new document, computes it and saves it as job.sim.
    QString saveComputedPath(Session& s, const QString& partFile, PathKind kind, int faceIndex,
                             const std::vector<int>& wireEdges)
    {
        EXPECT_TRUE(s.doc.newDocumentFromFile(partFile));
        if (kind == PathKind::OuterWire)
            s.doc.slotPathOuterWire();
        else
            s.doc.slotPathCustomPath();
        s.doc.applyPick(s.face(faceIndex));
        const std::vector<TopoDS_Edge> wire = s.doc.selection.faceEdges();
        for (const int edge : wireEdges)
            s.doc.applyPick(wire[std::size_t(edge)]);
        s.doc.path.method = SolverMethod::InverseKinematics;
        s.doc.path.discretisation = 4;
        s.doc.slotCompute();
        EXPECT_TRUE(s.doc.computed);
        const QString sim = dir.filePath(QStringLiteral("job.sim"));
        EXPECT_TRUE(s.doc.saveDocumentAs(sim));
        return sim;
    }

    QTemporaryDir dir;
};

} // namespace

// Both kinds of path come back on the same part with their face, their edges in path order and
// their rows, ready to play and to show without a new sampling; saved again, the file is the
// same to the byte.
TEST_F(PathOnPart, SaveAsThenOpenPicksThePathAgain)
{
    const struct
    {
        PathKind kind;
        std::vector<int> wireEdges;
    } cases[] = {
        {PathKind::OuterWire, {}},
        // Edges given out of wire order, so that the file's order is the picks' own.
        {PathKind::CustomPath, {2, 0, 1}},
    };
    const QString part = writeBox(80, 60, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.kind));
        Session saving;
        const QString sim = saveComputedPath(saving, part, c.kind, 2, c.wireEdges);
        const QByteArray text = contentOf(sim);
        EXPECT_TRUE(lastLine(text).startsWith("path_on_part= " + QByteArray::number(toInt(c.kind))
                                              + " 6 2 "))
            << lastLine(text).constData();

        Session opening;
        ASSERT_TRUE(opening.doc.openDocument(sim));
        EXPECT_TRUE(opening.prompts.warnings().isEmpty())
            << opening.prompts.warnings().join('\n').toStdString();
        const MireloDoc& doc = opening.doc;
        EXPECT_EQ(doc.pathMode, c.kind);
        EXPECT_TRUE(doc.selection.face().IsSame(opening.face(2)));
        const auto& savedEdges = saving.doc.selection.edges();
        ASSERT_EQ(doc.selection.edges().size(), savedEdges.size());
        for (std::size_t i = 0; i < savedEdges.size(); ++i) {
            TopTools_IndexedMapOfShape savedMap, openedMap;
            TopExp::MapShapes(saving.doc.part.shape, TopAbs_EDGE, savedMap);
            TopExp::MapShapes(doc.part.shape, TopAbs_EDGE, openedMap);
            EXPECT_EQ(openedMap.FindIndex(doc.selection.edges()[i].edge),
                      savedMap.FindIndex(savedEdges[i].edge))
                << i;
        }
        EXPECT_EQ(doc.path.edges.Length(), int(savedEdges.size())) << "Compute has its path";
        EXPECT_TRUE(doc.computed);
        EXPECT_FALSE(doc.hasUnsavedChanges());

        opening.doc.slotShowCartesianDrawing();
        EXPECT_TRUE(opening.doc.computed) << "the file's poses are drawn as they are";
        const QString again = dir.filePath(QStringLiteral("again.sim"));
        ASSERT_TRUE(opening.doc.saveDocumentAs(again));
        EXPECT_EQ(contentOf(again), text);
    }
}

// Earlier copies of the program saved a whole wire in the explorer's order, which on the
// plate's face 2 jumps across the face: such a file opens with its path in that order, the
// order its rows were computed in, and saves again the same.
TEST_F(PathOnPart, AWholeWireSavedInTheExplorersOrderOpensInThatOrder)
{
    Session saving;
    const QString sim =
        saveComputedPath(saving, samplePartFile("plate.brep"), PathKind::OuterWire, 2, {});
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(saving.doc.part.shape, TopAbs_EDGE, edges);
    const std::vector<TopoDS_Edge> explored = saving.doc.selection.faceEdges();
    QByteArray text = contentOf(sim);
    QList<QByteArray> words = lastLine(text).split(' ');
    ASSERT_EQ(words.size(), qsizetype(6 + explored.size()));
    QByteArray older = words.mid(0, 6).join(' ');
    for (const TopoDS_Edge& edge : explored)
        older += ' ' + QByteArray::number(edges.FindIndex(edge));
    ASSERT_NE(older, lastLine(text)) << "the face's explorer order connects already";
    text.replace(lastLine(text), older);
    ASSERT_TRUE(writeBytes(sim, text));

    Session opening;
    ASSERT_TRUE(opening.doc.openDocument(sim));
    EXPECT_TRUE(opening.prompts.warnings().isEmpty())
        << opening.prompts.warnings().join('\n').toStdString();
    EXPECT_EQ(opening.doc.pathMode, PathKind::OuterWire);
    TopTools_IndexedMapOfShape openedEdges;
    TopExp::MapShapes(opening.doc.part.shape, TopAbs_EDGE, openedEdges);
    const auto& opened = opening.doc.selection.edges();
    ASSERT_EQ(opened.size(), explored.size());
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(openedEdges.FindIndex(opened[i].edge), edges.FindIndex(explored[i]))
            << "edge " << i + 1;
    EXPECT_TRUE(opening.doc.computed);
    const QString again = dir.filePath(QStringLiteral("again.sim"));
    ASSERT_TRUE(opening.doc.saveDocumentAs(again));
    EXPECT_EQ(contentOf(again), text);
}

// A file without the line opens as before: no path picked and no word of it; a document with no
// face picked writes no such line.
TEST_F(PathOnPart, AFileWithoutTheLineOpensWithNoPath)
{
    const QString part = writeBox(80, 60, 20);
    Session saving;
    const QString sim = saveComputedPath(saving, part, PathKind::OuterWire, 2, {});
    QByteArray text = contentOf(sim);
    text.chop(lastLine(text).size() + 1);
    ASSERT_TRUE(writeBytes(sim, text));

    Session opening;
    ASSERT_TRUE(opening.doc.openDocument(sim));
    EXPECT_TRUE(opening.prompts.warnings().isEmpty());
    EXPECT_TRUE(opening.doc.selection.face().IsNull());
    EXPECT_EQ(opening.doc.pathMode, PathKind::None);
    EXPECT_TRUE(opening.doc.computed);

    Session unpicked;
    ASSERT_TRUE(unpicked.doc.newDocumentFromFile(part));
    const QString plain = dir.filePath(QStringLiteral("plain.sim"));
    ASSERT_TRUE(unpicked.doc.saveDocumentAs(plain));
    EXPECT_FALSE(contentOf(plain).contains("path_on_part"));
}

// When the part file no longer holds the part the path was picked on, Open says why, opens the
// rest and leaves the path to be picked again.
TEST_F(PathOnPart, APartThatChangedIsNamedAndNoPathIsPicked)
{
    const struct
    {
        const char* name;
        std::function<void(PathOnPart&)> change;
        const char* says;
    } cases[] = {
        {"another face count",
         [](PathOnPart& f) {
             const QString fileName = f.dir.filePath(QStringLiteral("part.brep"));
             QFile::remove(fileName);
             BRepTools::Write(BRepPrimAPI_MakeCylinder(30, 20).Solid(),
                              QFile::encodeName(fileName).constData());
         },
         "the part has 3 faces, not 6 as when the path was picked"},
        {"another area", [](PathOnPart& f) { f.writeBox(80, 61, 20); },
         "face 2 has an area of 1220 mm2, not 1200 mm2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session saving;
        const QString sim =
            saveComputedPath(saving, writeBox(80, 60, 20), PathKind::CustomPath, 2, {1});
        c.change(*this);

        Session opening;
        ASSERT_TRUE(opening.doc.openDocument(sim));
        ASSERT_EQ(opening.prompts.warnings().size(), 1);
        const QString warning = opening.prompts.warnings()[0];
        EXPECT_TRUE(
            warning.startsWith(QStringLiteral("The path of %1 cannot be picked again: ").arg(sim)))
            << warning.toStdString();
        EXPECT_TRUE(warning.contains(QString::fromUtf8(c.says))) << warning.toStdString();
        EXPECT_TRUE(opening.doc.selection.face().IsNull());
        EXPECT_EQ(opening.doc.pathMode, PathKind::None);
        EXPECT_TRUE(opening.doc.computed) << "the rows open all the same";
    }
}

// A line that does not read is refused with the file's line and what stood there, and the
// document stays as it was.
TEST_F(PathOnPart, ABadLineIsRefusedNamingWhatIsWrong)
{
    Session saving;
    const QString sim = saveComputedPath(saving, writeBox(80, 60, 20), PathKind::OuterWire, 2, {});
    QByteArray rows = contentOf(sim);
    rows.chop(lastLine(rows).size() + 1);
    const struct
    {
        QByteArray line;
        const char* says;
    } cases[] = {
        {"path_on_part= 3 6 2 1200 0",
         "expected the path kind from 1 to 2 (path_on_part=), found \"3\""},
        {"path_on_part= 1 6 7 1200 0",
         "expected the face's number from 1 to 6 (path_on_part=), found \"7\""},
        {"path_on_part= 1 6 2 -1 0", "expected the face's area, a number not below 0"},
        {"path_on_part= 2 6 2 1200 2 5",
         "expected an edge's number from 1 to 100000000 (path_on_part=), the line ends"},
        {"path_on_part= 2 6 2 1200 1 5 5",
         "expected the end of the line (path_on_part=), found \"5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.constData());
        ASSERT_TRUE(writeBytes(sim, rows + c.line + '\n'));
        Session opening;
        EXPECT_FALSE(opening.doc.openDocument(sim));
        ASSERT_EQ(opening.prompts.warnings().size(), 1);
        EXPECT_TRUE(opening.prompts.warnings()[0].contains(QString::fromUtf8(c.says)))
            << opening.prompts.warnings()[0].toStdString();
        EXPECT_TRUE(opening.doc.part.shape.IsNull());
    }
}
