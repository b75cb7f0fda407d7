#pragma once

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <gp_Pnt.hxx>

#include <vector>

// The drawing of a path's poses: one polyline through its points, drawn as a single primitive
// of the graphic driver (a few bytes a point) rather than as one kernel edge per segment. It
// has no selection: the path is shown, not picked.
class PathPolyline : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTI_INLINE(PathPolyline, AIS_InteractiveObject)
public:
    // Copies the points into the vertex array once, a point repeated at once only once; with
    // fewer than two points there is no line.
    explicit PathPolyline(const std::vector<gp_Pnt>& points);

    // The number of vertices of the line.
    int pointCount() const;

private:
    void Compute(const Handle(PrsMgr_PresentationManager) & manager,
                 const Handle(Prs3d_Presentation) & presentation,
                 const Standard_Integer mode) override;
    void ComputeSelection(const Handle(SelectMgr_Selection) & selection,
                          const Standard_Integer mode) override;

    Handle(Graphic3d_ArrayOfPolylines) line;
};
