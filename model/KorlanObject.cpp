#include "KorlanObject.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Axis2Placement.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopLoc_Location.hxx>
#include <gp.hxx>

#include <algorithm>

namespace {
// An axis marker a fifth of its solid's largest extent: it tells the frame without hiding the
// solid, and markers of solids of different sizes put their labels apart.
double markerSize(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    if (box.IsVoid())
        return KorlanObject::defaultMarkerSize;
    double xMin, yMin, zMin, xMax, yMax, zMax;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    const double extent = std::max({xMax - xMin, yMax - yMin, zMax - zMin});
    return extent > 0.0 ? extent / 5.0 : KorlanObject::defaultMarkerSize;
}
} // namespace

KorlanObject::KorlanObject() = default;

KorlanObject::~KorlanObject()
{
    // Release in the documented order: context, trihedron, display object, shape.
    context.Nullify();
    trihedron.Nullify();
    aisShape.Nullify();
    shape.Nullify();
}

void KorlanObject::setShape(TopoDS_Shape newShape)
{
    shape = newShape;
    aisShape = new AIS_Shape(shape);
    trihedron = new AIS_Trihedron(new Geom_Axis2Placement(gp::XOY()));
    trihedron->SetSize(markerSize(shape));
}

// The display asks the mesher again for a shape with any face whose mesh deviates from the
// surface by more than the display's deflection, which the mesher cannot avoid on some curved
// faces; the mesher then keeps a face's mesh only if it made that mesh in this process. A mesh
// handed over by the part reader would be made again on one core, and come out the same.
void KorlanObject::drawOwnTriangulation()
{
    aisShape->Attributes()->SetAutoTriangulation(false);
}

// Without a context (no 3D view yet) a solid has nothing to show: the display calls below
// then change nothing. None of them redraws: the owner redraws once a whole scene change is
// made, so that the user never waits for pictures nobody sees.
void KorlanObject::setColor(Quantity_NameOfColor color)
{
    if (!context.IsNull())
        context->SetColor(aisShape, Quantity_Color(color), false);
}

void KorlanObject::setMaterial(Graphic3d_NameOfMaterial material)
{
    if (!context.IsNull())
        context->SetMaterial(aisShape, Graphic3d_MaterialAspect(material), false);
}

void KorlanObject::display()
{
    if (aisShape.IsNull() || context.IsNull())
        return;
    context->Display(aisShape, false);
    context->Display(trihedron, false);
}

// Removed from the context rather than erased: hidden-line display shows erased objects again.
void KorlanObject::erase()
{
    if (aisShape.IsNull() || context.IsNull())
        return;
    context->Remove(aisShape, false);
    context->Remove(trihedron, false);
}

void KorlanObject::releaseShape()
{
    erase();
    trihedron.Nullify();
    aisShape.Nullify();
    shape.Nullify();
}

void KorlanObject::setBasePlacement(const gp_Trsf& placement)
{
    basePlacement = placement;
    currentPlacement = placement;
    locate(aisShape, currentPlacement);
    locate(trihedron, currentPlacement);
}

void KorlanObject::move(const gp_Trsf& motion)
{
    currentPlacement = motion;
    currentPlacement.Multiply(basePlacement);
    locate(aisShape, currentPlacement);
    locate(trihedron, currentPlacement);
}

void KorlanObject::move(double a11, double a12, double a13, double a14, double a21, double a22,
                        double a23, double a24, double a31, double a32, double a33, double a34)
{
    gp_Trsf motion;
    motion.SetValues(a11, a12, a13, a14, a21, a22, a23, a24, a31, a32, a33, a34);
    move(motion);
}

void KorlanObject::resetMotion()
{
    move(gp_Trsf());
}

void KorlanObject::showBasePlacement()
{
    locate(aisShape, basePlacement);
}

void KorlanObject::locate(const Handle(AIS_InteractiveObject) & object, const gp_Trsf& placement)
{
    // Before the first display there is nothing to place; only the placements are kept.
    if (object.IsNull())
        return;
    if (context.IsNull())
        object->SetLocalTransformation(placement);
    else
        context->SetLocation(object, TopLoc_Location(placement));
}
