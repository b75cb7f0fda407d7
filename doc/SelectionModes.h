#pragma once

#include <AIS_InteractiveContext.hxx>
#include <TopAbs_ShapeEnum.hxx>

// The one place that sets what a click picks. TopAbs_SHAPE picks whole objects (neutral);
// TopAbs_FACE, TopAbs_EDGE or TopAbs_VERTEX pick sub-shapes of every displayed shape.
// Axis markers and other non-shape objects stay pickable as whole objects only.
void activateSelectionMode(const Handle(AIS_InteractiveContext)& context, TopAbs_ShapeEnum type);
