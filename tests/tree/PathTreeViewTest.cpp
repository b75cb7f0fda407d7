/*
 * Checks that the path panel and its document stay in step both ways: a selection made on the
 * document must appear as items, and the panel's slots and keys must change the document's
 * selection. A test drives one side and reads the other, through shown() for the item texts and
 * through pathEdges() or doc.selection for the geometry. The fixture gives each test a fresh
 * document and panel, so only the tests that loop over a table clear the selection between cases.
 * Messages pile up in the scripted prompts until takeMessages() empties them, so it is called once
 * before the action whose warnings are compared.
 */
#include "PathTreeFixture.h"
#include "TestShapes.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace testshapes;
using namespace treetest;

namespace {

// The whole message in the "caption: text" form that takeMessages() returns; a changed caption,
// word or line break fails the comparison.
const QString wrongSelection =
    QStringLiteral("Warning: Wrong selection !\nOnly edges belonging to the selected face\n"
                   "could be added to the path.");
const QString suppressionRefused = QStringLiteral("Warning: Suppression not allowed !");

// Same edges in the same order, each compared as the selection compares them (orientation
// ignored).
void expectSameEdges(const std::vector<TopoDS_Edge>& actual,
                     const std::vector<TopoDS_Edge>& expected)
{
    // A failed ASSERT leaves this helper, so the loop never indexes past the end of a shorter
    // list. It does not leave the calling test, which goes on with its next check.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(actual[i].IsSame(expected[i])) << "edge " << i + 1;
}

TEST_F(PathTree, StartsWithStartAndEndOnly)
{
    EXPECT_EQ(shown(), emptyPath);
    EXPECT_EQ(tree.headerItem()->text(0), "Path Description");
    // The start width lies inside the limits checked below, 75 to 125.
    EXPECT_EQ(tree.columnWidth(0), 100);
    EXPECT_EQ(tree.minimumWidth(), 75);
    EXPECT_EQ(tree.maximumWidth(), 125);
    EXPECT_TRUE(tree.rootIsDecorated());
    // The fixture passes in a null face and an empty sequence, so both must come back that way
    // when nothing is selected.
    EXPECT_TRUE(pathFace().IsNull());
    EXPECT_TRUE(pathEdges().empty());
}

TEST_F(PathTree, ShowsWhatTheDocumentSelects)
{
    // Also the result for the cylinder side: its wire visits the seam twice, and each visit gets
    // an item of its own.
    const QStringList fourEdges{"1-Start", "2-Face",  "  Edge1", "  Edge2",
                                "  Edge3", "  Edge4", "3-End"};
    const QStringList faceAlone{"1-Start", "2-Face", "3-End"};
    const TopoDS_Face rectangle = boxFace();
    const TopoDS_Face cylinder = cylinderLateralFace();
    const std::vector<TopoDS_Edge> e = outerEdges(rectangle);
    struct Case
    {
        const char* name;
        // Works on the document alone, so the panel can learn of the change only from the
        // document.
        std::function<void(MireloDoc&)> select;
        QStringList shown;
    };
    const Case cases[] = {
        {"whole wire of a rectangle", [&](MireloDoc& d) { d.setOrUnsetPathFace(rectangle, true); },
         fourEdges},
        {"whole wire of a cylinder side, seam twice",
         [&](MireloDoc& d) { d.setOrUnsetPathFace(cylinder, true); }, fourEdges},
        {"a face alone", [&](MireloDoc& d) { d.setOrUnsetPathFace(rectangle, false); }, faceAlone},
        {"the face picked again",
         [&](MireloDoc& d) {
             // The first pick sets the face with its wire, the second unsets it, and the edges go
             // with the face.
             d.setOrUnsetPathFace(rectangle, true);
             d.setOrUnsetPathFace(rectangle, true);
         },
         emptyPath},
        {"another face",
         [&](MireloDoc& d) {
             // A different face replaces the first instead of unsetting it: the triangle's three
             // edges stand alone, not after the rectangle's four.
             d.setOrUnsetPathFace(rectangle, true);
             d.setOrUnsetPathFace(polygonFace(3), true);
         },
         {"1-Start", "2-Face", "  Edge1", "  Edge2", "  Edge3", "3-End"}},
        // Numbers follow the count, so the edge added after a removal is a second "Edge2".
        {"edges added and removed",
         [&](MireloDoc& d) {
             d.setOrUnsetPathFace(rectangle, false);
             d.addOrRemovePathEdge(e[0]);
             d.addOrRemovePathEdge(e[1]);
             // Orientation is ignored, so the reversed copy removes e[0] instead of adding a third
             // item. e[1] keeps the text "Edge2", and with one edge left e[2] is numbered 1 + 1 =
             // 2.
             d.addOrRemovePathEdge(TopoDS::Edge(e[0].Reversed()));
             d.addOrRemovePathEdge(e[2]);
         },
         {"1-Start", "2-Face", "  Edge2", "  Edge2", "3-End"}},
        {"an edge removed by position",
         [&](MireloDoc& d) {
             d.setOrUnsetPathFace(rectangle, true);
             // Positions count from 0, so this removes "Edge1"; the other three keep their
             // numbers.
             d.removePathEdgeAt(0);
         },
         {"1-Start", "2-Face", "  Edge2", "  Edge3", "  Edge4", "3-End"}},
        {"the face removed",
         [&](MireloDoc& d) {
             d.setOrUnsetPathFace(rectangle, true);
             d.removePathFace();
         },
         emptyPath},
        {"cleared",
         [&](MireloDoc& d) {
             d.setOrUnsetPathFace(rectangle, true);
             d.clearPathSelection();
         },
         emptyPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Picking a face toggles it, so a face left over from the case before would be unset where
        // this case means to set it.
        doc.clearPathSelection();
        c.select(doc);
        EXPECT_EQ(shown(), c.shown);

        // A panel made later shows the same selection.
        const mirelo::QTreeView late{nullptr, &doc};
        // The numbers have to come from the document: a panel that counted the edges itself would
        // print "Edge1" and "Edge2" in the case that expects "Edge2" twice.
        EXPECT_EQ(shownBy(late), c.shown);
    }
}

TEST_F(PathTree, SlotsReachTheDocument)
{
    const TopoDS_Face face = boxFace();
    const std::vector<TopoDS_Edge> e = outerEdges(face);
    // Counts one signal for each accepted pick: the face and two edges make 3, and the refused
    // edge further down must leave it there.
    QSignalSpy changes(&doc, &MireloDoc::pathSelectionChanged);
    pickFace(face, false);
    pickEdge(e[1]);
    pickEdge(e[3]);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(doc.selection.face().IsEqual(face));
    EXPECT_TRUE(pathFace().IsEqual(face));
    expectSameEdges(pathEdges(), {e[1], e[3]});
    // The numbers follow the order of adding, not the place in the wire: e[1] is shown as "Edge1"
    // and e[3] as "Edge2".
    EXPECT_EQ(shown(), (QStringList{"1-Start", "2-Face", "  Edge1", "  Edge2", "3-End"}));

    // An edge off the face: the document warns, nothing changes.
    {
        // Empties the prompts, so that the comparison below sees only what the refused pick
        // caused.
        takeMessages();
        pickEdge(outerEdges(polygonFace(3))[0]);
        EXPECT_EQ(takeMessages(), QStringList{wrongSelection});
    }
    EXPECT_EQ(changes.count(), 3);
    expectSameEdges(pathEdges(), {e[1], e[3]});

    // Clears the document's selection as well as the items, which the checks on doc.selection and
    // pathEdges() prove.
    tree.slotClearTree();
    EXPECT_TRUE(doc.selection.face().IsNull());
    EXPECT_TRUE(pathEdges().empty());
    EXPECT_EQ(shown(), emptyPath);
}

// An edge added elsewhere keeps the items that still show their edges, and the current one.
TEST_F(PathTree, KeepsTheCurrentItemWhenTheSelectionGrows)
{
    const TopoDS_Face face = boxFace();
    const std::vector<TopoDS_Edge> e = outerEdges(face);
    doc.setOrUnsetPathFace(face, false);
    doc.addOrRemovePathEdge(e[0]);
    doc.addOrRemovePathEdge(e[1]);
    tree.setCurrentItem(item("Edge1"));
    QTreeWidgetItem* current = tree.currentItem();
    doc.addOrRemovePathEdge(e[2]);
    // Comparing pointers asks for the same item object, where a rebuilt panel could offer a new
    // item with the same text.
    EXPECT_EQ(tree.currentItem(), current);
    EXPECT_EQ(tree.currentItem()->text(0), "Edge1");
    EXPECT_EQ(shown(),
              (QStringList{"1-Start", "2-Face", "  Edge1", "  Edge2", "  Edge3", "3-End"}));
}

TEST_F(PathTree, ShowsEdgesByTextButKeepsTheirAdditionOrder)
{
    // Text order departs from number order once there is an "Edge10", which sorts before "Edge2";
    // eleven edges give two such items.
    const TopoDS_Face face = polygonFace(11);
    const std::vector<TopoDS_Edge> e = outerEdges(face);
    pickFace(face, false);
    // Adding the wire backwards makes the order of adding differ from the wire's: e[10] becomes
    // "Edge1" and e[0] becomes "Edge11". A result in wire order or in the shown order would then
    // fail.
    std::vector<TopoDS_Edge> added(e.rbegin(), e.rend());
    for (const TopoDS_Edge& edge : added)
        pickEdge(edge);
    EXPECT_EQ(
        shown(),
        (QStringList{"1-Start", "2-Face", "  Edge1", "  Edge10", "  Edge11", "  Edge2", "  Edge3",
                     "  Edge4", "  Edge5", "  Edge6", "  Edge7", "  Edge8", "  Edge9", "3-End"}));
    expectSameEdges(pathEdges(), added);
}

TEST_F(PathTree, OnlyDeleteActsOnTheCurrentItem)
{
    const QStringList full{"1-Start", "2-Face",  "  Edge1", "  Edge2",
                           "  Edge3", "  Edge4", "3-End"};
    struct Case
    {
        const char* name;
        QString current; // text of the current item; empty for none
        Qt::Key key;
        QStringList shown;
        QStringList warnings;
        QString currentAfter; // checked when the current item survives
    };
    // Keys other than Delete must leave the items, the messages and the current item as they were,
    // even those a tree widget normally uses to move, to close an item or to search by letter.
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
        doc.clearPathSelection();
        pickFace(boxFace(), true);
        // Done after the pick, because the face and edge items exist only from then on. An empty
        // text means that no item is current.
        tree.setCurrentItem(c.current.isEmpty() ? nullptr : item(c.current));
        takeMessages();
        QTest::keyClick(&tree, c.key);
        EXPECT_EQ(takeMessages(), c.warnings);
        // shown() lists children only under an open item, so if Left closed "2-Face" the four edge
        // lines would be missing here.
        EXPECT_EQ(shown(), c.shown);
        if (!c.currentAfter.isEmpty()) {
            ASSERT_NE(tree.currentItem(), nullptr);
            EXPECT_EQ(tree.currentItem()->text(0), c.currentAfter);
        }
    }
}

// The cylinder side's wire visits its seam second and fourth: Delete on "Edge4" removes that
// visit, not the first one that a pick of the seam would remove.
TEST_F(PathTree, DeleteRemovesTheChosenVisitOfASeam)
{
    const TopoDS_Face face = cylinderLateralFace();
    const std::vector<TopoDS_Edge> wire = outerEdges(face);
    // Precondition of the test: both positions hold the same edge, so looking the edge up by
    // IsSame could not tell the two visits apart.
    ASSERT_TRUE(wire[1].IsSame(wire[3]));
    pickFace(face, true);
    tree.setCurrentItem(item("Edge4"));
    QTest::keyClick(&tree, Qt::Key_Delete);
    EXPECT_EQ(shown(),
              (QStringList{"1-Start", "2-Face", "  Edge1", "  Edge2", "  Edge3", "3-End"}));
    ASSERT_EQ(doc.selection.edges().size(), 3u);
    // Had the first visit been removed, the list would be wire[0], wire[2], wire[3], and index 1
    // would hold wire[2].
    EXPECT_TRUE(doc.selection.edges()[1].edge.IsEqual(wire[1]));
}

TEST_F(PathTree, RightClickMakesTheItemCurrent)
{
    pickFace(boxFace(), true);
    tree.resize(125, 300);
    tree.show();
    // The item rectangles used below are positions in the viewport, so the window must be laid out
    // and on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    tree.setCurrentItem(item("1-Start"));

    {
        QTreeWidgetItem* currentWhileOpen = nullptr;
        // Must exist before the signal is emitted: the menu runs inside that call, and the timer
        // of this object is what reaches it there.
        MenuAnswerer user([&](QMenu& menu) {
            currentWhileOpen = tree.currentItem();
            // Closing the menu without choosing an entry lets the emit below return.
            menu.close();
        });
        // "1-Start" is current at this point, so finding "Edge3" current while the menu is open
        // shows that the right-click itself moved it.
        emit tree.customContextMenuRequested(tree.visualItemRect(item("Edge3")).center());
        EXPECT_TRUE(user.answered());
        EXPECT_EQ(currentWhileOpen, item("Edge3"));
        EXPECT_EQ(tree.currentItem(), item("Edge3"));
    }

    // Below the last item there is no item: no menu, and the current one stays.
    emit tree.customContextMenuRequested(QPoint(10, tree.viewport()->height() - 2));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(tree.currentItem(), item("Edge3"));
}

// The header takes no click: the steps keep their path order, never "3-End, 1-Start".
TEST_F(PathTree, AHeaderClickKeepsThePathOrder)
{
    pickFace(boxFace(), true);
    tree.resize(125, 300);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QStringList inOrder = shown();
    // A point 20 pixels into the first section and halfway down, on the title and clear of the
    // section's left edge.
    const QPoint title(tree.header()->sectionViewportPosition(0) + 20, tree.header()->height() / 2);
    // Two clicks, because a sortable header reverses its order from one click to the next, so a
    // single click could happen to leave the steps in order.
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        QTest::mouseClick(tree.header()->viewport(), Qt::LeftButton, {}, title);
        EXPECT_EQ(shown(), inOrder);
    }
    // The loop compares only with the list taken before the clicks, so the ends of that list are
    // checked on their own.
    EXPECT_EQ(inOrder.first(), "1-Start");
    EXPECT_EQ(inOrder.last(), "3-End");
}

} // namespace
