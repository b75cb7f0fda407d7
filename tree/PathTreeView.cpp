#include "PathTreeView.h"

#include "MireloDoc.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace mirelo {

namespace {

const QString startText = QStringLiteral("1-Start");
const QString faceText = QStringLiteral("2-Face");
const QString endText = QStringLiteral("3-End");

QString edgeText(const PathEdge& pathEdge)
{
    return QString::asprintf("Edge%d", pathEdge.number);
}

}

QTreeView::QTreeView(QWidget* parent, MireloDoc* document)
    : QTreeWidget(parent)
    , document(document)
{
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("Path Description")});
    setColumnWidth(0, 100);
    setMaximumWidth(125);
    setMinimumWidth(75);
    setRootIsDecorated(true);
    // Ascending by text: the digit prefixes keep the steps in path order on screen.
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);

    stepItems.push_back(new QTreeWidgetItem(this, QStringList{startText}));
    stepItems.push_back(new QTreeWidgetItem(this, QStringList{endText}));
    showSelection();

    connect(document, &MireloDoc::pathSelectionChanged, this, &QTreeView::showSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &QTreeView::onContextMenuRequested);

    contextMenu = new QMenu(this);

    hilightTimer = new QTimer(this);
    hilightTimer->setObjectName(QStringLiteral("hilight"));
    connect(hilightTimer, &QTimer::timeout, this, &QTreeView::slotOnTimer);
}

void QTreeView::slotSetOrUnsetFace(TopoDS_Face& face, bool wholeWire)
{
    document->setOrUnsetPathFace(face, wholeWire);
}

void QTreeView::slotAddOrRemoveEdge(TopoDS_Edge& edge)
{
    document->addOrRemovePathEdge(edge);
}

void QTreeView::slotClearTree()
{
    document->clearPathSelection();
}

void QTreeView::slotGetFace(TopoDS_Face& face)
{
    face = document->selection.face();
}

void QTreeView::slotGetEdges(TopTools_SequenceOfShape& edges)
{
    edges = document->selection.edgeSequence();
}

void QTreeView::slotFaceProperties()
{
}

void QTreeView::slotEdgeProperties()
{
}

void QTreeView::slotSelected(QTreeWidgetItem*)
{
}

void QTreeView::slotHilight()
{
}

void QTreeView::slotDeleteEdge()
{
}

void QTreeView::slotDeleteFace()
{
}

void QTreeView::slotOnTimer()
{
}

void QTreeView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() != Qt::Key_Delete)
        return;
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const QString text = item->text(0);
    if (text.contains(QLatin1String("Start")) || text.contains(QLatin1String("End"))) {
        document->warn(QStringLiteral("Suppression not allowed !"));
    } else if (text.contains(QLatin1String("Face"))) {
        document->removePathFace();
    } else if (text.contains(QLatin1String("Edge"))) {
        // By position: a seam edge is on the path twice, and the user means this one.
        const auto found = std::find(edgeItems.begin(), edgeItems.end(), item);
        if (found != edgeItems.end())
            document->removePathEdgeAt(int(found - edgeItems.begin()));
    }
}

void QTreeView::showSelection()
{
    showFace();
    showEdges();
    viewport()->update();
}

void QTreeView::showFace()
{
    const TopoDS_Face& face = document->selection.face();
    QTreeWidgetItem* item = faceItem();
    if (item && face.IsEqual(shownFace))
        return;
    if (item) {
        clearEdgeItems();
        stepItems.erase(stepItems.begin() + 1);
        delete item;
    }
    shownFace = face;
    if (!face.IsNull())
        stepItems.insert(stepItems.begin() + 1, new QTreeWidgetItem(this, QStringList{faceText}));
}

void QTreeView::showEdges()
{
    const std::vector<PathEdge>& edges = document->selection.edges();
    QTreeWidgetItem* face = faceItem();
    if (!face) {
        clearEdgeItems();
        return;
    }
    // The selection only ever removes an edge or appends one, so walking both lists in step
    // keeps every item that still shows its edge and drops the others.
    std::vector<QTreeViewItem*> kept;
    auto old = edgeItems.begin();
    for (const PathEdge& pathEdge : edges) {
        while (old != edgeItems.end()
               && !((*old)->edge.IsEqual(pathEdge.edge) && (*old)->text(0) == edgeText(pathEdge)))
            delete *old++;
        if (old != edgeItems.end()) {
            kept.push_back(*old++);
            continue;
        }
        auto* item = new QTreeViewItem(face);
        item->edge = pathEdge.edge;
        item->setText(0, edgeText(pathEdge));
        kept.push_back(item);
        // A new edge item opens the Face item, so that the user sees it arrive.
        face->setExpanded(true);
    }
    while (old != edgeItems.end())
        delete *old++;
    edgeItems = std::move(kept);
}

QTreeWidgetItem* QTreeView::faceItem() const
{
    for (QTreeWidgetItem* item : stepItems) {
        if (item->text(0) == faceText)
            return item;
    }
    return nullptr;
}

void QTreeView::clearEdgeItems()
{
    for (QTreeViewItem* item : edgeItems)
        delete item;
    edgeItems.clear();
}

void QTreeView::onContextMenuRequested(const QPoint& position)
{
    QTreeWidgetItem* item = itemAt(position);
    if (!item)
        return;
    setCurrentItem(item);
    slotSelected(item);
}

}
