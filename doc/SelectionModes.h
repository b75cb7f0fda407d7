#pragma once

#include <AIS_InteractiveContext.hxx>
#include <TopAbs_ShapeEnum.hxx>

// The one place that sets what a click picks, object by object.
//
// Settings of a new context: picks forgive a few pixels, and displaying an object makes it
// pickable in no way until activateSelectionMode gives every displayed object its mode.
void preparePicking(const Handle(AIS_InteractiveContext) & context);

// TopAbs_SHAPE picks whole objects (neutral). TopAbs_FACE, TopAbs_EDGE or TopAbs_VERTEX pick
// sub-shapes of the workpiece alone, its edges from a few pixels away. The other solids stay
// pickable as whole objects in those modes, so that a click on them never reaches the
// workpiece behind them, unless `workpieceOnly` (while a path is chosen: a click near an edge
// of the part must not take the C table beneath it); axis markers and line drawings are
// pickable at neutral only, so that they never take a pick from the workpiece.
// It does not redraw: the caller redraws once its whole change of the scene is made.
void activateSelectionMode(const Handle(AIS_InteractiveContext) & context, TopAbs_ShapeEnum type,
                           const Handle(AIS_InteractiveObject) & workpiece, bool workpieceOnly);
