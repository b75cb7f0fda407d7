#include "SelectionModes.h"

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <SelectMgr_SelectionManager.hxx>
#include <TopExp_Explorer.hxx>

namespace {
// Edges drawn a few pixels off still hit: thin lines are hard to click exactly.
constexpr int pickPixelTolerance = 4;
// How many pixels across an edge of the workpiece is taken: a line one pixel wide is easy to
// miss, and nothing else of the workpiece competes for a click in the edge mode.
constexpr int edgeSensitivity = 8;

// The selection mode an object gets for the asked type, or -1 for none.
int modeFor(const Handle(AIS_InteractiveObject) & object, TopAbs_ShapeEnum type,
            const Handle(AIS_InteractiveObject) & workpiece, bool workpieceOnly)
{
    if (type == TopAbs_SHAPE)
        return 0;
    if (object == workpiece)
        return AIS_Shape::SelectionMode(type);
    if (workpieceOnly)
        return -1;
    const Handle(AIS_Shape) shape = Handle(AIS_Shape)::DownCast(object);
    const bool isSolid = !shape.IsNull() && TopExp_Explorer(shape->Shape(), TopAbs_FACE).More();
    return isSolid ? 0 : -1;
}
} // namespace

void preparePicking(const Handle(AIS_InteractiveContext) & context)
{
    context->SetPixelTolerance(pickPixelTolerance);
    context->SetAutoActivateSelection(false);
}

void activateSelectionMode(const Handle(AIS_InteractiveContext) & context, TopAbs_ShapeEnum type,
                           const Handle(AIS_InteractiveObject) & workpiece, bool workpieceOnly)
{
    if (context.IsNull())
        return;
    context->ClearSelected(false);
    AIS_ListOfInteractive objects;
    context->DisplayedObjects(objects);
    for (const Handle(AIS_InteractiveObject) & object : objects) {
        context->Deactivate(object);
        const int mode = modeFor(object, type, workpiece, workpieceOnly);
        if (mode < 0)
            continue;
        // Displayed without a mode, an object is not known to the selection yet.
        context->SelectionManager()->Load(object);
        context->Activate(object, mode);
        if (object == workpiece && type == TopAbs_EDGE)
            context->SetSelectionSensitivity(object, mode, edgeSensitivity);
    }
}
