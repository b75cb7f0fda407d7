#pragma once

#include "PathTreeItem.h"

#include <AIS_Shape.hxx>
#include <TopTools_SequenceOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <QTreeWidget>

#include <vector>

class MireloDoc;
class QKeyEvent;
class QMenu;
class QPoint;
class QTimer;

namespace mirelo {

// The path description panel: shows the path as "1-Start", "2-Face" with its edge items, and
// "3-End", and is the only owner of the face and of the ordered edges the user chose for it.
// Picks reach it as document signals; the document queries the path through two more.
class QTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    // Builds the empty path (Start and End) and connects the document's pick and query signals.
    QTreeView(QWidget* parent, MireloDoc* document);

public slots:
    // Unsets the face when it is the path's face again, otherwise makes it the path's face;
    // wholeWire adds every edge of its outer wire to the path at once.
    void slotSetOrUnsetFace(TopoDS_Face& face, bool wholeWire);
    // Removes the edge from the path when an item holds it, else adds it when it lies on the
    // face's outer wire, else warns.
    void slotAddOrRemoveEdge(TopoDS_Edge& edge);
    // Back to the empty path: no face, no edges, only Start and End.
    void slotClearTree();
    // Answers the path's face; a null face when none is set.
    void slotGetFace(TopoDS_Face& face);
    // Answers the path's edges in the order they were added, which is the order of the path.
    void slotGetEdges(TopTools_SequenceOfShape& edges);
    // Shows the area, centre of mass and inertia of the path's face.
    void slotFaceProperties();
    // Shows the length, centre of mass and inertia of the current edge item.
    void slotEdgeProperties();
    // Opens the context menu that fits the right-clicked item.
    void slotSelected(QTreeWidgetItem* item);
    // Highlights the current edge item's edge in the 3D view for a moment.
    void slotHilight();
    // Removes the current edge item from the path.
    void slotDeleteEdge();
    // Unsets the path's face, with all its edge items.
    void slotDeleteFace();
    // Ends the highlight started by slotHilight.
    void slotOnTimer();

protected:
    // Only Delete acts (on the current item); every other key is swallowed, so the panel has
    // no keyboard navigation that could move the current item behind the user's back.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Refills faceEdges from the outer wire of pathFace, adding an item per edge when asked.
    void fillFaceEdges(bool addItems);
    // Adds an edge item under the Face item, numbered after the current count of edge items.
    void addEdgeItem(const TopoDS_Edge& edge);
    // The step item "2-Face", or nullptr while no face is set.
    QTreeWidgetItem* faceItem() const;
    // Deletes every edge item; they leave the screen with them.
    void clearEdgeItems();
    // Makes the right-clicked item current and reports it to slotSelected.
    void onContextMenuRequested(const QPoint& position);

    MireloDoc* document;
    // Start, Face (while a face is set) and End, in path order; the tree owns them.
    std::vector<QTreeWidgetItem*> stepItems;
    QMenu* contextMenu = nullptr;
    TopoDS_Face pathFace;
    // The edges of the outer wire of pathFace: the only ones that may join the path.
    TopTools_SequenceOfShape faceEdges;
    // The edge items in the order they were added; this, not the order shown, is the path.
    std::vector<QTreeViewItem*> edgeItems;
    QTimer* hilightTimer = nullptr;
    Handle(AIS_Shape) hilightShape;
};

}
