#include "BatchRun.h"

#include "BatchFaces.h"
#include "BatchOptions.h"
#include "BatchOutputs.h"
#include "BatchPrompts.h"
#include "BatchSimulationFiles.h"
#include "BatchText.h"
#include "BatchTraces.h"
#include "CollisionRun.h"
#include "CollisionText.h"
#include "ComputeProgress.h"
#include "ComputeSteps.h"
#include "DocumentRecord.h"
#include "GCodeRun.h"
#include "InstalledData.h"
#include "KorlanPath.h"
#include "MachineSettings.h"
#include "MachineSolids.h"
#include "PartReader.h"
#include "PathOnPart.h"
#include "PathSelection.h"
#include "PlacedPart.h"
#include "PoseCheck.h"
#include "PoseCheckText.h"
#include "ProgramTable.h"
#include "ResultFiles.h"
#include "SettingEdits.h"

#include <Standard_Failure.hxx>

#include <QDir>

#include <cstdio>
#include <exception>
#include <new>

namespace {

// A message of the run on the error stream, as one line.
void printMessage(const QString& text)
{
    printText(stderr, QStringLiteral("mirelo: ") + messageLine(text) + QLatin1Char('\n'));
}

// A warning of the document without its " !".
QString plainWarning(QString text)
{
    if (text.endsWith(QLatin1String(" !")))
        text.chop(2);
    return text;
}

// The part, read as the window reads it, with the reader's own reason when it cannot be; a
// shape that fails the kernel's check is used, as in the window, after a warning.
TopoDS_Shape readPart(const QString& fileName)
{
    // Nothing is shown, so the reader need not mesh the part.
    const PartReadResult read =
        readPartGuarded(fileName, nullptr, defaultPartReadLimits(), PartMeshing::None);
    if (!read.ok())
        throw BatchError{QStringLiteral("--part: ") + read.message};
    if (!read.warning.isEmpty())
        printMessage(QStringLiteral("warning: --part: ") + read.warning);
    return read.shape;
}

std::vector<TopoDS_Face> facesOf(const TopoDS_Shape& part, const QString& partFile)
{
    std::vector<TopoDS_Face> faces = partFaces(part);
    if (faces.empty())
        throw BatchError{QStringLiteral("--part %1: the shape has no face").arg(partFile)};
    return faces;
}

// The face the command line names.
TopoDS_Face chosenFace(const std::vector<TopoDS_Face>& faces, const BatchOptions& options)
{
    if (options.face > int(faces.size()))
        throw BatchError{
            QStringLiteral("--face %1: the part has %2 faces").arg(options.face).arg(faces.size())};
    return faces[options.face - 1];
}

// What a batch run computes on: the machine's values, the path and the face and edges chosen
// for it, with no display. The window's document holds the same over its solids.
struct BatchJob
{
    BatchJob()
    {
        path.machine = &machine;
        path.pivotOffset = machine.pivotOffset;
        path.toolLength = machine.toolSettings().length;
    }
    BatchJob(const BatchJob&) = delete;
    BatchJob& operator=(const BatchJob&) = delete;

    // The path kind the command line chose: the whole outer wire without --edges.
    PathKind kind() const { return wholeWire ? PathKind::OuterWire : PathKind::CustomPath; }

