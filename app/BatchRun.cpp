#include "BatchRun.h"

#include "BatchFaces.h"
#include "BatchOptions.h"
#include "BatchOutputs.h"
#include "BatchPrompts.h"
#include "BatchSimulationFiles.h"
#include "BatchText.h"
#include "BatchTraces.h"
#include "GCodeRun.h"
#include "MireloDoc.h"
#include "PartReader.h"
#include "PoseCheck.h"
#include "PoseCheckText.h"
#include "DocumentRecord.h"
#include "ResultFiles.h"

#include <Standard_Failure.hxx>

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
    const PartReadResult read = readPartGuarded(fileName, nullptr, defaultPartReadLimits(), PartMeshing::None);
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
        throw BatchError{QStringLiteral("--face %1: the part has %2 faces")
                             .arg(options.face)
                             .arg(faces.size())};
    return faces[options.face - 1];
}

// The document as the window leaves it after its Options and Edit the tool commands were given
// the flags' values.
void prepareDocument(MireloDoc& doc, const BatchOptions& options)
{
    doc.machine.resetPlacements();
    doc.initPath();
    doc.initSimulation();
    doc.geomFileName = options.partFile;
    if (!options.settingsFile.isEmpty())
        if (const std::optional<QString> error = readSettingsFile(options.settingsFile, doc))
            throw BatchError{*error};
    doc.slotOptions();
    if (options.toolLength || options.toolDiameter) {
        const double diameter = options.toolDiameter.value_or(doc.machine.tool->diameter);
        const double length = options.toolLength.value_or(doc.machine.tool->length);
        if (!KorlanTool::isBuildable(diameter, length))
            throw BatchError{QStringLiteral("--tool-diameter %1 --tool-length %2: no tool can be made "
                                            "(the length must be above half the diameter)")
                                 .arg(diameter)
                                 .arg(length)};
        doc.slotEditTool();
    }
}

// Puts the face and its edges on the path, as picks in the window would.
void selectPath(MireloDoc& doc, const TopoDS_Face& face, const BatchOptions& options)
{
    const bool wholeWire = options.edges.empty();
    doc.pathMode = wholeWire ? PathKind::OuterWire : PathKind::CustomPath;
    doc.setOrUnsetPathFace(face, wholeWire);
    const std::vector<TopoDS_Edge> wire = doc.selection.faceEdges();
    for (std::size_t i = 0; i < options.edges.size(); ++i) {
        const int edge = options.edges[i];
        if (edge > int(wire.size()))
            throw BatchError{QStringLiteral("--edges: edge %1 is not on the outer wire of face %2, "
                                            "which has %3 edges")
                                 .arg(edge)
                                 .arg(options.face)
                                 .arg(wire.size())};
        // A seam edge comes twice on the wire; given twice it would leave the path again.
        for (std::size_t j = 0; j < i; ++j)
            if (wire[options.edges[j] - 1].IsSame(wire[edge - 1]))
                throw BatchError{QStringLiteral("--edges: edges %1 and %2 are the same edge")
                                     .arg(options.edges[j])
                                     .arg(edge)};
        doc.addOrRemovePathEdge(wire[edge - 1]);
    }
}

void compute(MireloDoc& doc, const BatchPrompts& prompts)
{
    doc.slotCompute();
    if (!prompts.warnings().isEmpty())
        throw BatchError{plainWarning(prompts.warnings().first())};
    if (!doc.computed)
        throw BatchError{QStringLiteral("the computation did not finish")};
}

// The program of the rows, refused as the window refuses it.
void writeProgram(QIODevice& device, BatchOutputs& outputs, const MireloDoc& doc,
                  const BatchOptions& options)
{
    const std::vector<JointRow>& rows = *doc.path.jointCoordinates;
    const TravelLimits limits = checkedMachine(doc.machine).limits;
    GCodeMotion motion;
    motion.feedMmPerMin = options.feed.value_or(motion.feedMmPerMin);
    motion.safeHeightMm = options.safeHeight;
    if (const std::optional<QString> refusal = gcodeRefusal(rows, limits, motion, options.force)) {
        const bool forcible = !gcodeRefusal(rows, limits, motion, true);
        throw BatchError{QStringLiteral("--gcode %1: %2%3")
                             .arg(options.gcodeFile, *refusal,
                                  forcible ? QStringLiteral(" (--force writes it anyway)") : QString())};
    }
    const GCodeHeader header =
        gcodeHeaderFor(doc.path, doc.machine, options.partFile, options.settingsFile);
    const bool written = writeGCode(device, header, rows, limits, motion);
    outputs.written("gcode", written ? SaveProblem() : SaveProblem(device.errorString()));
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
    BatchOutputs outputs({{"part", options.partFile}, {"settings", options.settingsFile}});
    QIODevice* joints = options.jointsFile.isEmpty() ? nullptr : &outputs.open("joints", options.jointsFile);
    QIODevice* points = options.pointsFile.isEmpty() ? nullptr : &outputs.open("points", options.pointsFile);
    QIODevice* gcode = options.gcodeFile.isEmpty() ? nullptr : &outputs.open("gcode", options.gcodeFile);
    QIODevice* sim = options.simFile.isEmpty() ? nullptr : &outputs.open("sim", options.simFile);

    const TopoDS_Shape part = readPart(options.partFile);
    const TopoDS_Face face = chosenFace(facesOf(part, options.partFile), options);

    BatchPrompts prompts(options);
    MireloDoc doc;
    doc.prompts = &prompts;
    // Not displayed: the simulation file names the path's face and edges by their place in it.
    doc.part.shape = part;
    doc.checkAfterCompute = options.check;
    prepareDocument(doc, options);
    selectPath(doc, face, options);
    compute(doc, prompts);

    bool runnable = true;
    // The document checked its rows after the compute, as the window does.
    if (options.check) {
        printText(stdout, checkSummary(doc.check) + QLatin1Char('\n'));
        runnable = doc.check.runnable();
    }
    if (gcode)
        writeProgram(*gcode, outputs, doc, options);
    if (joints)
        outputs.written("joints", writeJointRows(std::span<const JointRow>(*doc.path.jointCoordinates), *joints));
    if (points)
        outputs.written("points", writeCartesianPoints(triplesOf(doc.path.points), triplesOf(doc.path.normals), *points));
    if (sim)
        outputs.written("sim", writeSimulationFile(*sim, doc));
    outputs.commit();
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
        printText(stdout, *request == BatchRequest::Help ? batchHelpText()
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
        printMessage(QStringLiteral("the geometry kernel failed: %1").arg(QString::fromUtf8(failure.GetMessageString())));
    } catch (const std::bad_alloc&) {
        printMessage(QStringLiteral("the run needs more memory than the system gives it"));
    } catch (const std::exception& error) {
        printMessage(QStringLiteral("the run stopped: %1").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        printMessage(QStringLiteral("the run stopped on an unknown error"));
    }
    return batchBadInput;
}
