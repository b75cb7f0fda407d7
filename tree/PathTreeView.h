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

// The path description panel: shows the document's part as "0-Part" with its file and its
// placement, the path selection as "1-Start", "2-Face" with its edge items, and "3-End", and
// turns what the user does on it into calls on the document.
class QTreeView : public QTreeWidget
{
    Q_OBJECT
public:
    // Shows the document's selection and follows its changes from then on.
    QTreeView(QWidget* parent, MireloDoc* shownDocument);

public slots:
    // Asks the document to unset the face when it is the path's face, else to make it the
    // path's face; wholeWire puts every edge of its outer wire on the path at once.
    void slotSetOrUnsetFace(TopoDS_Face& face, bool wholeWire);
    // Asks the document to remove the edge from the path or to add it.
    void slotAddOrRemoveEdge(TopoDS_Edge& edge);
    // Asks the document for the empty path: no face, no edges, only Start and End on screen.
    void slotClearTree();
    // The path's face; a null face when none is set.
    void slotGetFace(TopoDS_Face& face);
    // The path's edges in the order they were added, which is the order of the path.
    void slotGetEdges(TopTools_SequenceOfShape& edges);
    // Shows the area, centre of mass and inertia of the path's face.
    void slotFaceProperties();
    // Shows the length, centre of mass and inertia of the current edge item.
    void slotEdgeProperties();
    // The part line "0-Part", with the part's file and, when the part is placed, its
    // placement under it; nullptr while the document names no part.
    QTreeWidgetItem* partLine() const { return partItem; }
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

public:
    // Fills the context menu with the entries of the item's kind, found from its text, and
    // returns it; nullptr, with the menu left empty, when the text names no kind.
    QMenu* fillContextMenu(QTreeWidgetItem* item);

protected:
    // Only Delete acts (on the current item); every other key is swallowed, so the panel has
    // no keyboard navigation that could move the current item behind the user's back.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Makes the part line show the document's part file and placement, or removes it when the
    // document names no part.
    void showPartLine();
    // Whether the item is the part line or one of its lines.
    bool isOfPartLine(const QTreeWidgetItem* item) const;
    // Brings the items in line with the document's selection. Items that still show the same
    // step are kept, so the current item and the open state survive a change elsewhere.
    void showSelection();
    // Makes the Face item show the selection's face: kept for the same face, made anew for
    // another, removed for none.
    void showFace();
    // Makes the edge items show the selection's edges, in path order, under the Face item.
    void showEdges();
    // The step item "2-Face", or nullptr while no face is set.
    QTreeWidgetItem* faceItem() const;
    // Deletes every edge item; they leave the screen with them.
    void clearEdgeItems();
    // Reports the right-clicked item to slotSelected.
    void onContextMenuRequested(const QPoint& position);
    // The path position of the current item when it is an edge item, else -1.
    int currentEdgePosition() const;
    // Unhighlights the highlighted edge and takes its display object out of the context.
    void endHilight();

    MireloDoc* document;
    // The part line, before the steps; the tree owns it.
    QTreeWidgetItem* partItem = nullptr;
    // Start, Face (while a face is set) and End, in path order; the tree owns them.
    std::vector<QTreeWidgetItem*> stepItems;
    QMenu* contextMenu = nullptr;
    // The face the Face item shows; a null face while there is no Face item.
    TopoDS_Face shownFace;
    // The edge items in path order, the order in which the edges were added, not the order
    // shown: item i shows the selection's edge i.
    std::vector<QTreeViewItem*> edgeItems;
    QTimer* hilightTimer = nullptr;
    // The display object of the edge lit now; null while nothing is lit.
    Handle(AIS_Shape) hilightShape;
};

} // namespace mirelo
