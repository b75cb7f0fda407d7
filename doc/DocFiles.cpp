// The simulation file and the two result files: reading and writing them for the document.
#include "MireloDoc.h"

#include "ComputeProgress.h"
#include "DocumentRecord.h"
#include "FileAccess.h"
#include "MemoryBudget.h"
#include "PathOnPart.h"
#include "PoseMemory.h"
#include "ResultFiles.h"
#include "SettingEdits.h"
#include "SimulationFile.h"
#include "UserPrompts.h"

#include <QFile>

#include <algorithm>
#include <iostream>

namespace {

const QString simulationFilter = QStringLiteral("File (*.sim)");
// The rows of each table that the trace of an Open copies: enough to see what was read, few
// enough that a file of a million points does not flood the error stream.
constexpr std::size_t tracedRows = 100;

// The longest step Open G-code takes between two rows of a feed move (mm): beyond the machine's
// longest travel it cuts no move.
constexpr double maximumProgramStepMm = 10000.0;

// How fast the readers take a file in, about (50 to 70 MB a second measured on joint files of
// 84 MB and 1 GB): what the question before a long read tells.
constexpr double readBytesPerSecond = 50e6;

// A read's progress and Cancel: the progress dialog of long runs, whose Cancel stops the
// path's run flag. Its memory is that of the poses of a compute, each row a pose with the
// record's own copy of it.
struct ReadProgress
{
    explicit ReadProgress(UserPrompts& prompts, KorlanPath& readPath, double memoryBytes)
        : path(readPath)
        , progress(prompts.showProgress(readPath))
    {
        readPath.running = true;
        control.progress = progress.get();
        control.cancelRequested = [&readPath] { return !readPath.running; };
        control.memoryBytes = memoryBytes;
        control.bytesPerRow = bytesPerPose(readPath.method) + ReadControl::recordBytesPerPose;
    }
    ~ReadProgress() { path.running = false; }

    KorlanPath& path;
    std::unique_ptr<ComputeProgress> progress;
    ReadControl control;
};

// What a new sampling of the path replaces: its poses and results, and whether they counted
// as computed. Set aside while the cartesian points are written, and put back when the file
// cannot be written.
struct PathResults
{
    std::vector<gp_Pnt> points;
    std::vector<gp_Dir> normals;
    std::vector<gp_Mat> orientations;
    std::optional<SolverMethod> sampledFor;
    std::optional<std::vector<JointRow>> jointCoordinates;
    unsigned long posesAtIterationLimit = 0;
    std::vector<bool> stoppedAtIterationLimit;
    bool computed = false;
};

// Exchanges the path's results with `results`, without copying a table.
void swapResults(KorlanPath& path, bool& computed, PathResults& results)
{
    std::swap(path.points, results.points);
    std::swap(path.normals, results.normals);
    std::swap(path.orientations, results.orientations);
    std::swap(path.sampledFor, results.sampledFor);
    std::swap(path.jointCoordinates, results.jointCoordinates);
    std::swap(path.posesAtIterationLimit, results.posesAtIterationLimit);
    std::swap(path.stoppedAtIterationLimit, results.stoppedAtIterationLimit);
    std::swap(computed, results.computed);
}

// Whether to read a file: at once when its reading takes a few seconds at most, otherwise when
// the user says so. A file the read will refuse (too large for the memory, not a regular file)
// is handed to the read without a question, and refused there with its reason.
bool readingAccepted(UserPrompts& prompts, const QString& fileName,
                     const MireloDoc::FileReading& reading)
{
    const std::optional<qint64> size = regularFileSize(fileName);
    if (!size || double(*size) <= reading.askAboveBytes || double(*size) > reading.memoryBytes)
        return true;
    return prompts.confirm(QStringLiteral("Large file"),
                           QStringLiteral("%1 holds %2: reading it may take %3 s or more.\nGo on?")
                               .arg(shownName(fileName), shownSize(double(*size)))
                               .arg(std::max(1, int(double(*size) / readBytesPerSecond))));
}

} // namespace

SimulationRecord MireloDoc::currentRecord() const
{
    SimulationRecord record = recordOf(geomFileName, machine, path);
    record.path.onPart = pathonpart::recordOf(part.shape, pathMode, selection);
    record.partPlacement = placement;
    return record;
}

QString MireloDoc::restorePathOnPart(const PathOnPartRecord& onPart)
{
    pathonpart::Found found = pathonpart::find(part.shape, onPart);
    if (!found.problem.isEmpty())
        return found.problem;
    // Put in place as the picks would, without forgetting the rows the file brought.
    selection = std::move(found.selection);
    pathMode = onPart.kind;
    collectPathFromTree();
    pickKind = onPart.kind == PathKind::CustomPath ? TopAbs_EDGE : TopAbs_FACE;
    refreshSelectionModes();
    return {};
}

