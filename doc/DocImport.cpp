// Reading the workpiece and the machine solids into the scene, and posing the machine.
#include "MireloDoc.h"

#include "KinematicChain.h"
#include "KorlanTool.h"
#include "MachineLayout.h"
#include "PartReadProgress.h"
#include "UserPrompts.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopLoc_Location.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <system_error>
#include <utility>


namespace {
// The machine's files carry the mesh the display would make: read, they show at once.
TopoDS_Shape readMachineFile(const QString& path)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, QFile::encodeName(path).constData(), builder);
    return shape;
}

std::array<const char*, 5> machineFileNames(const std::array<machinelayout::Solid, 5>& solids)
{
    std::array<const char*, 5> names{};
    for (std::size_t i = 0; i < solids.size(); ++i)
        names[i] = solids[i].fileName;
    return names;
}
} // namespace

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
    part.setMaterial(machinelayout::material);
    part.resetMotion();
    part.display();
    refreshSelectionModes();
    showPathHighlight();
}

MireloDoc::MachineShapes MireloDoc::readMachineShapes(const QString& directory,
                                                     const std::array<const char*, 5>& fileNames)
{
    MachineShapes read{directory, {}};
    for (std::size_t i = 0; i < fileNames.size(); ++i) {
        read.shapes[i] = readMachineFile(QDir(directory).filePath(QString::fromLatin1(fileNames[i])));
        if (read.shapes[i].IsNull())
            break;
    }
    return read;
}

void MireloDoc::startMakingMachineShapes()
{
    if (machineShapesAhead.valid())
        return;
    std::optional<std::pair<QString, std::array<const char*, 5>>> toRead;
    if (machineShapes.directory != machineDirectory)
        toRead.emplace(machineDirectory, machineFileNames(machinelayout::solidsInReadingOrder(machine)));
    const ToolSettings& sizes = std::as_const(machine).toolSettings();
    const double diameter = sizes.diameter;
    const double length = sizes.length;
    const auto make = [toRead, diameter, length] {
        MachineShapesAhead ahead{std::nullopt, diameter, length, KorlanTool::solid(diameter, length)};
        // Meshed as the display meshes a shape with its default settings, the tool shows
        // without being meshed on the window's thread.
        StdPrs_ToolTriangulatedShape::Tessellate(ahead.tool, new Prs3d_Drawer());
        if (toRead)
            ahead.solids = readMachineShapes(toRead->first, toRead->second);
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
        MachineShapes read = ahead && ahead->solids && ahead->solids->directory == machineDirectory
            ? std::move(*ahead->solids)
            : readMachineShapes(machineDirectory, machineFileNames(solids));
        const auto missing = [](const TopoDS_Shape& shape) { return shape.IsNull(); };
        if (std::any_of(read.shapes.begin(), read.shapes.end(), missing)) {
            prompts->inform(QStringLiteral("Importing machine shapes"),
                            QStringLiteral("Shape(s) not found.\nCheck the Machine directory path!"));
            return;
        }
        machineShapes = std::move(read);
    }
    const std::array<TopoDS_Shape, 5>& shapes = machineShapes.shapes;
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
