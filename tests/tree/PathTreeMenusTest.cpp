// The path panel's context menus: the entries of each kind of item, what each entry does, and
// the menu running at the cursor.
#include "PathTreeFixture.h"
#include "TestShapes.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <gp_Pnt.hxx>

#include <QCursor>
#include <QTest>

using namespace testshapes;
using namespace treetest;

namespace {

// A planar face on the polygon through the corners, its wire starting with corner 1 -> 2.
TopoDS_Face planarFace(const gp_Pnt& p1, const gp_Pnt& p2, const gp_Pnt& p3, const gp_Pnt& p4)
{
    BRepBuilderAPI_MakePolygon polygon(p1, p2, p3, p4, true);
    return BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face();
}

// Chooses the entry of the item's menu with this text, as a click on it does.
class PathTreeMenus : public PathTree
{
protected:
    void choose(const QString& itemText, const QString& entry)
    {
        QTreeWidgetItem* chosen = item(itemText);
        ASSERT_NE(chosen, nullptr) << itemText.toStdString();
        tree.setCurrentItem(chosen);
        QMenu* menu = tree.fillContextMenu(chosen);
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        }
        FAIL() << "no entry " << entry.toStdString() << " for " << itemText.toStdString();
    }
};

TEST_F(PathTreeMenus, EachKindOfItemHasItsEntries)
{
    pickFace(boxFace(), true);
    new QTreeWidgetItem(&tree, QStringList{"Other"});
    const QStringList endPose{"Edit...", "Reach pose"};
    struct Case
    {
        QString item;
        QStringList entries; // empty: no menu
    };
    const Case cases[] = {
        {"1-Start", endPose},
        {"2-Face", {"Properties", "Delete"}},
        {"Edge3", {"Properties", "Delete", "Hilight"}},
        {"3-End", endPose},
        {"Other", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        QMenu* menu = tree.fillContextMenu(item(c.item));
        if (c.entries.isEmpty()) {
            EXPECT_EQ(menu, nullptr);
            EXPECT_TRUE(tree.findChild<QMenu*>()->actions().isEmpty());
        } else {
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->parent(), &tree);
            EXPECT_EQ(entriesOf(*menu), c.entries);
        }
    }
}

