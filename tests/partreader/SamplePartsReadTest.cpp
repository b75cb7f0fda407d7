// The sample parts read back through the reader whole, meshed as the 3D view would mesh
// them; a shape that fails the kernel's check comes with a warning.
#include "PartFile.h"
#include "PartReader.h"
#include "SampleParts.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Counts by walking the shape, so a face used twice in it counts twice.
int faceCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
        ++n;
    return n;
}

// A face counts once it carries any triangulation, however coarse; the location is only an output
// the call demands.
int meshedFaceCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        TopLoc_Location location;
        n += !BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location).IsNull();
    }
    return n;
}

} // namespace

// Reads each sample through the guarded reader and compares its face count with that of a
// reference shape, then looks for a mesh on every face. A failed read ends the whole test, since
// the later checks need a shape.
TEST(SamplePartsRead, EachComesBackWholeAndMeshedForDisplay)
{
    struct Sample
    {
        const char* file;
        // The sample whose face count is expected: the STEP plate is held against the B-rep plate,
        // so both formats must give equally many faces.
        const char* sameAs;
    };
    for (const Sample s :
         {Sample{"plate.brep", "plate.brep"}, Sample{"cylinder-cap.brep", "cylinder-cap.brep"},
          Sample{"plate-with-hole.brep", "plate-with-hole.brep"},
          Sample{"plate.step", "plate.brep"}}) {
        SCOPED_TRACE(s.file);
        const PartReadResult result = readPartGuarded(samplePartFile(s.file), nullptr);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_TRUE(result.warning.isEmpty()) << result.warning.toStdString();
        EXPECT_EQ(faceCount(result.shape), faceCount(samplePart(s.sameAs)));
        // This compares the result with itself and would pass on a shape without faces; the count
        // against the sample above rules that out.
        EXPECT_EQ(meshedFaceCount(result.shape), faceCount(result.shape));
        // The display would mesh nothing more.
        EXPECT_TRUE(StdPrs_ToolTriangulatedShape::IsTessellated(result.shape, new Prs3d_Drawer()));
    }
    EXPECT_FALSE(readPartFile(samplePartFile("plate.brep")).IsNull());
    // Here a failed read shows only as a null shape, with no error or message to look at.
    EXPECT_TRUE(readPartFile(samplePartFile("none.brep")).IsNull());
}

// A program that shows nothing gets the shape whole, and unmeshed.
TEST(SamplePartsRead, UnmeshedWhenNothingIsShown)
{
    const TopoDS_Shape shape = readPartFile(samplePartFile("plate.brep"), PartMeshing::None);
    EXPECT_EQ(faceCount(shape), faceCount(samplePart("plate.brep")));
    // The face count above keeps this zero from being met by an empty shape.
    EXPECT_EQ(meshedFaceCount(shape), 0);
}

// An invalid shape is still a successful read: the result is ok, holds the five faces as written,
// and carries the kernel's complaint in its warning.
TEST(SamplePartsRead, ShapeFailingTheCheckComesWithAWarning)
{
    // A box with its top face left out: its shell is not closed.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    int kept = 0;
    // A box has six faces, so stopping at five leaves one out, and the edges around the gap belong
    // to one face each.
    for (TopExp_Explorer it(box, TopAbs_FACE); it.More() && kept < 5; it.Next(), ++kept)
        builder.Add(shell, it.Current());
    // The open shell is wrapped in a solid because a shell alone may be open, while a solid is
    // expected to be bounded by closed ones.
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("open-box.brep"));
    ASSERT_TRUE(BRepTools::Write(solid, QFile::encodeName(fileName).constData()));

    const PartReadResult result = readPartGuarded(fileName, nullptr);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(faceCount(result.shape), 5);
    EXPECT_TRUE(result.warning.contains(QStringLiteral("is not a valid shape")))
        << result.warning.toStdString();
    // The kernel's status names start with this prefix, so the warning must name the failed check
    // and not just say that there was one.
    EXPECT_TRUE(result.warning.contains(QStringLiteral("BRepCheck_")))
        << result.warning.toStdString();
}
