#include "PathTreeView.h"

#include "MireloDoc.h"
#include "UserPrompts.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>

#include <QCursor>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace mirelo {

namespace {

const QString startText = QStringLiteral("1-Start");
const QString faceText = QStringLiteral("2-Face");
const QString endText = QStringLiteral("3-End");

// How long an edge stays lit after Hilight.
constexpr int hilightMilliseconds = 500;

// A line under the part line. They keep the order they are made in, whatever their texts
// (the tree sorts every level by text).
class PartDetailItem final : public QTreeWidgetItem
{
public:
    PartDetailItem(QTreeWidgetItem* partLine, int lineRank, const QString& text, const QString& tip)
        : QTreeWidgetItem(partLine, QStringList{text})
        , rank(lineRank)
    {
        setToolTip(0, tip);
    }
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto* detail = dynamic_cast<const PartDetailItem*>(&other);
        return detail ? rank < detail->rank : QTreeWidgetItem::operator<(other);
    }

private:
    int rank;
};

QString edgeText(const PathEdge& pathEdge)
{
    return QString::asprintf("Edge%d", pathEdge.number);
}

// The text of a properties box: massLine with its %1 replaced by the mass (an area or a
// length, the density being one), then the centre of mass and the matrix of inertia row by
// row, every value printed as %g prints it.
QString propertiesText(const QString& massLine, const GProp_GProps& properties)
{
    const gp_Pnt centre = properties.CentreOfMass();
    const gp_Mat inertia = properties.MatrixOfInertia();
    return massLine.arg(QString::asprintf("%g", properties.Mass()))
        + QString::asprintf("\nCenter of mass: X=%g\tY=%g\tZ=%g\nMatrix of inertia:\n"
                            "%g\t%g\t%g\n%g\t%g\t%g\n%g\t%g\t%g",
                            centre.X(), centre.Y(), centre.Z(), inertia(1, 1), inertia(1, 2),
                            inertia(1, 3), inertia(2, 1), inertia(2, 2), inertia(2, 3),
                            inertia(3, 1), inertia(3, 2), inertia(3, 3));
}

} // namespace

QTreeView::QTreeView(QWidget* parent, MireloDoc* shownDocument)
    : QTreeWidget(parent)
    , document(shownDocument)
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
    // A click on the header would reverse the order to "3-End, 1-Start": the steps always
    // show in path order, so the header takes no clicks and shows no order to reverse.
    header()->setSectionsClickable(false);
    header()->setSortIndicatorShown(false);

    stepItems.push_back(new QTreeWidgetItem(this, QStringList{startText}));
    stepItems.push_back(new QTreeWidgetItem(this, QStringList{endText}));
    showPartLine();
    showSelection();

    connect(document, &MireloDoc::pathSelectionChanged, this, &QTreeView::showSelection);
    connect(document, &MireloDoc::partPlaced, this, &QTreeView::showPartLine);
    connect(document, &MireloDoc::documentChanged, this, &QTreeView::showPartLine);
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
    const TopoDS_Face& face = document->selection.face();
    if (face.IsNull())
        return;
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(face, properties);
    // The unit's superscript two is U+00B2, whatever the encoding of this source.
    document->prompts->inform(QStringLiteral("Properties"),
                              propertiesText(QStringLiteral("Area: %1 [mm\u00B2]"), properties));
}

void QTreeView::slotEdgeProperties()
{
    const int position = currentEdgePosition();
    if (position < 0)
        return;
    GProp_GProps properties;
    BRepGProp::LinearProperties(edgeItems[position]->edge, properties);
    document->prompts->inform(QStringLiteral("Properties"),
                              propertiesText(QStringLiteral("Length: %1 [mm]"), properties));
}

void QTreeView::slotSelected(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The edge commands act on the current item: it must be the one the menu was opened on.
    setCurrentItem(item);
    if (QMenu* menu = fillContextMenu(item))
        menu->exec(QCursor::pos());
}