    MachineSettings machine;
    KorlanPath path;
    // The part at its placement: the faces are numbered on it as on the part read.
    TopoDS_Shape part;
    PartPlacement placement;
    PathSelection selection;
    bool wholeWire = true;
    PoseCheck check;
    CollisionChecker collisions;
    bool computed = false;
    // The program line of each row when the rows come from --program; empty otherwise.
    std::vector<ProgramLine> lines;
    // How long that program runs (minutes).
    std::optional<double> programMinutes;
};

// The options and the tool as the window leaves them after its Options and Edit the tool
// commands were given the flags' values.
void prepare(BatchJob& job, BatchPrompts& prompts, const BatchOptions& options)
{
    if (!options.settingsFile.isEmpty())
        if (const std::optional<QString> error =
                readSettingsFile(options.settingsFile, job.machine, job.path, job.placement))
            throw BatchError{*error};
    SolverOptions solverOptions = solverOptionsOf(job.path, job.machine);
    prompts.editOptions(solverOptions);
    if (const std::optional<QString> refusal = optionsRefusal(solverOptions))
        throw BatchError{plainWarning(*refusal)};
    applySolverOptions(solverOptions, job.path, job.machine);
    if (options.toolLength || options.toolDiameter) {
        ToolSettings& tool = job.machine.toolSettings();
        ToolSize size{tool.diameter, tool.length};
        prompts.editTool(size);
        if (!ToolSettings::isBuildable(size.diameter, size.length))
            throw BatchError{
                QStringLiteral("--tool-diameter %1 --tool-length %2: no tool can be made "
                               "(the length must be above half the diameter)")
                    .arg(size.diameter)
                    .arg(size.length)};
        if (const std::optional<QString> refusal = toolRefusal(size))
            throw BatchError{plainWarning(*refusal)};
        tool.diameter = size.diameter;
        tool.length = size.length;
        job.path.toolLength = size.length;
    }
}

// The flag that sets the placement, as its refusals name it.
QString placementFlags(const BatchOptions& options)
{
    QStringList given;
    if (options.place)
        given << QStringLiteral("--place %1,%2,%3,%4")
                     .arg(options.place->x)
                     .arg(options.place->y)
                     .arg(options.place->z)
                     .arg(options.place->cDeg);
    if (options.placeOnTable)
        given << QStringLiteral("--place-on-table");
    return given.join(QLatin1Char(' '));
}

// Puts the part read where the flags (or the settings file) place it, as the window's
// placement dialog would.
void placePart(BatchJob& job, BatchPrompts& prompts, const TopoDS_Shape& read,
               const BatchOptions& options)
{
    if (options.place || options.placeOnTable) {
        const OnTheTable onTheTable = [&read](double cDeg) {
            return placedpart::onTheTable(read, cDeg);
        };
        if (!prompts.editPlacement(job.placement, onTheTable))
            throw BatchError{QStringLiteral("%1: the part has no extent to stand on the table")
                                 .arg(placementFlags(options))};
    }
    if (const std::optional<QString> refusal = placementRefusal(job.placement))
        throw BatchError{QStringLiteral("%1: %2").arg(options.place || options.placeOnTable
                                                          ? placementFlags(options)
                                                          : QStringLiteral("--settings"),
                                                      *refusal)};
    job.part = placedpart::placed(read, job.placement);
}

// Puts the face and its edges on the path, as picks in the window would.
void selectPath(BatchJob& job, const TopoDS_Face& face, const BatchOptions& options)
{
    const bool wholeWire = options.edges.empty();
    job.wholeWire = wholeWire;
    job.selection.setOrUnsetFace(face, wholeWire);
    const std::vector<TopoDS_Edge> wire = job.selection.faceEdges();
    for (std::size_t i = 0; i < options.edges.size(); ++i) {
        const int edge = options.edges[i];
        const auto notOnWire = [&] {
            return BatchError{
                QStringLiteral("--edges: edge %1 is not on the outer wire of face %2, "
                               "which has %3 edges")
                    .arg(edge)
                    .arg(options.face)
                    .arg(wire.size())};
        };
        if (edge > int(wire.size()))
            throw notOnWire();
        // A seam edge comes twice on the wire; given twice it would leave the path again.
        for (std::size_t j = 0; j < i; ++j)
            if (wire[options.edges[j] - 1].IsSame(wire[edge - 1]))
                throw BatchError{QStringLiteral("--edges: edges %1 and %2 are the same edge")
                                     .arg(options.edges[j])
                                     .arg(edge)};
        if (job.selection.addOrRemoveEdge(wire[edge - 1]) == SelectionOutcome::NotOnFace)
            throw notOnWire();
    }
    job.path.face = job.selection.face();
    job.path.edges = job.selection.edgeSequence();
}

// The collision check of the rows on the machine's solids, as the window makes it after a
// compute.
void checkCollisions(BatchJob& job, BatchPrompts& prompts)
{
    const QString directory = dataDirectory(QStringLiteral("machine"));
    const std::optional<MachineSolidShapes> solids = readMachineSolids(directory);
    if (!solids)
        throw BatchError{
            QStringLiteral("%1: the machine's solids cannot be read, and the collision "
                           "check needs them")
                .arg(QDir(directory).absolutePath())};
    const ToolSettings& tool = job.machine.toolSettings();
    bool computing = false;
    job.check.collisions = job.collisions.check(
        {*solids, job.part, tool.diameter, tool.length, job.machine.pivotOffset},
        *job.path.jointCoordinates, PoseCheckSettings().nearMissMm, job.path, prompts, computing);
}

// The compute command of the window.
void compute(BatchJob& job, BatchPrompts& prompts)
{
    if (job.path.edges.IsEmpty())
        throw BatchError{QStringLiteral("No edge selected")};
    bool computing = false;
    const std::optional<ComputeRun> run = computeJoints(job.path, prompts, computing);
    if (!prompts.warnings().isEmpty())
        throw BatchError{plainWarning(prompts.warnings().first())};
    job.computed = run && run->computed;
    if (!job.computed)
        throw BatchError{QStringLiteral("the computation did not finish")};
}

// The check's thresholds for the job's rows: a program's rows are not checked for jumps, since
// its moves are as long as it says, and its G-code gets no links at them.
PoseCheckSettings checkSettingsFor(const BatchJob& job)
{
    PoseCheckSettings settings;
    settings.findJumps = job.lines.empty();
    return settings;
}

// The check of the rows against the machine, when the run asks for one: a check nobody reads
// is not made, since it costs a pass over every row. A program is not written for a machine
// that collides running it, unless forced: the collisions are checked for it too.
void checkRows(BatchJob& job, BatchPrompts& prompts, const BatchOptions& options)
{
    if (options.check)
        job.check = checkPath(job.machine, job.path, job.path.stoppedAtIterationLimit,
                              checkSettingsFor(job));
    if (options.check || (!options.gcodeFile.isEmpty() && !options.force))
        checkCollisions(job, prompts);
}

// The rows of the path on the part: the part read and placed, the face and edges named, the
// compute.
void computePath(BatchJob& job, BatchPrompts& prompts, const BatchOptions& options)
{
    const TopoDS_Shape part = readPart(options.partFile);
    // A face the part does not have is refused before anything else is done.
    chosenFace(facesOf(part, options.partFile), options);
    prepare(job, prompts, options);
    // Not displayed: the simulation file names the path's face and edges by their place in it.
    placePart(job, prompts, part, options);
    const TopoDS_Face face = chosenFace(facesOf(job.part, options.partFile), options);
    selectPath(job, face, options);
    compute(job, prompts);
}

// The rows of the program, as the window's Open G-code makes them, on the machine set up as
// for a compute and beside the part when one is given.
void readProgram(BatchJob& job, BatchPrompts& prompts, const BatchOptions& options)
{
    prepare(job, prompts, options);
    if (!options.partFile.isEmpty())
        placePart(job, prompts, readPart(options.partFile), options);
    // A long program shows its progress on a terminal, as a compute does.
    const std::unique_ptr<ComputeProgress> progress = prompts.showProgress(job.path);
    ReadControl control;
    control.progress = progress.get();
    ReadResult<ProgramTable> read =
        readProgramTable(options.programFile, options.stepMm, job.machine.rapidRates, control);
    if (!read)
        throw BatchError{QStringLiteral("--program: ") + read.problem};
    job.path.jointCoordinates = std::move(read.value->rows);
    job.lines = std::move(read.value->lines);
    job.programMinutes = read.value->minutes;
    job.computed = true;
}

// The program of the rows, refused as the window refuses it; its estimated run time (minutes).
double writeProgram(QIODevice& device, BatchOutputs& outputs, const BatchJob& job,
                    const BatchOptions& options)
{
    const std::vector<JointRow>& rows = *job.path.jointCoordinates;
    const TravelLimits limits = checkedMachine(job.machine).limits;
    GCodeMotion motion;
    motion.feedMmPerMin = options.feed.value_or(motion.feedMmPerMin);
    motion.safeHeightMm = options.safeHeight;
    motion.feedMode = options.feedMode;
    if (const std::optional<QString> refusal = gcodeRefusal(rows, limits, motion, options.force)) {
        const bool forcible = !gcodeRefusal(rows, limits, motion, true);
        throw BatchError{
            QStringLiteral("--gcode %1: %2%3")
                .arg(options.gcodeFile, *refusal,
                     forcible ? QStringLiteral(" (--force writes it anyway)") : QString())};
    }
    if (job.check.collisions.collides() && !options.force)
        throw BatchError{
            QStringLiteral("--gcode %1: the machine collides: %2 (--force writes it anyway)")
                .arg(options.gcodeFile, collisionSummary(job.check.collisions, job.lines))};
    const GCodeHeader header = options.programFile.isEmpty()
        ? gcodeHeaderFor(job.path, job.machine, options.partFile, options.settingsFile)
        : gcodeHeaderForProgram(job.machine, options.partFile, options.programFile);
    const ProgramPlan plan = programPlanFor(job.path, job.machine, motion, checkSettingsFor(job));
    const bool written = writeGCode(device, header, rows, limits, motion, plan.plan());
    outputs.written("gcode", written ? SaveProblem() : SaveProblem(device.errorString()));
    return programMinutes(rows, limits, motion, plan.plan(), job.machine.rapidRates);
}

int run(const BatchOptions& options, const std::function<void(int)>& ended)
{
    if (options.listFaces) {
        printText(stdout, faceListing(facesOf(readPart(options.partFile), options.partFile)));
        if (ended)
            ended(batchDone);
        return batchDone;
    }
    // The outputs first: a name that cannot be written is refused before the part is read.
    BatchOutputs outputs({{"part", options.partFile},
                          {"settings", options.settingsFile},
                          {"program", options.programFile}});
    QIODevice* joints =
        options.jointsFile.isEmpty() ? nullptr : &outputs.open("joints", options.jointsFile);
    QIODevice* points =
        options.pointsFile.isEmpty() ? nullptr : &outputs.open("points", options.pointsFile);
    QIODevice* gcode =
        options.gcodeFile.isEmpty() ? nullptr : &outputs.open("gcode", options.gcodeFile);
    QIODevice* sim = options.simFile.isEmpty() ? nullptr : &outputs.open("sim", options.simFile);

    BatchPrompts prompts(options);
    BatchJob job;
    if (options.programFile.isEmpty())
        computePath(job, prompts, options);
    else
        readProgram(job, prompts, options);
    checkRows(job, prompts, options);

    bool runnable = true;
    if (options.check) {
        printText(stdout, checkSummary(job.check, job.lines) + QLatin1Char('\n'));
        if (job.programMinutes)
            printText(stdout,
                      QStringLiteral("Program: estimated run time %1\n")
                          .arg(runTimeText(*job.programMinutes)));
        runnable = job.check.runnable();
    }
    std::optional<double> programRunMinutes;
    if (gcode)
        programRunMinutes = writeProgram(*gcode, outputs, job, options);
    if (joints)
        outputs.written(
            "joints",
            writeJointRows(std::span<const JointRow>(*job.path.jointCoordinates), *joints));
    if (points)
        outputs.written(
            "points",
            writeCartesianPoints(triplesOf(job.path.points), triplesOf(job.path.normals), *points));
    if (sim)
        outputs.written(
            "sim",
            writeSimulationFile(*sim, options.partFile, job.machine, job.path,
                                pathonpart::recordOf(job.part, job.kind(), job.selection),
                                job.placement));
    outputs.commit();
    if (programRunMinutes)
        printText(
            stdout,
            QStringLiteral("G-code: estimated run time %1\n").arg(runTimeText(*programRunMinutes)));
    const int status = runnable ? batchDone : batchCheckFailed;
    if (ended)
        ended(status);
    return status;
}

// The run, its traces routed as the flags ask.
int parseAndRun(const QStringList& arguments, const std::function<void(int)>& ended)
{
    const auto parsed = parseBatchArguments(arguments);
    if (const auto* error = std::get_if<BatchArgumentError>(&parsed)) {
        printMessage(error->message);
        return batchBadInput;
    }
    if (const auto* request = std::get_if<BatchRequest>(&parsed)) {
        printText(stdout,
                  *request == BatchRequest::Help ? batchHelpText()
                                                 : QStringLiteral("mirelo " MIRELO_VERSION "\n"));
        return batchDone;
    }
    const BatchOptions& options = std::get<BatchOptions>(parsed);
    const BatchTraces traces(options.trace);
    return run(options, ended);
}

} // namespace

int runBatch(const QStringList& arguments, const std::function<void(int)>& ended)
{
    // Whatever stops the run ends it with its reason and status 1; the outputs' temporary
    // files go with the stack, so no old file has changed.
    try {
        return parseAndRun(arguments, ended);
    } catch (const BatchError& error) {
        printMessage(error.message);
    } catch (const Standard_Failure& failure) {
        printMessage(QStringLiteral("the geometry kernel failed: %1")
                         .arg(QString::fromUtf8(failure.GetMessageString())));
    } catch (const std::bad_alloc&) {
        printMessage(QStringLiteral("the run needs more memory than the system gives it"));
    } catch (const std::exception& error) {
        printMessage(
            QStringLiteral("the run stopped: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        printMessage(QStringLiteral("the run stopped on an unknown error"));
    }
    return batchBadInput;
}