bool MireloDoc::hasUnsavedChanges() const
{
    return !(currentRecord() == savedRecord);
}

void MireloDoc::markSaved()
{
    savedRecord = currentRecord();
}

bool MireloDoc::saveDocumentAs(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    // The file keeps one joint row per point or none: rows of their own count (read from a
    // joint-coordinates file) would be left out, which the user hears of first.
    if (computed && path.jointCoordinates && path.jointCoordinates->size() != path.points.size()
        && !prompts->confirm(QStringLiteral("Save"),
                             QStringLiteral("%1 will not hold the %2 joint rows the animation "
                                            "plays: a simulation file keeps one joint row per "
                                            "point of the path, which has %3.\nSave without "
                                            "them?")
                                 .arg(shownName(fileName))
                                 .arg(path.jointCoordinates->size())
                                 .arg(path.points.size())))
        return false;
    if (const SaveProblem problem = saveSimulationFile(fileName, currentRecord())) {
        warn(*problem);
        return false;
    }
    markSaved();
    return true;
}

bool MireloDoc::saveDocument()
{
    return saveDocumentAs(prompts->askSaveFileName(simulationFilter));
}

bool MireloDoc::openDocument(const QString& fileName)
{
    if (refusedWhileComputing() || !readingAccepted(*prompts, fileName, fileReading))
        return false;
    ReadResult<SimulationRecord> read;
    {
        ReadProgress progress(*prompts, path, fileReading.memoryBytes);
        read = readSimulationFile(fileName, progress.control);
    }
    // A file that does not read whole changes nothing: the record is swapped in only now.
    if (!read) {
        if (!read.cancelled)
            warn(read.problem);
        return false;
    }
    // A placement no user could type (a file written by hand) is refused with the file.
    if (const std::optional<QString> refusal = placementRefusal(read.value->partPlacement)) {
        warn(tr("Cannot open %1: its part placement is out of range.\n%2 !")
                 .arg(shownName(fileName), *refusal));
        return false;
    }
    // The part too is read before anything changes: cancelling its reading cancels the Open.
    // A part that cannot be read is named in a warning; the results open without it.
    std::optional<PartReadResult> partRead;
    if (!read.value->partFileName.isEmpty()) {
        partRead = readPart(read.value->partFileName);
        if (partRead->error == PartReadError::Cancelled)
            return false;
    }
    std::cerr << "\nbegin reading" << std::endl;
    slotAnimStop();
    geomFileName = read.value->partFileName;
    applyRecord(*read.value, machine, path);
    programLines.clear();
    // The iterative methods read the tool's length from the path: the file's, from now on.
    path.toolLength = machine.tool->length;
    computed = path.jointCoordinates.has_value();
    frameCount = computed ? int(path.jointCoordinates->size()) : 0;
    currentFrame = 0;
    machine.showBasePlacements();
    // The old part's picks go with it; the file's path is picked again on the new part, which
    // is placed before it is shown, so that the path is found on the placed shape.
    removePathHighlight();
    selection.clear();
    pathMode = PathKind::None;
    placement = read.value->partPlacement;
    if (partRead && partRead->ok()) {
        showPart(*partRead);
    } else {
        part.releaseShape();
        modelledPart.Nullify();
    }
    emit partPlaced();
    QString notRestored;
    if (read.value->path.onPart)
        notRestored = restorePathOnPart(*read.value->path.onPart);
    collectPathFromTree();
    // The file's poses are those of its path and settings: Show path draws them as they are.
    sampledPath.reset();
    if (!path.points.empty() && notRestored.isEmpty())
        sampledPath = pathDrawingKey();
    showPathHighlight();
    emit pathSelectionChanged();
    std::cerr << "///////////////////////////////" << std::endl;
    QFile trace;
    if (trace.open(stderr, QIODevice::WriteOnly))
        writePathBlock(*read.value, trace, tracedRows);
    std::cerr << std::endl;
    markSaved();
    recheck();
    emit documentChanged(false);
    // Lines the reader passed over (options of a newer program) are named once it is open.
    if (!read.warnings.isEmpty())
        warn(read.warnings.join(QLatin1Char('\n')));
    if (!notRestored.isEmpty())
        warn(QStringLiteral("The path of %1 cannot be picked again: %2 !\nPick it again on the "
                            "part.")
                 .arg(shownName(fileName), notRestored));
    return true;
}

