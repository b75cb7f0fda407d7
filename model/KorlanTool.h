#pragma once

#include "KorlanObject.h"
#include "ToolSettings.h"

// The ball-end mill in the head, displayed: its sizes and the solid made from them.
class KorlanTool : public KorlanObject, public ToolSettings
{
public:
    KorlanTool();

    // Builds the solid (tip at the origin, axis +Z) and makes it the shape; needs isBuildable.
    void buildShape();
    // The solid of a tool of these sizes; touches no display, so any thread may make it.
    static TopoDS_Shape solid(double diameter, double length);
};
