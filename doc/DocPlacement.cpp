// The part's place on the C table: the part, its path and its results following a new
// placement, and the question New asks of a part that does not stand on the table.
#include "MireloDoc.h"

#include "MachineSizes.h"
#include "PlacedPart.h"
#include "UserPrompts.h"

#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

namespace {

// A length or an angle as the placement's texts show it: six significant digits.
QString shown(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

QString MireloDoc::placementText(const PartPlacement& where)
{
    if (where.isIdentity())
        return {};
    return tr("Part at X %1  Y %2  Z %3 mm, C %4")
        .arg(shown(where.x), shown(where.y), shown(where.z), shown(where.cDeg) + QChar(0x00B0));
}

std::optional<TopoDS_Shape> MireloDoc::placedOrWarned(const PartPlacement& where)
{
    try {
        return placedpart::placed(modelledPart, where);
    } catch (const Standard_Failure& failure) {
        warn(tr("The part cannot be placed there: the geometry kernel failed (%1) !")
                 .arg(QString::fromUtf8(failure.GetMessageString())));
        return std::nullopt;
    }
}

bool MireloDoc::placePart(const PartPlacement& newPlacement)
{
    if (newPlacement == placement)
        return true;
    slotAnimStop();
    if (modelledPart.IsNull()) {
        placement = newPlacement;
        emit partPlaced();
        return true;
    }
    const std::optional<TopoDS_Shape> shape = placedOrWarned(newPlacement);
    if (!shape)
        return false;
    // The picked face and edges are the same ones on the placed copy, found by their index:
    // the copy keeps the part's structure.
    TopTools_IndexedMapOfShape before, after;
    TopExp::MapShapes(part.shape, before);
    TopExp::MapShapes(*shape, after);
    const SelectionOutcome moved = selection.moveOnto(before, after);
    collectPathFromTree();
    // The drawing and the poses were taken on the part where it was.
    const bool drawingShown =
        !pathDrawingObject.IsNull() && !context.IsNull() && context->IsDisplayed(pathDrawingObject);
    if (!pathDrawingObject.IsNull() && !context.IsNull())
        context->Remove(pathDrawingObject, false);
    pathDrawingObject.Nullify();
    path.clearResults();
    sampledPath.reset();
    placement = newPlacement;
    showPartShape(*shape);
    forgetResults();
    showAtRest();
    if (moved != SelectionOutcome::Unchanged)
        emit pathSelectionChanged();
    if (drawingShown)
        slotShowCartesianDrawing();
    else if (!context.IsNull())
        context->UpdateCurrentViewer();
    emit partPlaced();
    return true;
}

void MireloDoc::offerTheTable()
{
    try {
        const std::optional<placedpart::TableStanding> where = placedpart::standing(part.shape);
        if (!where || where->onTable)
            return;
        const QString text =
            tr("The part does not stand on the C table: its lowest point is at Z %1 mm, the "
               "table's top at Z 0, and the centre of its bounding box at X %2  Y %3 mm, %4 mm "
               "off the C axis, on a table of radius %5 mm.\nPut it on the table, centred on the "
               "C axis?")
                .arg(shown(where->lowest), shown(where->centreX), shown(where->centreY),
                     shown(where->offAxis), shown(machinesizes::cTableRadius));
        if (!prompts->confirm(tr("On the table"), text))
            return;
        if (const std::optional<PartPlacement> onTable = placedpart::onTheTable(modelledPart, 0.0))
            placePart(*onTable);
    } catch (const Standard_Failure&) {
        // A part the kernel cannot measure is left where it was modelled, unasked.
    }
}