void MireloDoc::slotOpenJointCoordinatesFile()
{
    if (refusedWhileComputing())
        return;
    const QString fileName = prompts->askOpenFileName(QStringLiteral("*"));
    if (fileName.isEmpty() || !readingAccepted(*prompts, fileName, fileReading))
        return;
    ReadResult<std::vector<JointValues>> read;
    {
        ReadProgress progress(*prompts, path, fileReading.memoryBytes);
        read = readJointCoordinatesFile(fileName, progress.control);
    }
    // A file that does not read whole leaves the table, the frames and computed as they were.
    if (!read) {
        if (!read.cancelled)
            warn(read.problem);
        return;
    }
    takeReadRows(jointRowsOf(*read.value), {});
}

void MireloDoc::slotOpenGCode()
{
    if (refusedWhileComputing())
        return;
    const QString fileName = prompts->askOpenFileName(
        QStringLiteral("G-code (*.ngc *.nc *.gcode *.tap);;All files (*)"));
    if (fileName.isEmpty())
        return;
    const std::optional<double> step = prompts->askLength(
        tr("Open G-code"),
        tr("Step between the rows of a feed move (mm; 0: the programmed end points alone):"),
        programStepMm, 0.0, maximumProgramStepMm);
    if (!step || !readingAccepted(*prompts, fileName, fileReading))
        return;
    ReadResult<ProgramTable> read;
    {
        ReadProgress progress(*prompts, path, fileReading.memoryBytes);
        read = readProgramTable(fileName, *step, machine.rapidRates, progress.control);
    }
    // A program refused, or too large, leaves the document as it was.
    if (!read) {
        if (!read.cancelled)
            warn(read.problem);
        return;
    }
    programStepMm = *step;
    programFileName = fileName;
    slotAnimStop();
    // The program's rows replace the path's results: its poses are no poses of these rows.
    path.clearResults();
    sampledPath.reset();
    emit computeEnded(programTableSummary(fileName, *read.value, *step));
    takeReadRows(std::move(read.value->rows), std::move(read.value->lines));
}

void MireloDoc::takeReadRows(std::vector<JointRow> rows, std::vector<ProgramLine> lines)
{
    path.jointCoordinates = std::move(rows);
    programLines = std::move(lines);
    // The rows are the file's own: no run of ours stopped on any of them.
    path.stoppedAtIterationLimit.clear();
    path.posesAtIterationLimit = 0;
    frameCount = int(path.jointCoordinates->size());
    currentFrame = 0;
    computed = true;
    recheck();
}

void MireloDoc::slotSaveJointCoordinatesFile()
{
    if (!computed || !path.jointCoordinates) {
        warn(QStringLiteral("Compute simulation first !"));
        return;
    }
    const QString fileName = prompts->askSaveFileName(QString());
    if (fileName.isEmpty())
        return;
    // The rows the animation plays: never more than the table holds.
    std::vector<JointValues> rows = jointValuesOf(*path.jointCoordinates);
    rows.resize(std::min(rows.size(), std::size_t(std::max(frameCount, 0))));
    if (const SaveProblem problem = saveJointCoordinatesFile(fileName, rows))
        warn(*problem);
}

void MireloDoc::slotSaveCartesianPointsFile()
{
    if (refusedWhileComputing())
        return;
    const QString fileName = prompts->askSaveFileName(QString());
    if (fileName.isEmpty())
        return;
    collectPathFromTree();
    // Poses sampled for the path as it stands are written as they are, and keep their joints.
    if (posesAreSampledForThePath()) {
        if (const SaveProblem problem = saveWhole(fileName, [&](QIODevice& device) {
                return writeCartesianPoints(triplesOf(path.points), triplesOf(path.normals),
                                            device);
            }))
            warn(*problem);
        return;
    }
    // Otherwise the path is sampled again once the file is open, which discards the joint table.
    // Until the file is whole the old results are only set aside: when it cannot be written (or the
    // path cannot be sampled) they are put back and the document is as it was.
    PathResults setAside;
    bool takenAside = false;
    bool sampled = false;
    const SaveProblem problem = saveWhole(fileName, [&](QIODevice& device) -> SaveProblem {
        swapResults(path, computed, setAside);
        takenAside = true;
        recheck();
        sampled = discretisePath();
        if (!sampled)
            return QString();
        return writeCartesianPoints(triplesOf(path.points), triplesOf(path.normals), device);
    });
    if (!problem)
        return;
    if (takenAside) {
        path.clearResults();
        swapResults(path, computed, setAside);
        recheck();
    }
    // A sampling that failed has said why; a cancelled one says nothing.
    if (!takenAside || sampled)
        warn(*problem);
}
