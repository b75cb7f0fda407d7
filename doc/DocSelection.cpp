// Picking in the 3D view, the selection modes and the display commands on highlighted objects.
#include "MireloDoc.h"

#include "SelectionModes.h"
#include "UserPrompts.h"

#include <AIS_Trihedron.hxx>
#include <Quantity_Color.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <QDebug>

#include <vector>

namespace {
// The objects selected at neutral point, collected first so that changing them is safe.
std::vector<Handle(AIS_InteractiveObject)> selectedObjects(const Handle(AIS_InteractiveContext)
                                                           & context)
{
    std::vector<Handle(AIS_InteractiveObject)> objects;
    if (context.IsNull())
        return objects;
    for (context->InitSelected(); context->MoreSelected(); context->NextSelected())
        objects.push_back(context->SelectedInteractive());
    return objects;
}
} // namespace

void MireloDoc::slotSelectionChanged()
{
    if (context.IsNull())
        return;
    const TopoDS_Shape shape = selectDetectedShape();
    if (!shape.IsNull())
        applyPick(shape);
    emit hasSelected(!shape.IsNull());
}

TopoDS_Shape MireloDoc::selectDetectedShape()
{
    context->SelectDetected(AIS_SelectionScheme_Replace);
    context->UpdateCurrentViewer();
    context->InitSelected();
    if (!context->MoreSelected())
        return {};
    const Handle(AIS_InteractiveObject) object = context->SelectedInteractive();
    if (object->IsKind(STANDARD_TYPE(AIS_Trihedron)) || !context->HasSelectedShape()) {
        context->ClearSelected(true);
        return {};
    }
    // The sub-shape in the object's own coordinates, without its display placement: the path
    // is defined on the workpiece, and each pick then names the same edge the same way (the
    // placed shape gets a new location every time it is asked for).
    return Handle(StdSelect_BRepOwner)::DownCast(context->SelectedOwner())->Shape();
}

bool MireloDoc::isOfWorkpiece(const TopoDS_Shape& shape) const
{
    if (part.shape.IsNull())
        return false;
    TopTools_IndexedMapOfShape parts;
    TopExp::MapShapes(part.shape, parts);
    return parts.Contains(shape);
}

void MireloDoc::applyPick(const TopoDS_Shape& shape)
{
    // While a path is being chosen, a pick of anything but the workpiece (a machine solid, the
    // tool) is a miss worth saying; at neutral whole objects are picked and nothing is meant.
    const bool subShape = shape.ShapeType() >= TopAbs_FACE;
    if (pathMode != PathKind::None && !isOfWorkpiece(shape)
        && (subShape || pickKind != TopAbs_SHAPE)) {
        warn(QStringLiteral("Only faces and edges of the workpiece can make the path !"));
        return;
    }
    if (shape.ShapeType() == TopAbs_FACE) {
        qDebug() << "TopAbs_FACE";
        const TopoDS_Face& face = TopoDS::Face(shape);
        if (pathMode == PathKind::CustomPath) {
            slotEdgeSelection();
            setOrUnsetPathFace(face, false);
        } else if (pathMode == PathKind::OuterWire) {
            setOrUnsetPathFace(face, true);
        }
    } else if (shape.ShapeType() == TopAbs_EDGE && pathMode == PathKind::CustomPath) {
        qDebug() << "TopAbs_EDGE";
        addOrRemovePathEdge(TopoDS::Edge(shape));
    }
}

void MireloDoc::setOrUnsetPathFace(const TopoDS_Face& face, bool wholeWire)
{
    reportSelection(selection.setOrUnsetFace(face, wholeWire));
}

void MireloDoc::addOrRemovePathEdge(const TopoDS_Edge& edge)
{
    reportSelection(selection.addOrRemoveEdge(edge));
}

void MireloDoc::removePathEdgeAt(int position)
{
    reportSelection(selection.removeEdgeAt(position));
}

void MireloDoc::removePathFace()
{
    reportSelection(selection.removeFace());
}

void MireloDoc::clearPathSelection()
{
    reportSelection(selection.clear());
}

void MireloDoc::reportSelection(SelectionOutcome outcome)
{
    if (outcome == SelectionOutcome::NotOnFace)
        warn(QStringLiteral("Wrong selection !\nOnly edges belonging to the selected face\n"
                            "could be added to the path."));
    else if (outcome != SelectionOutcome::Unchanged) {
        // Rows computed for another face or other edges are not this path's.
        forgetResults();
        showPathHighlight();
        emit pathSelectionChanged();
    }
}

void MireloDoc::showPathHighlight()
{
    removePathHighlight();
    if (context.IsNull())
        return;
    if (!selection.face().IsNull() && !part.aisShape.IsNull()) {
        pathHighlight = new PathHighlight(selection);
        part.aisShape->AddChild(pathHighlight);
        context->Display(pathHighlight, false);
    }
    context->UpdateCurrentViewer();
}

void MireloDoc::removePathHighlight()
{
    if (pathHighlight.IsNull())
        return;
    if (!context.IsNull())
        context->Remove(pathHighlight, false);
    if (pathHighlight->Parent())
        pathHighlight->Parent()->RemoveChild(pathHighlight);
    pathHighlight.Nullify();
}

void MireloDoc::refreshSelectionModes()
{
    activateSelectionMode(context, pickKind, part.aisShape, pathMode != PathKind::None);
}

void MireloDoc::pickWith(TopAbs_ShapeEnum kind)
{
    pickKind = kind;
    refreshSelectionModes();
    // The selection's highlight went with the modes: one redraw shows it gone.
    if (!context.IsNull())
        context->UpdateCurrentViewer();
}

void MireloDoc::slotNeutral()
{
    pickWith(TopAbs_SHAPE);
}

void MireloDoc::slotVertexSelection()
{
    pickWith(TopAbs_VERTEX);
}

void MireloDoc::slotEdgeSelection()
{
    pickWith(TopAbs_EDGE);
}

void MireloDoc::slotFaceSelection()
{
    pickWith(TopAbs_FACE);
}

void MireloDoc::slotCasColor()
{
    const std::optional<RgbColour> chosen = prompts->askColour();
    if (!chosen)
        return;
    // The chosen colour is sRGB; the nearest named colour keeps the old behaviour of the command.
    const Quantity_Color picked(chosen->red * 0.00392156862745098,
                                chosen->green * 0.00392156862745098,
                                chosen->blue * 0.00392156862745098, Quantity_TOC_sRGB);
    const Quantity_Color named(picked.Name());
    for (const Handle(AIS_InteractiveObject) & object : selectedObjects(context))
        context->SetColor(object, named, true);
}

void MireloDoc::slotCasShading()
{
    for (const Handle(AIS_InteractiveObject) & object : selectedObjects(context))
        context->SetDisplayMode(object, AIS_Shaded, true);
}

void MireloDoc::slotCasWireframe()
{
    for (const Handle(AIS_InteractiveObject) & object : selectedObjects(context))
        context->SetDisplayMode(object, AIS_WireFrame, true);
}
