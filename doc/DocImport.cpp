// Reading the workpiece and the machine solids into the scene, and posing the machine.
#include "MireloDoc.h"

#include "KinematicChain.h"
#include "KorlanTool.h"
#include "MachineLayout.h"
#include "MachineSolids.h"
#include "PartReadProgress.h"
#include "UserPrompts.h"

#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopLoc_Location.hxx>

#include <QCoreApplication>
#include <QDir>

#include <optional>
#include <system_error>
#include <utility>

bool MireloDoc::displayPart(const QString& fileName)
{
    const PartReadResult read = readPart(fileName);
    if (!read.ok())
        return false;
    showPart(read);
    return true;
}

PartReadResult MireloDoc::readPart(const QString& fileName)
{
    const std::unique_ptr<PartReadProgress> progress = prompts->showPartReadProgress();
    PartReadResult read = readPartGuarded(fileName, progress.get());
    if (!read.ok() && read.error != PartReadError::Cancelled)
        warn(read.message);
    return read;
}

void MireloDoc::showPart(const PartReadResult& read)
{
    modelledPart = read.shape;
    // A part the kernel cannot move is shown where it was modelled, after the warning.
    const std::optional<TopoDS_Shape> shape = placedOrWarned(placement);
    if (!shape)
        placement = {};
    showPartShape(shape.value_or(read.shape));
    if (!read.warning.isEmpty())
        warn(read.warning);
}

void MireloDoc::showPartShape(const TopoDS_Shape& shape)
{
    removePathHighlight();
    part.releaseShape();
    part.context = context;
    part.setShape(shape);
    // The reader meshed every face with the display's deflection and angle, and a placed copy
    // carries that mesh: the display draws it as it is and meshes nothing more.
    if (StdPrs_ToolTriangulatedShape::IsTriangulated(shape))
        part.drawOwnTriangulation();
    part.setColor(machinelayout::partColor);
    warnedSolids &= ~(1u << unsigned(collision::Body::Part));
    part.setMaterial(machinelayout::material);
    part.resetMotion();
    part.display();
    refreshSelectionModes();
    showPathHighlight();
}

void MireloDoc::startMakingMachineShapes()
{
    if (machineShapesAhead.valid())
        return;
    // The directory to read, unless its solids are read already.
    const QString toRead =
        machineShapes.directory != machineDirectory ? machineDirectory : QString();
    const ToolSettings& sizes = std::as_const(machine).toolSettings();
    const double diameter = sizes.diameter;
    const double length = sizes.length;
    const auto make = [toRead, diameter, length] {
        MachineShapesAhead ahead{
            {}, std::nullopt, diameter, length, KorlanTool::solid(diameter, length)};
        // Meshed as the display meshes a shape with its default settings, the tool shows
        // without being meshed on the window's thread.
        StdPrs_ToolTriangulatedShape::Tessellate(ahead.tool, new Prs3d_Drawer());
        if (!toRead.isEmpty()) {
            ahead.directory = toRead;
            ahead.solids = readMachineSolids(toRead);
        }
        return ahead;
    };
    try {
        machineShapesAhead = std::async(std::launch::async, make);
    } catch (const std::system_error&) {
        // No thread to spare: importMachineShapes makes them itself.
    }
}

void MireloDoc::importMachineShapes()
{
    // Removed, not only erased: hidden-line display would show erased objects again.
    removePathHighlight();
    if (!context.IsNull())
        context->RemoveAll(false);
    machine.resetPlacements();

    const auto solids = machinelayout::solidsInReadingOrder(machine);
    // What was made ahead, if anything: of no use for another directory or another tool.
    std::optional<MachineShapesAhead> ahead;
    if (machineShapesAhead.valid())
        ahead = machineShapesAhead.get();
    if (machineShapes.directory != machineDirectory) {
        machineShapes = {};
        const bool readAhead =
            ahead && !ahead->directory.isEmpty() && ahead->directory == machineDirectory;
        const std::optional<MachineSolidShapes> read =
            readAhead ? std::move(ahead->solids) : readMachineSolids(machineDirectory);
        if (!read) {
            prompts->inform(
                QStringLiteral("Importing machine shapes"),
                QStringLiteral("Shape(s) not found.\nCheck the Machine directory path!"));
            return;
        }
        machineShapes = {machineDirectory, *read};
    }
    const std::array<TopoDS_Shape, 5>& shapes = machineShapes.shapes;
    // Every solid is shown in its own colour again.
    warnedSolids = 0;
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
    if (ahead && ahead->toolDiameter == tool.diameter && ahead->toolLength == tool.length)
        tool.setShape(ahead->tool);
    else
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
    // The warning colour belongs to the frames of the joint table, not to this pose.
    showCollidingSolids(0);
    poseMachine(X, Y, Z, A, C);
}

void MireloDoc::poseMachine(double X, double Y, double Z, double A, double C)
{
    const kinematics::SolidMotions motions =
        kinematics::solidMotions(machine.geometry(), {X, Y, Z, A, C});
    machine.tool->move(motions.tool);
    machine.tableZ.move(motions.head);
    part.move(motions.part);
    machine.tableC.move(motions.cTable);
    // The path's drawing is in the part's coordinates: it rides with the part.
    if (!pathDrawingObject.IsNull() && !context.IsNull())
        context->SetLocation(pathDrawingObject, TopLoc_Location(part.currentPlacement));
    machine.tableA.move(motions.trunnion);
    machine.tableXY.move(motions.xyTable);
    if (!context.IsNull())
        context->UpdateCurrentViewer();
}
