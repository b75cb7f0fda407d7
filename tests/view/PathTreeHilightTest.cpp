// Hilight in the path panel's edge menu: the edge lit in the 3D view for half a second, where
// the part is, and gone from the scene afterwards.
#include "MireloApp.h"
#include "MireloDoc.h"
#include "PathTreeView.h"
#include "SceneProbe.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The display object in the context, shown or erased, that draws exactly this edge; null
// when there is none.
Handle(AIS_Shape) objectOf(const Handle(AIS_InteractiveContext) & context, const TopoDS_Shape& edge)
{
    AIS_ListOfInteractive objects;
    context->ObjectsInside(objects);
    for (const Handle(AIS_InteractiveObject) & object : objects) {
        const Handle(AIS_Shape) shape = Handle(AIS_Shape)::DownCast(object);
        if (!shape.IsNull() && shape->Shape().IsSame(edge))
            return shape;
    }
    return {};
}

// The window with the plate on the table and the whole outer wire of its first face on the
// path; lights edge items through the panel as the edge menu's Hilight does.
class PathTreeHilight : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sceneprobe::startWindow(window));
        ASSERT_TRUE(doc.newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep")));
        doc.setOrUnsetPathFace(TopoDS::Face(TopExp_Explorer(doc.part.shape, TopAbs_FACE).Current()),
                               true);
        ASSERT_GE(doc.selection.edges().size(), 2u);
        ASSERT_NE(timer, nullptr);
    }

    TopoDS_Edge hilight(const QString& itemText)
    {
        QTreeWidgetItem* item =
            tree.findItems(itemText, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        EXPECT_NE(item, nullptr) << itemText.toStdString();
        tree.setCurrentItem(item);
        tree.slotHilight();
        return static_cast<mirelo::QTreeViewItem*>(item)->edge;
    }

    MireloApp window;
    MireloDoc& doc = *window.document();
    mirelo::QTreeView& tree = *window.pathTree();
    const QTimer* timer = tree.findChild<QTimer*>(QStringLiteral("hilight"));
};

TEST_F(PathTreeHilight, LightsTheEdgeWhereThePartIsForHalfASecond)
{
    doc.poseMachine(40., -20., 10., 30., 60.);
    QElapsedTimer clock;
    clock.start();
    const TopoDS_Edge edge = hilight("Edge1");
    const Handle(AIS_Shape) lit = objectOf(doc.context, edge);
    ASSERT_FALSE(lit.IsNull());
    EXPECT_TRUE(doc.context->IsDisplayed(lit));
    EXPECT_TRUE(doc.context->IsHilighted(lit));
    EXPECT_TRUE(lit->LocalTransformation().TranslationPart().IsEqual(
        doc.part.currentPlacement.TranslationPart(), 1e-9));
    EXPECT_EQ(timer->interval(), 500);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 2000));
    EXPECT_GE(clock.elapsed(), 450);
    // Gone, not left drawn over the part nor kept erased for a later New to leave behind.
    EXPECT_TRUE(objectOf(doc.context, edge).IsNull());
    EXPECT_TRUE(doc.context->IsDisplayed(doc.part.aisShape));
}

// A second Hilight within the half second ends the first: only the new edge is lit, and
// when its time is up no edge stays lit or drawn.
TEST_F(PathTreeHilight, ASecondHilightEndsTheFirst)
{
    const TopoDS_Edge first = hilight("Edge1");
    ASSERT_TRUE(timer->isActive());
    const TopoDS_Edge second = hilight("Edge2");
    ASSERT_TRUE(timer->isActive());
    EXPECT_TRUE(objectOf(doc.context, first).IsNull());
    const Handle(AIS_Shape) lit = objectOf(doc.context, second);
    ASSERT_FALSE(lit.IsNull());
    EXPECT_TRUE(doc.context->IsHilighted(lit));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 2000));
    EXPECT_TRUE(objectOf(doc.context, first).IsNull());
    EXPECT_TRUE(objectOf(doc.context, second).IsNull());
}

// A New while an edge is lit: the new scene keeps no trace of it once the half second is up.
TEST_F(PathTreeHilight, ANewDocumentKeepsNoLitEdge)
{
    const TopoDS_Edge edge = hilight("Edge1");
    ASSERT_TRUE(doc.newDocumentFromFile(QStringLiteral(MIRELO_DATA_DIR "/parts/plate.brep")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 2000));
    EXPECT_TRUE(objectOf(doc.context, edge).IsNull());
}

} // namespace
