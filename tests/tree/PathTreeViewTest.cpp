#include "MessageBoxCatcher.h"
#include "MireloDoc.h"
#include "PathTreeView.h"
#include "TestShapes.h"

#include <gtest/gtest.h>

#include <TopTools_SequenceOfShape.hxx>
#include <TopoDS.hxx>

#include <QCoreApplication>
#include <QHeaderView>
#include <QTest>

#include <vector>

using namespace testshapes;

// Prints a list of item texts in full when a comparison fails.
static void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace {

const QStringList emptyPath{"1-Start", "3-End"};
const QString wrongSelection = QStringLiteral(
    "Warning: Wrong selection !\nOnly edges belonging to the selected face\n"
    "could be added to the path.");
const QString suppressionRefused = QStringLiteral("Warning: Suppression not allowed !");

// The tree on its document, driven by the document's signals as the 3D view's picks drive it.
class PathTree : public ::testing::Test
{
protected:
    void pickFace(TopoDS_Face face, bool wholeWire) { emit doc.clickFace(face, wholeWire); }
    void pickEdge(TopoDS_Edge edge) { emit doc.clickEdge(edge); }

    // The item texts as the screen shows them, top to bottom; children of an open item are
    // indented. Runs the event loop first, because the widget sorts new items lazily.
    QStringList shown()
    {
        QCoreApplication::processEvents();
        QStringList texts;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* step = tree.topLevelItem(i);
            texts << step->text(0);
            for (int j = 0; step->isExpanded() && j < step->childCount(); ++j)
                texts << QStringLiteral("  ") + step->child(j)->text(0);
        }
        return texts;
    }

    TopoDS_Face pathFace()
    {
        TopoDS_Face face;
        emit doc.getFace(face);
        return face;
    }

    std::vector<TopoDS_Edge> pathEdges()
    {
        TopTools_SequenceOfShape sequence;
        emit doc.getEdges(sequence);
        std::vector<TopoDS_Edge> edges;
        for (const TopoDS_Shape& shape : sequence)
            edges.push_back(TopoDS::Edge(shape));
        return edges;
    }

    QTreeWidgetItem* item(const QString& text)
    {
        const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    MireloDoc doc;
    mirelo::QTreeView tree{nullptr, &doc};
};

// Same edges in the same order, each compared as the tree compares them (orientation ignored).
void expectSameEdges(const std::vector<TopoDS_Edge>& actual, const std::vector<TopoDS_Edge>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(actual[i].IsSame(expected[i])) << "edge " << i + 1;
}

TEST_F(PathTree, StartsWithStartAndEndOnly)
{
    EXPECT_EQ(shown(), emptyPath);
    EXPECT_EQ(tree.headerItem()->text(0), "Path Description");
    EXPECT_EQ(tree.columnWidth(0), 100);
    EXPECT_EQ(tree.minimumWidth(), 75);
    EXPECT_EQ(tree.maximumWidth(), 125);
    EXPECT_TRUE(tree.rootIsDecorated());
    EXPECT_TRUE(pathFace().IsNull());
    EXPECT_TRUE(pathEdges().empty());
}

TEST_F(PathTree, OuterWireKindAddsAnItemPerVisitedEdge)
{
    const QStringList fourEdges{"1-Start", "2-Face", "  Edge1", "  Edge2", "  Edge3", "  Edge4",
                                "3-End"};
    struct Case
    {
        const char* name;
        TopoDS_Face face;
        QStringList shown;
    };
    const Case cases[] = {
        {"rectangle", boxFace(), fourEdges},
        {"cylinder side, seam visited twice", cylinderLateralFace(), fourEdges},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emit doc.clearTree();
        pickFace(c.face, true);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_TRUE(pathFace().IsEqual(c.face));
        expectSameEdges(pathEdges(), outerEdges(c.face));
    }
    // The cylinder's wire runs bottom circle, seam, top circle, seam: two items hold the seam.
    const std::vector<TopoDS_Edge> edges = pathEdges();
    EXPECT_TRUE(edges[1].IsSame(edges[3]));
    EXPECT_FALSE(edges[0].IsSame(edges[2]));
}

TEST_F(PathTree, CustomKindAddsPickedEdgesAndRemovesRepickedOnes)
{
    const TopoDS_Face face = boxFace();
    const std::vector<TopoDS_Edge> e = outerEdges(face);
    pickFace(face, false);
    EXPECT_EQ(shown(), (QStringList{"1-Start", "2-Face", "3-End"}));

    pickEdge(e[0]);
    pickEdge(e[1]);
    EXPECT_EQ(shown(), (QStringList{"1-Start", "2-Face", "  Edge1", "  Edge2", "3-End"}));

    // A reversed copy is the same edge to the tree: it removes the item.
    pickEdge(TopoDS::Edge(e[0].Reversed()));
    EXPECT_EQ(shown(), (QStringList{"1-Start", "2-Face", "  Edge2", "3-End"}));

    // Numbers follow the count, so the new item is a second "Edge2".
    pickEdge(e[2]);
    EXPECT_EQ(shown(), (QStringList{"1-Start", "2-Face", "  Edge2", "  Edge2", "3-End"}));
    expectSameEdges(pathEdges(), {e[1], e[2]});
}

TEST_F(PathTree, RefusesEdgesOffTheOuterWire)
{
    TopoDS_Edge holeEdge;
    const TopoDS_Face holed = squareWithHole(holeEdge);
    const TopoDS_Face rectangle = boxFace();
    struct Case
    {
        const char* name;
        TopoDS_Face face;   // set before the edge pick; null for none
        bool unsetAgain;    // pick the face a second time before the edge pick
        TopoDS_Edge edge;
        QStringList shown;
    };
    const Case cases[] = {
        {"edge of the hole", holed, false, holeEdge, {"1-Start", "2-Face", "3-End"}},
        {"no face set", TopoDS_Face(), false, outerEdges(rectangle)[0], emptyPath},
        {"former edge of an unset face", rectangle, true, outerEdges(rectangle)[0], emptyPath},
        {"edge of another shape", rectangle, false, outerEdges(cylinderLateralFace())[0],
         {"1-Start", "2-Face", "3-End"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emit doc.clearTree();
        if (!c.face.IsNull())
            pickFace(c.face, false);
        if (c.unsetAgain)
            pickFace(c.face, false);
        MessageBoxCatcher catcher;
        pickEdge(c.edge);
        EXPECT_EQ(catcher.summary(), QStringList{wrongSelection});
        EXPECT_EQ(shown(), c.shown);
        EXPECT_TRUE(pathEdges().empty());
    }
    // The hole's square boundary is still accepted.
    emit doc.clearTree();
    pickFace(holed, true);
    EXPECT_EQ(pathEdges().size(), 4u);
}

TEST_F(PathTree, PickingTheSetFaceAgainUnsetsIt)
{
    for (bool wholeWire : {true, false}) {
        SCOPED_TRACE(wholeWire ? "outer wire kind" : "custom kind");
        emit doc.clearTree();
        const TopoDS_Face face = boxFace();
        pickFace(face, wholeWire);
        pickEdge(outerEdges(face)[0]);
        pickFace(face, wholeWire);
        EXPECT_EQ(shown(), emptyPath);
        EXPECT_TRUE(pathFace().IsNull());
        EXPECT_TRUE(pathEdges().empty());
    }
}

TEST_F(PathTree, AnotherFaceReplacesTheSetOne)
{
    const TopoDS_Face first = boxFace();
    const TopoDS_Face second = polygonFace(3);
    pickFace(first, true);
    pickFace(second, true);
    EXPECT_EQ(shown(), (QStringList{"1-Start", "2-Face", "  Edge1", "  Edge2", "  Edge3", "3-End"}));
    EXPECT_TRUE(pathFace().IsEqual(second));
    expectSameEdges(pathEdges(), outerEdges(second));

    MessageBoxCatcher catcher;
    pickEdge(outerEdges(first)[0]);
    EXPECT_EQ(catcher.summary(), QStringList{wrongSelection});
}

TEST_F(PathTree, ShowsEdgesByTextButKeepsTheirAdditionOrder)
{
    const TopoDS_Face face = polygonFace(11);
    const std::vector<TopoDS_Edge> e = outerEdges(face);
    pickFace(face, false);
    std::vector<TopoDS_Edge> added(e.rbegin(), e.rend());
    for (const TopoDS_Edge& edge : added)
        pickEdge(edge);
    EXPECT_EQ(shown(), (QStringList{"1-Start", "2-Face", "  Edge1", "  Edge10", "  Edge11",
                                    "  Edge2", "  Edge3", "  Edge4", "  Edge5", "  Edge6",
                                    "  Edge7", "  Edge8", "  Edge9", "3-End"}));
    expectSameEdges(pathEdges(), added);
}

TEST_F(PathTree, OnlyDeleteActsOnTheCurrentItem)
{
    const QStringList full{"1-Start", "2-Face", "  Edge1", "  Edge2", "  Edge3", "  Edge4", "3-End"};
    struct Case
    {
        const char* name;
        QString current;    // text of the current item; empty for none
        Qt::Key key;
        QStringList shown;
        QStringList warnings;
        QString currentAfter;  // checked when the current item survives
    };
    const Case cases[] = {
        {"Delete on Start", "1-Start", Qt::Key_Delete, full, {suppressionRefused}, "1-Start"},
        {"Delete on End", "3-End", Qt::Key_Delete, full, {suppressionRefused}, "3-End"},
        {"Delete without current item", "", Qt::Key_Delete, full, {}, ""},
        {"Delete on an edge",
         "Edge2",
         Qt::Key_Delete,
         {"1-Start", "2-Face", "  Edge1", "  Edge3", "  Edge4", "3-End"},
         {},
         ""},
        {"Delete on the face", "2-Face", Qt::Key_Delete, emptyPath, {}, ""},
        {"Down", "Edge1", Qt::Key_Down, full, {}, "Edge1"},
        {"Up", "Edge1", Qt::Key_Up, full, {}, "Edge1"},
        {"Left closes nothing", "2-Face", Qt::Key_Left, full, {}, "2-Face"},
        {"Right", "1-Start", Qt::Key_Right, full, {}, "1-Start"},
        {"Backspace", "Edge3", Qt::Key_Backspace, full, {}, "Edge3"},
        {"a letter searches nothing", "1-Start", Qt::Key_E, full, {}, "1-Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emit doc.clearTree();
        pickFace(boxFace(), true);
        tree.setCurrentItem(c.current.isEmpty() ? nullptr : item(c.current));
        MessageBoxCatcher catcher;
        QTest::keyClick(&tree, c.key);
        EXPECT_EQ(catcher.summary(), c.warnings);
        EXPECT_EQ(shown(), c.shown);
        if (!c.currentAfter.isEmpty()) {
            ASSERT_NE(tree.currentItem(), nullptr);
            EXPECT_EQ(tree.currentItem()->text(0), c.currentAfter);
        }
    }
}

TEST_F(PathTree, RightClickMakesTheItemCurrent)
{
    pickFace(boxFace(), true);
    tree.resize(125, 300);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    tree.setCurrentItem(item("1-Start"));

    emit tree.customContextMenuRequested(tree.visualItemRect(item("Edge3")).center());
    EXPECT_EQ(tree.currentItem(), item("Edge3"));

    // Below the last item there is no item: the current one stays.
    emit tree.customContextMenuRequested(QPoint(10, tree.viewport()->height() - 2));
    EXPECT_EQ(tree.currentItem(), item("Edge3"));
}

}
