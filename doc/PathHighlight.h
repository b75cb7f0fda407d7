#pragma once

#include "PathSelection.h"

#include <AIS_InteractiveObject.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

// What the path holds, shown over the workpiece: its face tinted and its edges drawn thick in
// another colour. It is given in the workpiece's own coordinates; as a child of the
// workpiece's display object it takes the workpiece's placement whenever that moves. It draws
// no hidden-line version (hidden-line removal leaves it alone) and offers nothing to pick.
class PathHighlight : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTI_INLINE(PathHighlight, AIS_InteractiveObject)
public:
    explicit PathHighlight(const PathSelection& selection);

    bool AcceptDisplayMode(const Standard_Integer mode) const override { return mode == 0; }

private:
    void Compute(const Handle(PrsMgr_PresentationManager) & manager,
                 const Handle(Prs3d_Presentation) & presentation,
                 const Standard_Integer mode) override;
    void ComputeSelection(const Handle(SelectMgr_Selection) &, const Standard_Integer) override {}

    TopoDS_Face face;
    TopoDS_Compound edges;
};
