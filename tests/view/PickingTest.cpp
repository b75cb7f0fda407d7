// Clicks in the 3D view reach the document's pick handling and, for faces, the path panel.
#include "MessageBoxCatcher.h"
#include "MireloApp.h"
#include "MireloDoc.h"
#include "MireloView.h"
#include "PathTreeView.h"
#include "SceneProbe.h"

#include <AIS_Trihedron.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <TopAbs.hxx>
#include <V3d_View.hxx>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The running window with a 160 x 100 x 20 box on the C table, seen from the front.
struct PickFixture : ::testing::Test
{
    PickFixture()
    {
        window.resize(1200, 900);
        EXPECT_TRUE(sceneprobe::startWindow(window));
        partFile = dir.filePath(QStringLiteral("box.brep"));
        EXPECT_TRUE(sceneprobe::writePart(
            BRepPrimAPI_MakeBox(gp_Pnt(-80, -50, 0), 160, 100, 20).Solid(), partFile));
        QObject::connect(&doc(), &MireloDoc::pathSelectionChanged, [this] {
            const TopoDS_Face& face = doc().selection.face();
            if (!face.IsNull() && (faces.empty() || !faces.back().IsEqual(face)))
                faces.push_back(face);
        });
        QObject::connect(&doc(), &MireloDoc::hasSelected,
                         [this](bool picked) { selected.push_back(picked); });
    }

    MireloDoc& doc() { return *window.document(); }
    MireloView& view() { return *window.view3d(); }

    // Moves the table aside, so that the head and the tool hide nothing of the part from above.
    void clearOfTheHead() { doc().poseMachine(250, 0, 400, 0, 0); }

    // Part points where the posed part shows them.
    std::vector<gp_Pnt> placed(std::vector<gp_Pnt> points)
    {
        for (gp_Pnt& point : points)
            point.Transform(doc().part.currentPlacement);
        return points;
    }

    bool isPart(const Handle(AIS_InteractiveObject) & object)
    {
        return object == doc().part.aisShape;
    }

    // Points of the part's top face, spread over it.
    static std::vector<gp_Pnt> topFacePoints()
    {
        std::vector<gp_Pnt> points;
        for (double x = -70; x <= 70; x += 10)
            for (double y = -45; y <= 45; y += 15)
                points.emplace_back(x, y, 20);
        return points;
    }

    QTemporaryDir dir;
    QString partFile;
    MireloApp window;
    // Each face the path's selection took, in order.
    std::vector<TopoDS_Face> faces;
    std::vector<bool> selected;
};

QStringList topLevelTexts(QTreeWidget& tree)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

} // namespace

TEST_F(PickFixture, FacePickInOuterWireModeReachesTheTree)
{
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(doc().newDocumentFromFile(partFile));
    std::cout << "New with a part: " << clock.elapsed() << " ms" << std::endl;
    doc().slotPathOuterWire();
    clearOfTheHead();
    view().slotCasTop();
    view().slotCasZoomAll();

    const auto at =
        sceneprobe::findPixel(view(), doc().context, placed(topFacePoints()),
                              [&](const Handle(AIS_InteractiveObject) & o) { return isPart(o); });
    ASSERT_TRUE(at.has_value()) << "no visible point of the part's top face";
    sceneprobe::click(view(), *at);

    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].ShapeType(), TopAbs_FACE);
    ASSERT_FALSE(selected.empty());
    EXPECT_TRUE(selected.back());
    EXPECT_TRUE(view().hasSelected());
    mirelo::QTreeView& tree = *window.pathTree();
    EXPECT_EQ(topLevelTexts(tree), (QStringList{"0-Part", "1-Start", "2-Face", "3-End"}));
    // The outer-wire kind takes the face's four edges at once.
    EXPECT_EQ(doc().selection.edges().size(), 4u);
}

