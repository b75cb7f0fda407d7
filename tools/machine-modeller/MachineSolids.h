#pragma once

#include <TopoDS_Shape.hxx>

// The machine's five solids, each in world coordinates with every joint at rest, except
// the head, which is built in its own coordinates (origin 50 mm above and 150 mm behind
// the spindle nose).
namespace machine {

// Bed and column, fixed.
TopoDS_Shape frame();

// Saddle and slab with the two bearing pillars that hold the trunnion's journals.
TopoDS_Shape xyTable();

// The cradle that tilts about the A axis: plate, two arms, two journals.
TopoDS_Shape trunnion();

// The rotary table, a slotted disc whose top face is z = 0.
TopoDS_Shape cTable();

// The Z head: body, spindle housing, spindle motor and spindle nose, in head coordinates.
TopoDS_Shape head();

} // namespace machine
