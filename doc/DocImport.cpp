// Reading the workpiece and the machine solids into the scene, and posing the machine.
#include "MireloDoc.h"

#include "MachineLayout.h"
#include "PartFile.h"
#include "UserPrompts.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopLoc_Location.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <cmath>

namespace {
// Moves a solid by the rows of (rotation | translation) given in one array.
void moveBy(KorlanObject& solid, const std::array<double, 12>& m)
{
    solid.move(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
}

TopoDS_Shape readMachineFile(const QString& path)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, QFile::encodeName(path).constData(), builder);
    return shape;
}
} // namespace

bool MireloDoc::displayPart(const QString& fileName)
{
    removePathHighlight();
    part.releaseShape();
    const TopoDS_Shape shape = readPartFile(fileName);
    if (shape.IsNull()) {
        if (!context.IsNull())
            context->UpdateCurrentViewer();
        warn(QStringLiteral("Cannot read the part file\n%1 !").arg(fileName));
        return false;
    }
    part.context = context;
    part.setShape(shape);
    part.setColor(machinelayout::partColor);
    part.setMaterial(machinelayout::material);
    part.display();
    refreshSelectionModes();
    showPathHighlight();
    return true;
}

void MireloDoc::importMachineShapes()
{
    // Removed, not only erased: hidden-line display would show erased objects again.
    removePathHighlight();
    context->RemoveAll(true);
    machine.resetPlacements();

    const auto solids = machinelayout::solidsInReadingOrder(machine);
    std::array<TopoDS_Shape, 5> shapes;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        shapes[i] = readMachineFile(QDir(machineDirectory).filePath(solids[i].fileName));
        if (shapes[i].IsNull()) {
            prompts->inform(QStringLiteral("Importing machine shapes"),
                            QStringLiteral("Shape(s) not found.\nCheck the Machine directory path!"));
            return;
        }
    }
    // Displayed in the order head, C table, trunnion, X/Y table, frame.
    for (std::size_t i : {2, 4, 3, 1, 0}) {
        KorlanObject& solid = *solids[i].object;
        solid.context = context;
        solid.setShape(shapes[i]);
        solid.setColor(solids[i].color);
        solid.setMaterial(machinelayout::material);
        solid.setBasePlacement(solids[i].basePlacement);
        solid.display();
    }
    KorlanTool& tool = *machine.tool;
    tool.buildShape();
    tool.context = context;
    tool.setColor(machinelayout::toolColor);
    tool.setMaterial(machinelayout::material);
    tool.display();
    refreshSelectionModes();
}

void MireloDoc::reachPoint(const gp_Pnt& point, const gp_Dir& normal)
{
    double X = 0.0, Y = 0.0, Z = 0.0, A = 0.0, C = 0.0;
    machine.inverseKinematics(point, normal, X, Y, Z, A, C);
    poseMachine(X, Y, Z, A, C);
}

void MireloDoc::poseMachine(double X, double Y, double Z, double A, double C)
{
    const double a = kinematics::degToRad(A);
    const double c = kinematics::degToRad(C);
    const double sa = std::sin(a), ca = std::cos(a);
    const double sc = std::sin(c), cc = std::cos(c);
    const double K = machine.pivotOffset;
    const double L = machine.tool->length;

    machine.tool->move(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, Z - L);
    machine.tableZ.move(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, Z - L);
    // The table chain: C about the workpiece Z axis, then A about the line y = 0, z = -K,
    // then the X/Y translation.
    const std::array<double, 12> table{cc, -sc, 0, X,
                                       ca * sc, ca * cc, -sa, Y - K * sa,
                                       sa * sc, sa * cc, ca, K * ca - K};
    moveBy(part, table);
    moveBy(machine.tableC, table);
    // The path's drawing is in the part's coordinates: it rides with the part.
    if (!pathDrawingObject.IsNull() && !context.IsNull())
        context->SetLocation(pathDrawingObject, TopLoc_Location(part.currentPlacement));
    machine.tableA.move(1, 0, 0, X, 0, ca, -sa, Y - K * sa, 0, sa, ca, K * ca - K);
    machine.tableXY.move(1, 0, 0, X, 0, 1, 0, Y, 0, 0, 1, 0);
    if (!context.IsNull())
        context->UpdateCurrentViewer();
}