TEST_F(PickFixture, FacePickInCustomModeSwitchesToEdges)
{
    MessageBoxCatcher catcher; // a missed edge would warn
    ASSERT_TRUE(doc().newDocumentFromFile(partFile));
    doc().slotPathCustomPath();
    clearOfTheHead();
    view().slotCasTop();
    view().slotCasZoomAll();
    const auto at =
        sceneprobe::findPixel(view(), doc().context, placed(topFacePoints()),
                              [&](const Handle(AIS_InteractiveObject) & o) { return isPart(o); });
    ASSERT_TRUE(at.has_value());
    sceneprobe::click(view(), *at);
    ASSERT_EQ(faces.size(), 1u);
    // The custom kind takes the face alone.
    EXPECT_TRUE(doc().selection.edges().empty());

    // The face's edges are now what a click picks: one on the front edge joins the path.
    std::vector<gp_Pnt> frontEdge;
    for (double x = -70; x <= 70; x += 5)
        frontEdge.emplace_back(x, -50, 20);
    const auto edgeAt =
        sceneprobe::findPixel(view(), doc().context, placed(frontEdge),
                              [&](const Handle(AIS_InteractiveObject) & o) { return isPart(o); });
    ASSERT_TRUE(edgeAt.has_value());
    // A click a few pixels off the edge, outside the face, still takes it.
    sceneprobe::hover(view(), *edgeAt + QPoint(0, 3));
    sceneprobe::click(view(), *edgeAt + QPoint(0, 3));
    EXPECT_EQ(doc().selection.edges().size(), 1u);
    EXPECT_EQ(catcher.summary(), QStringList());
}

// An axis marker is picked at neutral only, and then it reaches nothing; while faces, edges
// or vertices are picked the workpiece's marker gives way to the face beneath it.
TEST_F(PickFixture, AxisMarkersGiveWayToTheWorkpiece)
{
    // A plate whose top face holds its marker's X and Y axes.
    const QString flatFile = dir.filePath(QStringLiteral("flat.brep"));
    ASSERT_TRUE(sceneprobe::writePart(
        BRepPrimAPI_MakeBox(gp_Pnt(-80, -50, -20), 160, 100, 20).Solid(), flatFile));
    {
        // Sunk into the table, the plate is offered its place on it: it stays where it is.
        MessageBoxCatcher catcher;
        catcher.answer = QMessageBox::Cancel;
        ASSERT_TRUE(doc().newDocumentFromFile(flatFile));
        ASSERT_EQ(catcher.boxes().size(), 1u);
        EXPECT_EQ(catcher.boxes()[0].caption, QStringLiteral("On the table"));
        EXPECT_TRUE(doc().partPlacement().isIdentity());
    }
    doc().slotPathOuterWire();
    clearOfTheHead();
    doc().slotNeutral();
    view().slotCasTop();
    view().slotCasZoomAll();
    std::vector<gp_Pnt> xAxis;
    for (double x = 2; x <= 30; x += 2)
        xAxis.emplace_back(x, 0, 0);
    const auto at = sceneprobe::findPixel(view(), doc().context, placed(xAxis),
                                          [](const Handle(AIS_InteractiveObject) & o) {
                                              return o->IsKind(STANDARD_TYPE(AIS_Trihedron));
                                          });
    ASSERT_TRUE(at.has_value()) << "no visible point of the part's axis marker";
    sceneprobe::click(view(), *at);
    EXPECT_TRUE(faces.empty());
    ASSERT_FALSE(selected.empty());
    EXPECT_FALSE(selected.back());
    EXPECT_EQ(topLevelTexts(*window.pathTree()), (QStringList{"0-Part", "1-Start", "3-End"}));

    for (void (MireloDoc::*mode)() :
         {&MireloDoc::slotVertexSelection, &MireloDoc::slotEdgeSelection,
          &MireloDoc::slotFaceSelection}) {
        (doc().*mode)();
        sceneprobe::hover(view(), *at + QPoint(1, 0));
        sceneprobe::hover(view(), *at);
        EXPECT_FALSE(doc().context->HasDetected()
                     && doc().context->DetectedInteractive()->IsKind(STANDARD_TYPE(AIS_Trihedron)));
    }
    sceneprobe::click(view(), *at);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(selected.back());
}

TEST_F(PickFixture, ClickOnEmptySpaceSelectsNothing)
{
    sceneprobe::click(view(), QPoint(3, 3));
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_FALSE(selected[0]);
}

