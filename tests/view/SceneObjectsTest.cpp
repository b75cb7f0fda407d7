// What the scene holds beside the solids: nothing erased that hidden-line display could show
// again, the path's selection drawn over the part, axis markers sized to their solids, and
// faces that read apart.
#include "KorlanTool.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "MireloView.h"
#include "SceneProbe.h"

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_CView.hxx>
#include <Graphic3d_MapOfStructure.hxx>
#include <Image_AlienPixMap.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString capFile = QStringLiteral(MIRELO_DATA_DIR "/parts/cylinder-cap.brep");

// Structures the view keeps though nothing shows them: erased objects, which hidden-line
// display would draw again.
int hiddenStructures(MireloView& view)
{
    Graphic3d_MapOfStructure structures;
    view.getView()->View()->DisplayedStructures(structures);
    int hidden = 0;
    for (Graphic3d_MapOfStructure::Iterator it(structures); it.More(); it.Next())
        hidden += it.Key()->IsVisible() ? 0 : 1;
    return hidden;
}

struct Scene : ::testing::Test
{
    Scene() { EXPECT_TRUE(sceneprobe::startWindow(window)); }
    MireloDoc& doc() { return *window.document(); }
    MireloView& view() { return *window.view3d(); }

    MireloApp window;
};

} // namespace

// New twice replaces the tool, a path kind poses the machine, and a hidden path drawing
// is gone: hidden-line display then finds nothing erased to draw again.
TEST_F(Scene, HiddenLinesShowOnlyWhatIsShown)
{
    ASSERT_TRUE(doc().newDocumentFromFile(capFile));
    ASSERT_TRUE(doc().newDocumentFromFile(capFile));
    doc().slotPathOuterWire();
    doc().setOrUnsetPathFace(TopoDS::Face(TopExp_Explorer(doc().part.shape, TopAbs_FACE).Current()),
                             true);
    doc().path.discretisation = 5;
    doc().slotShowCartesianDrawing();
    doc().slotHideCartesianDrawing();
    view().slotCasHlrOn();
    EXPECT_EQ(hiddenStructures(view()), 0);
    AIS_ListOfInteractive erased;
    doc().context->ObjectsByDisplayStatus(PrsMgr_DisplayStatus_Erased, erased);
    EXPECT_TRUE(erased.IsEmpty());
}

// The path's face and edges are drawn over the part while the selection holds them, ride
// with the part when the machine is posed, and never take a pick.
TEST_F(Scene, ThePathSelectionIsShownOnThePart)
{
    ASSERT_TRUE(doc().newDocumentFromFile(capFile));
    doc().slotPathCustomPath();
    EXPECT_TRUE(doc().pathHighlight.IsNull());
    const TopoDS_Face face = TopoDS::Face(TopExp_Explorer(doc().part.shape, TopAbs_FACE).Current());
    doc().setOrUnsetPathFace(face, false);
    const Handle(PathHighlight) faceOnly = doc().pathHighlight;
    ASSERT_FALSE(faceOnly.IsNull());
    EXPECT_TRUE(doc().context->IsDisplayed(faceOnly));

    doc().addOrRemovePathEdge(doc().selection.faceEdges().front());
    ASSERT_FALSE(doc().pathHighlight.IsNull());
    EXPECT_NE(doc().pathHighlight, faceOnly) << "an edge more is drawn again";
    EXPECT_FALSE(doc().context->IsDisplayed(faceOnly));
    EXPECT_TRUE(doc().context->IsDisplayed(doc().pathHighlight));

    doc().poseMachine(10, 20, 250, 30, 45);
    const gp_Pnt probe(1, 2, 3);
    EXPECT_LT(probe.Transformed(doc().pathHighlight->Transformation())
                  .Distance(probe.Transformed(doc().part.currentPlacement)),
              1e-9);
    TColStd_ListOfInteger modes;
    doc().context->ActivatedModes(doc().pathHighlight, modes);
    for (int mode : modes)
        EXPECT_TRUE(doc().pathHighlight->Selection(mode)->IsEmpty()) << mode;

    const Handle(PathHighlight) shown = doc().pathHighlight;
    doc().clearPathSelection();
    EXPECT_TRUE(doc().pathHighlight.IsNull());
    EXPECT_FALSE(doc().context->IsDisplayed(shown));
}

