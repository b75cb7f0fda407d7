#pragma once

#include "MireloDoc.h"
#include "ScriptedPrompts.h"

#include <GeomAbs_SurfaceType.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <string>

// A document as the program starts it, with no 3D view and no path panel: the machine at
// rest, the path and the simulation at their defaults, and every question answered by the
// script in `prompts`. Tests derive their fixture from it, or hold one.
struct ScriptedDocument
{
    ScriptedDocument();
    ScriptedDocument(const ScriptedDocument&) = delete;
    ScriptedDocument& operator=(const ScriptedDocument&) = delete;

    // Sets each machine solid's base placement as the program does when it reads the solids.
    void placeMachineSolids();

    // Puts the sample part of data/parts on the table; returns its shape.
    TopoDS_Shape placeSamplePart(const std::string& fileName);

    // Picks the face in outer-wire mode: the path takes every edge of its outer wire. Only the
    // faces of the part on the table make a path.
    void pickOuterWire(const TopoDS_Face& face);

    // Puts the face alone on the table, standing for the part, and picks its outer wire.
    void pickOuterWireOfLoneFace(const TopoDS_Face& face);
    // The same with the first face of the given kind on a sample part; returns that face.
    TopoDS_Face pickOuterWireOfLoneFace(const std::string& fileName, GeomAbs_SurfaceType kind);

    ScriptedPrompts prompts;
    MireloDoc doc;
};
