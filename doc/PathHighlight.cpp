/*
 * Gathers the selected edges into one compound and sets the colours, offsets and line width on the
 * object's drawer, all in the constructor. Compute later hands the stored face and compound to the
 * shading and wireframe builders together with that drawer.
 */
#include "PathHighlight.h"

#include <BRep_Builder.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <StdPrs_ShadedShape.hxx>
#include <StdPrs_WFShape.hxx>

namespace {
constexpr Quantity_NameOfColor faceColour = Quantity_NOC_ORANGE;
constexpr Quantity_NameOfColor edgeColour = Quantity_NOC_GREEN;
constexpr double edgeWidth = 4.0;
} // namespace

PathHighlight::PathHighlight(const PathSelection& selection) : face(selection.face())
{
    BRep_Builder builder;
    builder.MakeCompound(edges);
    for (const PathEdge& pathEdge : selection.edges())
        builder.Add(edges, pathEdge.edge);

    SetTypeOfPresentation(PrsMgr_TOP_AllView);
    // The drawer gets a shading aspect of its own first, so that the settings below do not change
    // one shared with other objects.
    myDrawer->SetupOwnShadingAspect();
    myDrawer->ShadingAspect()->SetColor(faceColour);
    myDrawer->ShadingAspect()->SetMaterial(Graphic3d_NOM_PLASTIC);
    // The tint lies on the workpiece's own face: drawn a little nearer, it is never hidden
    // by the face it covers.
    myDrawer->ShadingAspect()->Aspect()->SetPolygonOffsets(Aspect_POM_Fill, -1.0f, -2.0f);
    myDrawer->SetFaceBoundaryDraw(false);
    myDrawer->SetWireAspect(new Prs3d_LineAspect(edgeColour, Aspect_TOL_SOLID, edgeWidth));
}

void PathHighlight::Compute(const Handle(PrsMgr_PresentationManager) &,
                            const Handle(Prs3d_Presentation) & presentation, const Standard_Integer)
{
    // A null face is skipped, and the edges are still drawn.
    if (!face.IsNull())
        StdPrs_ShadedShape::Add(presentation, face, myDrawer);
    StdPrs_WFShape::Add(presentation, edges, myDrawer);
}
