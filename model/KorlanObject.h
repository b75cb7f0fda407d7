#pragma once

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <AIS_Trihedron.hxx>
#include <Graphic3d_NameOfMaterial.hxx>
#include <Quantity_NameOfColor.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <QObject>

// One displayed solid: its shape, display object, axis marker, rest placement and current motion.
// Its display calls do not redraw the viewer; the owner does, once per change of the scene.
class KorlanObject : public QObject
{
    Q_OBJECT
public:
    KorlanObject();
    ~KorlanObject() override;

    // Replaces the shape and builds new display objects, the axis marker sized to the solid;
    // the old ones are released, not removed from the context.
    void setShape(TopoDS_Shape newShape);
    // Draws the shape with the triangulation its faces carry and never meshes it again: for a
    // shape meshed for display beforehand, by the part reader. Call it after setShape.
    void drawOwnTriangulation();
    void setColor(Quantity_NameOfColor color);
    void setMaterial(Graphic3d_NameOfMaterial material);
    void display();
    // Takes the solid and its axis marker out of the context.
    void erase();
    // Removes the solid from the context and forgets its shape and display objects.
    void releaseShape();

    // Sets the rest placement and shows the solid there.
    void setBasePlacement(const gp_Trsf& placement);
    // Shows the solid at motion × base; motions replace each other, they never accumulate.
    void move(const gp_Trsf& motion);
    // The same with the motion given as three rows of (rotation | translation).
    void move(double a11, double a12, double a13, double a14, double a21, double a22, double a23,
              double a24, double a31, double a32, double a33, double a34);
    void resetMotion();
    // Shows the solid alone at its rest placement; the trihedron and currentPlacement stay.
    void showBasePlacement();

    // The size of the axis marker of a solid with no extent to measure.
    static constexpr double defaultMarkerSize = 10.0;

    TopoDS_Shape shape;
    Handle(AIS_Shape) aisShape;
    Handle(AIS_Trihedron) trihedron;
    gp_Trsf basePlacement;
    gp_Trsf currentPlacement;
    Handle(AIS_InteractiveContext) context;

private:
    void locate(const Handle(AIS_InteractiveObject) & object, const gp_Trsf& placement);
};
