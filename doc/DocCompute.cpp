// Computing the joints along the picked path, and drawing the path's poses.
#include "MireloDoc.h"

#include "ComputeProgress.h"
#include "DiscretisationError.h"
#include "MemoryBudget.h"
#include "PathPolyline.h"
#include "PoseMemory.h"
#include "UserPrompts.h"

#include <QElapsedTimer>

namespace {

// Above this many poses the user is asked first: sampling and solving them takes minutes.
constexpr long long askAbovePoses = 1000000;
// Above this many poses even the sampling alone shows its progress.
constexpr long long progressAbovePoses = 100000;

QString megabytes(double bytes)
{
    return QString::number(bytes / 1e6, 'f', 0);
}

} // namespace

bool MireloDoc::refusedWhileComputing()
{
    if (!computing)
        return false;
    warn(QStringLiteral("A computation is in progress !\nWait for it or cancel it first."));
    return true;
}

bool MireloDoc::poseCountAccepted()
{
    const long long count = path.poseCount();
    const double bytes = double(count) * bytesPerPose(path.method);
    if (bytes > memoryForPoses()) {
        warn(QStringLiteral("The path would have %1 poses, about %2 MB: more than this computer "
                            "can hold (%3 MB) !\nLower the discretisation.")
                 .arg(count)
                 .arg(megabytes(bytes), megabytes(memoryForPoses())));
        return false;
    }
    if (count <= askAbovePoses)
        return true;
    return prompts->confirm(QStringLiteral("Long path"),
                            QStringLiteral("The path will have %1 poses, about %2 MB: sampling "
                                           "and computing them may take minutes.\nGo on?")
                                .arg(count)
                                .arg(megabytes(bytes)));
}

bool MireloDoc::discretisePath()
{
    path.clearResults();
    return poseCountAccepted() && samplePath();
}

bool MireloDoc::samplePath()
{
    // A long sampling serves the user's events: no other command may change the path meanwhile.
    std::unique_ptr<ComputeProgress> ownProgress;
    if (!path.progress && path.poseCount() > progressAbovePoses) {
        ownProgress = prompts->showProgress(path);
        path.progress = ownProgress.get();
    }
    const bool wasComputing = computing;
    computing = true;
    bool sampled = false;
    try {
        path.discretise();
        sampled = true;
    } catch (const SamplingCancelled&) {
    } catch (const DiscretisationError& error) {
        warn(QStringLiteral("The path cannot be discretised:\n%1 !")
                 .arg(QString::fromStdString(error.what())));
    }
    computing = wasComputing;
    if (ownProgress)
        path.progress = nullptr;
    return sampled;
}

void MireloDoc::slotCompute()
{
    if (refusedWhileComputing() || computed)
        return;
    collectPathFromTree();
    if (path.edges.IsEmpty()) {
        warn(QStringLiteral("No edge selected !"));
        return;
    }
    slotNeutral();
    currentFrame = 0;
    path.clearResults();
    if (!poseCountAccepted())
        return;

    // A long path shows its progress from the sampling on; a short one only while the
    // iterative methods run (method 0 solves each point at once).
    std::unique_ptr<ComputeProgress> progress;
    if (path.poseCount() > progressAbovePoses)
        progress = prompts->showProgress(path);
    path.progress = progress.get();
    computing = true;
    QElapsedTimer clock;
    clock.start();
    if (samplePath()) {
        frameCount = int(path.points.size());
        if (!progress && path.method != SolverMethod::InverseKinematics)
            progress = prompts->showProgress(path);
        path.progress = progress.get();
        computed = path.compute();
        if (!path.refusal.empty())
            warn(QStringLiteral("The joints cannot be computed:\n%1 !")
                     .arg(QString::fromStdString(path.refusal)));
    }
    computing = false;
    path.progress = nullptr;
    emit computeEnded(computeSummary(clock.elapsed()));
    if (checkAfterCompute)
        recheck();
}

QString MireloDoc::computeSummary(qint64 milliseconds) const
{
    if (!path.refusal.empty())
        return tr("Nothing computed: %1").arg(QString::fromStdString(path.refusal));
    const qsizetype rows = path.jointCoordinates ? qsizetype(path.jointCoordinates->size()) : 0;
    const qsizetype poses = qsizetype(path.points.size());
    if (!computed)
        return tr("Computation cancelled after %1 of %2 poses").arg(rows).arg(poses);
    const QString methods[] = {tr("Inverse kinematics"), tr("Resolve motion rate"),
                               tr("Resolve motion rate with criteria")};
    QString summary = tr("Computed %1 poses by \"%2\" in %3 s")
                          .arg(poses)
                          .arg(methods[toInt(path.method)])
                          .arg(QString::number(double(milliseconds) / 1000.0, 'f', 2));
    if (path.method != SolverMethod::InverseKinematics)
        summary += tr("; %1 stopped at the iteration limit (%2)")
                       .arg(path.posesAtIterationLimit)
                       .arg(path.maxIter);
    return summary;
}

MireloDoc::PathDrawingKey MireloDoc::pathDrawingKey() const
{
    return {path.face,       path.edges,       path.discretisation, path.precision, path.method,
            path.firstPoint, path.firstNormal, path.lastPoint,      path.lastNormal};
}

bool MireloDoc::PathDrawingKey::operator==(const PathDrawingKey& other) const
{
    if (!face.IsEqual(other.face) || edges.Length() != other.edges.Length()
        || discretisation != other.discretisation || precision != other.precision
        || method != other.method
        || !firstPoint.IsEqual(other.firstPoint, 0.0) || !firstNormal.IsEqual(other.firstNormal, 0.0)
        || !lastPoint.IsEqual(other.lastPoint, 0.0) || !lastNormal.IsEqual(other.lastNormal, 0.0))
        return false;
    for (int i = 1; i <= edges.Length(); ++i)
        if (!edges(i).IsEqual(other.edges(i)))
            return false;
    return true;
}

void MireloDoc::buildPathDrawing()
{
    forgetResults();
    // A path that cannot be sampled holds no poses and is drawn as nothing.
    discretisePath();
    pathDrawingObject = new PathPolyline(path.points);
}

void MireloDoc::slotShowCartesianDrawing()
{
    if (refusedWhileComputing())
        return;
    collectPathFromTree();
    // The drawing is made again only when what it shows has changed since it was made.
    if (pathDrawingObject.IsNull() || !(drawnPath == pathDrawingKey())) {
        slotHideCartesianDrawing();
        buildPathDrawing();
        drawnPath = pathDrawingKey();
    }
    context->Display(pathDrawingObject, true);
    reachPoint(path.firstPoint, path.firstNormal);
}

void MireloDoc::slotHideCartesianDrawing()
{
    if (!pathDrawingObject.IsNull())
        context->Remove(pathDrawingObject, true);
}
