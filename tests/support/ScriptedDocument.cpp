/*
 * Sets up a document for tests and wraps the usual first steps: placing the solids, putting a part
 * on the table and picking a face's wire.
 */
#include "ScriptedDocument.h"

#include "MachineLayout.h"
#include "SampleParts.h"

ScriptedDocument::ScriptedDocument()
{
    // prompts is declared before doc and therefore destroyed after it, so this pointer outlives
    // its user.
    doc.prompts = &prompts;
    doc.machine.resetPlacements();
    doc.initPath();
    doc.initSimulation();
}

void ScriptedDocument::placeMachineSolids()
{
    for (const machinelayout::Solid& solid : machinelayout::solidsInReadingOrder(doc.machine))
        solid.object->setBasePlacement(solid.basePlacement);
}

TopoDS_Shape ScriptedDocument::placeSamplePart(const std::string& fileName)
{
    const TopoDS_Shape part = samplePart(fileName);
    doc.part.setShape(part);
    return part;
}

void ScriptedDocument::pickOuterWire(const TopoDS_Face& face)
{
    doc.pathMode = PathKind::OuterWire;
    doc.applyPick(face);
}

void ScriptedDocument::pickOuterWireOfLoneFace(const TopoDS_Face& face)
{
    // The face must become the part before the pick, as a face off the table makes no path.
    doc.part.setShape(face);
    pickOuterWire(face);
}

TopoDS_Face ScriptedDocument::pickOuterWireOfLoneFace(const std::string& fileName,
                                                      GeomAbs_SurfaceType kind)
{
    const TopoDS_Face face = sampleFace(fileName, kind);
    pickOuterWireOfLoneFace(face);
    return face;
}