// Each axis marker is a fifth of its solid's largest extent, so that the part's marker is
// small and its labels stand apart from those of the tables beneath it.
TEST_F(Scene, AxisMarkersAreSizedToTheirSolids)
{
    ASSERT_TRUE(doc().newDocumentFromFile(capFile));
    for (const KorlanObject* solid : {&doc().part, &doc().machine.tableC, &doc().machine.frame}) {
        Bnd_Box box;
        BRepBndLib::Add(solid->shape, box);
        double xMin, yMin, zMin, xMax, yMax, zMax;
        box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
        const double extent = std::max({xMax - xMin, yMax - yMin, zMax - zMin});
        // The box of a displayed solid takes in its triangulation: a little larger.
        EXPECT_NEAR(solid->trihedron->Size(), extent / 5.0, extent * 0.01);
    }
    EXPECT_LT(doc().part.trihedron->Size(), doc().machine.tableC.trihedron->Size());
}

// Lit from one side, two faces turned alike from the line of sight still read apart: in the
// default view the box's +X and -Y sides differ in brightness.
TEST_F(Scene, FacesTurnedAlikeReadApart)
{
    QTemporaryDir dir;
    const QString boxFile = dir.filePath(QStringLiteral("box.brep"));
    ASSERT_TRUE(sceneprobe::writePart(BRepPrimAPI_MakeBox(gp_Pnt(-40, -40, 0), 80, 80, 40).Solid(),
                                      boxFile));
    ASSERT_TRUE(doc().newDocumentFromFile(boxFile));
    view().slotCasReset();
    view().getView()->FitAll(doc().part.aisShape->BoundingBox(), 0.3);
    const auto brightness = [&](const gp_Pnt& p) {
        const QPoint at = sceneprobe::pixelOf(view(), p.Transformed(doc().part.currentPlacement))
            * view().devicePixelRatioF();
        int width = 0, height = 0;
        view().getView()->Window()->Size(width, height);
        Image_AlienPixMap image;
        EXPECT_TRUE(view().getView()->ToPixMap(image, width, height));
        const Quantity_ColorRGBA colour = image.PixelColor(at.x(), at.y());
        return colour.GetRGB().Red() + colour.GetRGB().Green() + colour.GetRGB().Blue();
    };
    const double xSide = brightness(gp_Pnt(40, 0, 20));
    const double ySide = brightness(gp_Pnt(0, -40, 20));
    EXPECT_GT(std::abs(xSide - ySide), 0.05) << xSide << " " << ySide;
}

// The tool made at start-up carries the mesh the display makes of the same solid, and the
// display draws it as it is, making no other.
TEST_F(Scene, TheToolMadeAtStartUpCarriesTheDisplaysOwnMesh)
{
    const TopoDS_Shape startUpTool = doc().machine.tool->shape;
    std::vector<Handle(Poly_Triangulation)> carried;
    for (TopExp_Explorer face(startUpTool, TopAbs_FACE); face.More(); face.Next()) {
        TopLoc_Location location;
        carried.push_back(BRep_Tool::Triangulation(TopoDS::Face(face.Current()), location));
        ASSERT_FALSE(carried.back().IsNull());
    }
    doc().context->Redisplay(doc().machine.tool->aisShape, false);

    const TopoDS_Shape displayMeshed =
        KorlanTool::solid(KorlanTool::defaultDiameter, KorlanTool::defaultLength);
    const Handle(AIS_Shape) shown = new AIS_Shape(displayMeshed);
    doc().context->Display(shown, AIS_Shaded, -1, false);
    std::size_t i = 0;
    for (TopExp_Explorer a(startUpTool, TopAbs_FACE), b(displayMeshed, TopAbs_FACE);
         a.More() && b.More(); a.Next(), b.Next(), ++i) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation) made =
            BRep_Tool::Triangulation(TopoDS::Face(b.Current()), location);
        ASSERT_FALSE(made.IsNull()) << i;
        EXPECT_EQ(BRep_Tool::Triangulation(TopoDS::Face(a.Current()), location), carried[i]) << i;
        EXPECT_EQ(carried[i]->NbNodes(), made->NbNodes()) << i;
        EXPECT_EQ(carried[i]->NbTriangles(), made->NbTriangles()) << i;
    }
    EXPECT_EQ(i, carried.size());
    doc().context->Remove(shown, false);
}
