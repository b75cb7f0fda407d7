#include "PathTreeView.h"

#include "MireloDoc.h"

#include <BRepTools.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace mirelo {

namespace {

const QString startText = QStringLiteral("1-Start");
const QString faceText = QStringLiteral("2-Face");
const QString endText = QStringLiteral("3-End");
const QString warningCaption = QStringLiteral("Warning");

// A warning with no parent, so that it shows even while the main window is busy or absent.
void warn(const QString& text)
{
    QMessageBox::warning(nullptr, warningCaption, text);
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

    slotClearTree();

    connect(document, &MireloDoc::clickFace, this, &QTreeView::slotSetOrUnsetFace);
    connect(document, &MireloDoc::clickEdge, this, &QTreeView::slotAddOrRemoveEdge);
    connect(document, &MireloDoc::clearTree, this, &QTreeView::slotClearTree);
    connect(document, &MireloDoc::getFace, this, &QTreeView::slotGetFace);
    connect(document, &MireloDoc::getEdges, this, &QTreeView::slotGetEdges);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &QTreeView::onContextMenuRequested);

    contextMenu = new QMenu(this);

    hilightTimer = new QTimer(this);
    hilightTimer->setObjectName(QStringLiteral("hilight"));
    connect(hilightTimer, &QTimer::timeout, this, &QTreeView::slotOnTimer);
}

void QTreeView::slotSetOrUnsetFace(TopoDS_Face& face, bool wholeWire)
{
    if (face.IsEqual(pathFace)) {
        if (QTreeWidgetItem* item = faceItem()) {
            clearEdgeItems();
            stepItems.erase(stepItems.begin() + 1);
            delete item;
            pathFace.Nullify();
            faceEdges.Clear();
        }
    } else {
        // A null face has no outer wire to take edges from; the path stays as it is.
        if (face.IsNull())
            return;
        // Another face while one is set: the user means the new face, so the old one is unset
        // first and the new one is then taken as on an empty path.
        if (faceItem()) {
            TopoDS_Face previous = pathFace;
            slotSetOrUnsetFace(previous, false);
        }
        auto* item = new QTreeWidgetItem(this, QStringList{faceText});
        stepItems.insert(stepItems.begin() + 1, item);
        pathFace = face;
        fillFaceEdges(wholeWire);
    }
    viewport()->update();
}

void QTreeView::slotAddOrRemoveEdge(TopoDS_Edge& edge)
{
    for (auto it = edgeItems.begin(); it != edgeItems.end(); ++it) {
        if (edge.IsSame((*it)->edge)) {
            delete *it;
            edgeItems.erase(it);
            viewport()->update();
            return;
        }
    }
    for (int i = 1; i <= faceEdges.Length(); ++i) {
        if (edge.IsSame(faceEdges(i))) {
            addEdgeItem(edge);
            viewport()->update();
            return;
        }
    }
    warn(QStringLiteral("Wrong selection !\nOnly edges belonging to the selected face\n"
                        "could be added to the path."));
}

void QTreeView::slotClearTree()
{
    pathFace.Nullify();
    faceEdges.Clear();
    clearEdgeItems();
    for (QTreeWidgetItem* item : stepItems)
        delete item;
    stepItems.clear();
    clear();
    stepItems.push_back(new QTreeWidgetItem(this, QStringList{startText}));
    stepItems.push_back(new QTreeWidgetItem(this, QStringList{endText}));
}

void QTreeView::slotGetFace(TopoDS_Face& face)
{
    face = pathFace;
}

void QTreeView::slotGetEdges(TopTools_SequenceOfShape& edges)
{
    edges.Clear();
    for (const QTreeViewItem* item : edgeItems)
        edges.Append(item->edge);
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
        warn(QStringLiteral("Suppression not allowed !"));
    } else if (text.contains(QLatin1String("Face"))) {
        slotSetOrUnsetFace(pathFace, false);
    } else if (text.contains(QLatin1String("Edge"))) {
        if (auto* edgeItem = dynamic_cast<QTreeViewItem*>(item)) {
            // A copy: removing the item destroys the edge it holds.
            TopoDS_Edge edge = edgeItem->edge;
            slotAddOrRemoveEdge(edge);
        }
    }
}

void QTreeView::fillFaceEdges(bool addItems)
{
    faceEdges.Clear();
    const TopoDS_Wire outerWire = BRepTools::OuterWire(pathFace);
    for (TopExp_Explorer explorer(outerWire, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        faceEdges.Append(edge);
        if (addItems)
            addEdgeItem(edge);
    }
}

void QTreeView::addEdgeItem(const TopoDS_Edge& edge)
{
    QTreeWidgetItem* face = stepItems[1];
    auto* item = new QTreeViewItem(face);
    item->edge = edge;
    item->setText(0, QString::asprintf("Edge%d", int(edgeItems.size()) + 1));
    edgeItems.push_back(item);
    face->setExpanded(true);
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
