#include "SelectionModes.h"

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>

void activateSelectionMode(const Handle(AIS_InteractiveContext)& context, TopAbs_ShapeEnum type)
{
    if (context.IsNull())
        return;
    context->ClearSelected(false);
    AIS_ListOfInteractive objects;
    context->DisplayedObjects(objects);
    for (const Handle(AIS_InteractiveObject)& object : objects) {
        const bool isShape = !Handle(AIS_Shape)::DownCast(object).IsNull();
        const int mode = (isShape && type != TopAbs_SHAPE) ? AIS_Shape::SelectionMode(type) : 0;
        context->Deactivate(object);
        context->Activate(object, mode);
    }
    context->UpdateCurrentViewer();
}
