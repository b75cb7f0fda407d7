// The sample parts read back through the reader whole, meshed as the 3D view would mesh
// them; a shape that fails the kernel's check comes with a warning.
#include "PartFile.h"
#include "PartReader.h"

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

int faceCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
        ++n;
    return n;
}

int meshedFaceCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        TopLoc_Location location;
        n += !BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location).IsNull();
    }
    return n;
}

TopoDS_Shape readInProcess(const QString& fileName)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, QFile::encodeName(fileName).constData(), builder);
    return shape;
}

} // namespace

TEST(SamplePartsRead, EachComesBackWholeAndMeshedForDisplay)
{
    struct Sample {
        const char* file;
        const char* sameAs;
    };
    for (const Sample s : {Sample{"plate.brep", "plate.brep"}, Sample{"cylinder-cap.brep", "cylinder-cap.brep"},
                           Sample{"plate-with-hole.brep", "plate-with-hole.brep"}, Sample{"plate.step", "plate.brep"}}) {
        SCOPED_TRACE(s.file);
        const QString dir = QStringLiteral(MIRELO_DATA_DIR "/parts/");
        const PartReadResult result = readPartGuarded(dir + QString::fromLatin1(s.file), nullptr);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_TRUE(result.warning.isEmpty()) << result.warning.toStdString();
        EXPECT_EQ(faceCount(result.shape), faceCount(readInProcess(dir + QString::fromLatin1(s.sameAs))));
        EXPECT_EQ(meshedFaceCount(result.shape), faceCount(result.shape));
        // The display would mesh nothing more.
        EXPECT_TRUE(StdPrs_ToolTriangulatedShape::IsTessellated(result.shape, new Prs3d_Drawer()));
    }
    EXPECT_FALSE(readPartFile(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep")).IsNull());
    EXPECT_TRUE(readPartFile(QStringLiteral(MIRELO_DATA_DIR "/parts/none.brep")).IsNull());
}

// A program that shows nothing gets the shape whole, and unmeshed.
TEST(SamplePartsRead, UnmeshedWhenNothingIsShown)
{
    const QString plate = QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep");
    const TopoDS_Shape shape = readPartFile(plate, PartMeshing::None);
    EXPECT_EQ(faceCount(shape), faceCount(readInProcess(plate)));
    EXPECT_EQ(meshedFaceCount(shape), 0);
}

TEST(SamplePartsRead, ShapeFailingTheCheckComesWithAWarning)
{
    // A box with its top face left out: its shell is not closed.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    int kept = 0;
    for (TopExp_Explorer it(box, TopAbs_FACE); it.More() && kept < 5; it.Next(), ++kept)
        builder.Add(shell, it.Current());
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("open-box.brep"));
    ASSERT_TRUE(BRepTools::Write(solid, QFile::encodeName(fileName).constData()));

    const PartReadResult result = readPartGuarded(fileName, nullptr);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(faceCount(result.shape), 5);
    EXPECT_TRUE(result.warning.contains(QStringLiteral("is not a valid shape"))) << result.warning.toStdString();
    EXPECT_TRUE(result.warning.contains(QStringLiteral("BRepCheck_"))) << result.warning.toStdString();
}
