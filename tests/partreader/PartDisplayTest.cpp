// After New, the part is drawn with the mesh the part reader made: the window meshes nothing
// more, even for parts some of whose faces the mesher cannot bring within the display's
// deflection (the spline band of a turned part, the wavy patches of a freeform skin). The
// display used to mesh those parts again on the window's thread, into the same mesh.
#include "MadeParts.h"
#include "MireloDoc.h"

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <V3d_Viewer.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Faces whose mesh was made in this process: the mesher marks each mesh it makes with the
// parameters it was given, and the reader's meshes come through its binary stream without.
int facesMeshedHere(const TopoDS_Shape& shape)
{
    int count = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh =
            BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location);
        count += !mesh.IsNull() && !mesh->Parameters().IsNull() ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(PartDisplay, NewDrawsTheReadersMeshAndMeshesNothingMore)
{
    MireloDoc doc;
    doc.machineDirectory = QStringLiteral(MIRELO_DATA_DIR "/machine/");
    doc.attachViewer(new V3d_Viewer(new OpenGl_GraphicDriver(new Aspect_DisplayConnection())));
    QTemporaryDir dir;
    const std::pair<const char*, TopoDS_Shape> parts[] = {{"turned.brep", turnedPart()},
                                                          {"skin.brep", freeformSkin(2)}};
    for (const auto& [name, shape] : parts) {
        SCOPED_TRACE(name);
        const QString fileName = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(BRepTools::Write(shape, QFile::encodeName(fileName).constData()));
        ASSERT_TRUE(doc.newDocumentFromFile(fileName));
        ASSERT_TRUE(doc.context->IsDisplayed(doc.part.aisShape));
        EXPECT_TRUE(StdPrs_ToolTriangulatedShape::IsTriangulated(doc.part.shape));
        // What made the display mesh again: a face whose mesh is coarser than it asks for.
        EXPECT_FALSE(
            StdPrs_ToolTriangulatedShape::IsTessellated(doc.part.shape, new Prs3d_Drawer()));
        EXPECT_EQ(facesMeshedHere(doc.part.shape), 0);
        // Drawn again in lines and shaded, it is still the reader's mesh.
        doc.context->SetDisplayMode(doc.part.aisShape, AIS_WireFrame, false);
        doc.context->SetDisplayMode(doc.part.aisShape, AIS_Shaded, false);
        EXPECT_EQ(facesMeshedHere(doc.part.shape), 0);
    }
}