QMenu* QTreeView::fillContextMenu(QTreeWidgetItem* item)
{
    contextMenu->clear();
    const QString text = item->text(0);
    if (isOfPartLine(item)) {
        contextMenu->addAction(tr("Place the part..."), document, &MireloDoc::slotPlacePart);
    } else if (text.contains(QLatin1String("Start"))) {
        contextMenu->addAction(QStringLiteral("Edit..."), document, &MireloDoc::slotEditFirstPoint);
        contextMenu->addAction(QStringLiteral("Reach pose"), document,
                               &MireloDoc::slotReachFirstPoint);
    } else if (text.contains(QLatin1String("Face"))) {
        contextMenu->addAction(QStringLiteral("Properties"), this, &QTreeView::slotFaceProperties);
        contextMenu->addAction(QStringLiteral("Delete"), this, &QTreeView::slotDeleteFace);
    } else if (text.contains(QLatin1String("Edge"))) {
        contextMenu->addAction(QStringLiteral("Properties"), this, &QTreeView::slotEdgeProperties);
        contextMenu->addAction(QStringLiteral("Delete"), this, &QTreeView::slotDeleteEdge);
        contextMenu->addAction(QStringLiteral("Hilight"), this, &QTreeView::slotHilight);
    } else if (text.contains(QLatin1String("End"))) {
        contextMenu->addAction(QStringLiteral("Edit..."), document, &MireloDoc::slotEditLastPoint);
        contextMenu->addAction(QStringLiteral("Reach pose"), document,
                               &MireloDoc::slotReachLastPoint);
    } else {
        return nullptr;
    }
    return contextMenu;
}

void QTreeView::slotHilight()
{
    const int position = currentEdgePosition();
    if (position < 0 || document->context.IsNull())
        return;
    // A highlight still running ends first: the timer can end only one, and no edge may
    // stay lit.
    endHilight();
    hilightShape = new AIS_Shape(edgeItems[position]->edge);
    // The edge is in the part's coordinates: light it where the part is now.
    hilightShape->SetLocalTransformation(document->part.currentPlacement);
    // Shown but not pickable, so that a click meanwhile still reaches the part beneath.
    const Handle(AIS_InteractiveContext)& context = document->context;
    context->Display(hilightShape, AIS_WireFrame, -1, true);
    context->HilightWithColor(hilightShape, context->HighlightStyle(Prs3d_TypeOfHighlight_Dynamic),
                              true);
    hilightTimer->start(hilightMilliseconds);
}

void QTreeView::slotDeleteEdge()
{
    // By position: a seam edge is on the path twice, and the user means this visit.
    const int position = currentEdgePosition();
    if (position >= 0)
        document->removePathEdgeAt(position);
}

void QTreeView::slotDeleteFace()
{
    document->removePathFace();
}

void QTreeView::slotOnTimer()
{
    hilightTimer->stop();
    endHilight();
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
    if (isOfPartLine(item) || text.contains(QLatin1String("Start"))
        || text.contains(QLatin1String("End"))) {
        document->warn(QStringLiteral("Suppression not allowed !"));
    } else if (text.contains(QLatin1String("Face"))) {
        slotDeleteFace();
    } else if (text.contains(QLatin1String("Edge"))) {
        slotDeleteEdge();
    }
}

void QTreeView::showPartLine()
{
    const QString fileName = document->geomFileName;
    if (fileName.isEmpty()) {
        delete partItem;
        partItem = nullptr;
        return;
    }
    if (!partItem) {
        partItem = new QTreeWidgetItem(this, QStringList{tr("0-Part")});
        partItem->setExpanded(true);
    }
    for (QTreeWidgetItem* line : partItem->takeChildren())
        delete line;
    new PartDetailItem(partItem, 0, QFileInfo(fileName).fileName(), fileName);
    const QString placement = MireloDoc::placementText(document->partPlacement());
    if (!placement.isEmpty())
        new PartDetailItem(partItem, 1, placement, placement);
    viewport()->update();
}

bool QTreeView::isOfPartLine(const QTreeWidgetItem* item) const
{
    return partItem && item && (item == partItem || item->parent() == partItem);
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
    slotSelected(itemAt(position));
}

int QTreeView::currentEdgePosition() const
{
    const auto found = std::find(edgeItems.begin(), edgeItems.end(), currentItem());
    return found == edgeItems.end() ? -1 : int(found - edgeItems.begin());
}

void QTreeView::endHilight()
{
    if (hilightShape.IsNull())
        return;
    // Removed, not only erased: an erased object would stay in the context for good, and
    // the next highlight makes a new one.
    document->context->Unhilight(hilightShape, false);
    document->context->Remove(hilightShape, true);
    hilightShape.Nullify();
}

} // namespace mirelo