// Start's entries work on the path's first pose, End's on its last.
TEST_F(PathTreeMenus, StartAndEndEntriesWorkOnTheirPose)
{
    doc.machine.resetPlacements();
    doc.path.firstPoint = gp_Pnt(10., 20., 5.);
    doc.path.firstNormal = gp_Dir(0., 1., 1.);
    doc.path.lastPoint = gp_Pnt(-30., 5., 15.);
    doc.path.lastNormal = gp_Dir(1., 0., 1.);
    struct Case
    {
        QString item;
        gp_Pnt point;
        gp_Dir normal;
    };
    const Case cases[] = {
        {"1-Start", doc.path.firstPoint, doc.path.firstNormal},
        {"3-End", doc.path.lastPoint, doc.path.lastNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        double editedX = 0.;
        prompts.pointEdits.push_back([&](PoseValues& pose) {
            editedX = pose.px;
            return false;
        });
        choose(c.item, "Edit...");
        EXPECT_EQ(takeMessages(), QStringList{"Point: "});
        EXPECT_EQ(editedX, c.point.X());

        doc.reachPoint(c.point, c.normal);
        const gp_XYZ reached = doc.part.currentPlacement.TranslationPart();
        doc.poseMachine(0., 0., 0., 0., 0.);
        choose(c.item, "Reach pose");
        EXPECT_TRUE(doc.part.currentPlacement.TranslationPart().IsEqual(reached, 1e-9));
        EXPECT_GT(reached.Modulus(), 1.);
    }
}

// The boxes print what the geometry gives: a 100 x 50 mm rectangle and a straight edge of
// 12.5 mm, with their centres, and their inertia about the centre (density one).
TEST_F(PathTreeMenus, PropertiesShowTheExactTexts)
{
    pickFace(planarFace(gp_Pnt(0., 0., 0.), gp_Pnt(100., 0., 0.), gp_Pnt(100., 50., 0.),
                        gp_Pnt(0., 50., 0.)),
             true);
    choose("2-Face", "Properties");
    const QString faceText = QStringLiteral(
        "Properties: Area: 5000 [mm\u00B2]\nCenter of mass: X=50\tY=25\tZ=0\n"
        "Matrix of inertia:\n1.04167e+06\t0\t0\n0\t4.16667e+06\t0\n0\t0\t5.20833e+06");
    const QStringList faceBox = takeMessages();
    EXPECT_EQ(faceBox, QStringList{faceText});
    ASSERT_EQ(faceBox.size(), 1);
    // The unit is one superscript two, not the two bytes of its UTF-8 read as Latin-1.
    EXPECT_EQ(faceBox[0].count(QChar(0x00B2)), 1);
    EXPECT_FALSE(faceBox[0].contains(QChar(0x00C2)));

    doc.clearPathSelection();
    pickFace(planarFace(gp_Pnt(10., 20., 30.), gp_Pnt(22.5, 20., 30.), gp_Pnt(22.5, 28., 30.),
                        gp_Pnt(10., 28., 30.)),
             true);
    choose("Edge1", "Properties");
    EXPECT_EQ(takeMessages(),
              QStringList{"Properties: Length: 12.5 [mm]\nCenter of mass: X=16.25\tY=20\tZ=30\n"
                          "Matrix of inertia:\n0\t0\t0\n0\t162.76\t0\n0\t0\t162.76"});

    // With no face, or no edge item current, there is nothing to show.
    tree.setCurrentItem(item("1-Start"));
    tree.slotEdgeProperties();
    doc.clearPathSelection();
    tree.slotFaceProperties();
    EXPECT_TRUE(takeMessages().isEmpty());
}

TEST_F(PathTreeMenus, DeleteRemovesTheFaceOrTheChosenEdge)
{
    pickFace(boxFace(), true);
    choose("2-Face", "Delete");
    EXPECT_EQ(shown(), emptyPath);
    EXPECT_TRUE(doc.selection.face().IsNull());
    EXPECT_TRUE(doc.selection.edges().empty());

    // The cylinder side's wire visits its seam second and fourth: Delete on "Edge4" removes
    // that visit, not the first one.
    const TopoDS_Face cylinder = cylinderLateralFace();
    const std::vector<TopoDS_Edge> wire = outerEdges(cylinder);
    ASSERT_TRUE(wire[1].IsSame(wire[3]));
    pickFace(cylinder, true);
    choose("Edge4", "Delete");
    EXPECT_EQ(shown(),
              (QStringList{"1-Start", "2-Face", "  Edge1", "  Edge2", "  Edge3", "3-End"}));
    ASSERT_EQ(doc.selection.edges().size(), 3u);
    EXPECT_TRUE(doc.selection.edges()[1].edge.IsEqual(wire[1]));
    EXPECT_TRUE(doc.selection.edges()[2].edge.IsEqual(wire[2]));
}

// Without a 3D view there is nothing to light: Hilight does nothing and starts no timer.
TEST_F(PathTreeMenus, HilightWithoutAViewDoesNothing)
{
    pickFace(boxFace(), true);
    choose("Edge1", "Hilight");
    const auto* timer = tree.findChild<QTimer*>(QStringLiteral("hilight"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(takeMessages().isEmpty());
}

// A right-click runs the item's menu at the cursor; the chosen entry acts on that item.
TEST_F(PathTreeMenus, RightClickRunsTheMenuAtTheCursor)
{
    pickFace(planarFace(gp_Pnt(0., 0., 0.), gp_Pnt(12.5, 0., 0.), gp_Pnt(12.5, 8., 0.),
                        gp_Pnt(0., 8., 0.)),
             true);
    tree.resize(125, 300);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    tree.setCurrentItem(item("Edge3"));
    QCursor::setPos(tree.mapToGlobal(QPoint(40, 60)));

    QPoint openedAt;
    QStringList entries;
    MenuAnswerer user([&](QMenu& menu) {
        openedAt = menu.pos();
        entries = entriesOf(menu);
        menu.setActiveAction(menu.actions().first());
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    emit tree.customContextMenuRequested(tree.visualItemRect(item("Edge1")).center());
    ASSERT_TRUE(user.answered());
    EXPECT_EQ(openedAt, QCursor::pos());
    EXPECT_EQ(entries, (QStringList{"Properties", "Delete", "Hilight"}));
    const QStringList boxes = takeMessages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Properties: Length: 12.5 [mm]\nCenter of mass: X=6.25\tY=0"))
        << boxes[0].toStdString();
}

} // namespace
