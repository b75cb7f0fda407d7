#include "PathPolyline.h"

#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Precision.hxx>
#include <Prs3d_Presentation.hxx>

namespace {

// Where two pieces of the path meet the point comes twice, at times off by rounding only:
// the second one adds nothing to the line.
bool repeats(const std::vector<gp_Pnt>& points, std::size_t i)
{
    return i > 0 && points[i].Distance(points[i - 1]) < Precision::Confusion();
}

} // namespace

PathPolyline::PathPolyline(const std::vector<gp_Pnt>& points)
{
    int vertices = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices += repeats(points, i) ? 0 : 1;
    if (vertices >= 2) {
        line = new Graphic3d_ArrayOfPolylines(vertices);
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!repeats(points, i))
                line->AddVertex(points[i]);
    }
    SetColor(Quantity_NOC_WHITE);
    // Lines only: hidden-line removal has nothing to hide on them.
    SetTypeOfPresentation(PrsMgr_TOP_AllView);
}

int PathPolyline::pointCount() const
{
    return line.IsNull() ? 0 : line->VertexNumber();
}

void PathPolyline::Compute(const Handle(PrsMgr_PresentationManager) &,
                           const Handle(Prs3d_Presentation) & presentation, const Standard_Integer)
{
    if (line.IsNull())
        return;
    const Handle(Graphic3d_Group) group = presentation->NewGroup();
    group->SetGroupPrimitivesAspect(
        new Graphic3d_AspectLine3d(myDrawer->Color(), Aspect_TOL_SOLID, 1.0));
    group->AddPrimitiveArray(line);
}

void PathPolyline::ComputeSelection(const Handle(SelectMgr_Selection) &, const Standard_Integer) {}