TEST_F(PickFixture, UnreadablePartIsRefusedByName)
{
    const QString broken = dir.filePath(QStringLiteral("broken.brep"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no part\n");
    file.close();

    MessageBoxCatcher catcher;
    doc().newDocumentFromFile(broken);
    ASSERT_EQ(catcher.boxes().size(), 1u);
    EXPECT_EQ(catcher.boxes()[0].caption, QStringLiteral("Warning"));
    EXPECT_TRUE(catcher.boxes()[0].text.contains(broken));
    EXPECT_TRUE(doc().part.aisShape.IsNull());
    EXPECT_TRUE(doc().part.shape.IsNull());
}

TEST_F(PickFixture, AFrameShownWhilePickingEdgesReturnsToNeutralSelection)
{
    ASSERT_TRUE(doc().newDocumentFromFile(partFile));
    doc().slotPathCustomPath();
    doc().slotEdgeSelection();
    const auto activeModes = [&] {
        TColStd_ListOfInteger modes;
        doc().context->ActivatedModes(doc().part.aisShape, modes);
        std::vector<int> list(modes.begin(), modes.end());
        return list;
    };
    ASSERT_EQ(activeModes(), std::vector<int>{AIS_Shape::SelectionMode(TopAbs_EDGE)});

    doc().path.jointCoordinates = std::vector<JointRow>{{10, 0, 200, 0, 0}, {20, 0, 200, 10, 0}};
    doc().frameCount = 2;
    doc().computed = true;
    doc().slotAnimStepForward();
    EXPECT_EQ(activeModes(), std::vector<int>{0});
    EXPECT_DOUBLE_EQ(doc().machine.tableXY.currentPlacement.TranslationPart().X(), 20.0);
}

// While a path is chosen only the workpiece is pickable, and an edge is taken from a few pixels
// away on either side: a click just inside the face takes the edge beside it, not the C table
// hidden under the part, and a click well inside takes nothing and says nothing.
TEST_F(PickFixture, EdgesAreTakenFromAFewPixelsOnEitherSide)
{
    MessageBoxCatcher catcher;
    ASSERT_TRUE(doc().newDocumentFromFile(partFile));
    doc().slotPathCustomPath();
    clearOfTheHead();
    view().slotCasTop();
    // Framed on the part as a user zooms in on it to pick edges.
    Bnd_Box partBox;
    for (const gp_Pnt& corner : placed({gp_Pnt(-80, -50, 0), gp_Pnt(80, 50, 20)}))
        partBox.Add(corner);
    view().getView()->FitAll(partBox, 0.5, false);
    view().getView()->Redraw();
    const QPoint middle = sceneprobe::pixelOf(view(), placed({gp_Pnt(0, 0, 20)})[0]);
    sceneprobe::hover(view(), middle);
    sceneprobe::click(view(), middle);
    ASSERT_EQ(faces.size(), 1u);

    // The front edge runs across the screen; the face lies on one side of it.
    const QPoint onEdge = sceneprobe::pixelOf(view(), placed({gp_Pnt(0, -50, 20)})[0]);
    const QPoint inward = sceneprobe::pixelOf(view(), placed({gp_Pnt(0, -40, 20)})[0]) - onEdge;
    ASSERT_EQ(inward.x(), 0);
    ASSERT_GT(std::abs(inward.y()), 20) << "the face is large on the screen";
    const QPoint step(0, inward.y() > 0 ? 1 : -1);
    const auto edgeDetectedAt = [&](QPoint at) {
        sceneprobe::hover(view(), at);
        if (!doc().context->HasDetected() || !isPart(doc().context->DetectedInteractive()))
            return false;
        const Handle(StdSelect_BRepOwner) owner =
            Handle(StdSelect_BRepOwner)::DownCast(doc().context->DetectedOwner());
        return !owner.IsNull() && owner->Shape().ShapeType() == TopAbs_EDGE;
    };
    const auto reach = [&](QPoint direction) {
        int pixels = 0;
        while (pixels < 30 && edgeDetectedAt(onEdge + direction * (pixels + 1)))
            ++pixels;
        return pixels;
    };
    const int inside = reach(step);
    const int outside = reach(-step);
    std::cout << "an edge is taken up to " << inside << " px inside the face and " << outside
              << " px outside it" << std::endl;
    EXPECT_GE(inside, 5);
    EXPECT_GE(outside, 5);
    EXPECT_LT(inside, std::abs(inward.y()) / 2) << "the face's middle stays clear of its edges";

    sceneprobe::hover(view(), onEdge + step * 4);
    sceneprobe::click(view(), onEdge + step * 4);
    EXPECT_EQ(doc().selection.edges().size(), 1u);
    const QPoint wellInside = onEdge + step * (std::abs(inward.y()) / 2 + inside);
    sceneprobe::hover(view(), wellInside);
    EXPECT_FALSE(doc().context->HasDetected());
    sceneprobe::click(view(), wellInside);
    EXPECT_EQ(doc().selection.edges().size(), 1u);
    EXPECT_EQ(catcher.summary(), QStringList());
}
