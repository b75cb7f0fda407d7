// Computing the joints along the picked path, and drawing the path's poses.
#include "MireloDoc.h"

#include "ComputeSteps.h"
#include "GCodeRun.h"
#include "PathPolyline.h"

#include <Standard_Failure.hxx>

#include <QElapsedTimer>

#include <exception>
#include <new>

bool MireloDoc::refusedWhileComputing()
{
    if (!computing)
        return false;
    warn(QStringLiteral("A computation is in progress !\nWait for it or cancel it first."));
    return true;
}

bool MireloDoc::discretisePath()
{
    path.clearResults();
    const bool sampled = poseCountAccepted(path, *prompts) && samplePath(path, *prompts, computing);
    if (sampled)
        sampledPath = pathDrawingKey();
    return sampled;
}

void MireloDoc::slotCompute()
{
    // Results in place are computed already, unless they are a program's rows, which are no
    // results of the path.
    if (refusedWhileComputing() || (computed && checkedRowLines().empty()))
        return;
    collectPathFromTree();
    if (path.edges.IsEmpty()) {
        warn(QStringLiteral("No edge selected !"));
        return;
    }
    slotNeutral();
    currentFrame = 0;
    QElapsedTimer clock;
    clock.start();
    // A throw from the run (memory refused to a table, a fault of ours) must not escape the
    // command: the user hears what stopped it, and the document stays usable with no results.
    std::optional<ComputeRun> run;
    QString stopped;
    try {
        run = computeJoints(path, *prompts, computing);
    } catch (const std::bad_alloc&) {
        stopped = QStringLiteral("the run needs more memory than the system gives it");
    } catch (const std::exception& error) {
        stopped = QString::fromLocal8Bit(error.what());
    } catch (const Standard_Failure& failure) {
        stopped = QString::fromLocal8Bit(failure.GetMessageString());
    } catch (...) {
        stopped = QStringLiteral("an unknown error");
    }
    if (!stopped.isEmpty()) {
        path.running = false;
        path.clearResults();
        computed = false;
        frameCount = 0;
        path.refusal = stopped.toStdString();
        warn(QStringLiteral("The computation stopped:\n%1 !").arg(stopped));
        run = ComputeRun{false, false, clock.elapsed()};
    }
    if (!run)
        return;
    if (run->sampled) {
        frameCount = int(path.points.size());
        sampledPath = pathDrawingKey();
    }
    computed = run->computed;
    QString summary = computeSummary(path, computed, run->milliseconds);
    GCodeMotion motion;
    motion.feedMode = programFeedMode;
    if (computed)
        if (const std::optional<double> minutes =
                programMinutesFor(path, machine, motion, checkSettings))
            summary += tr("; estimated run time %1").arg(runTimeText(*minutes));
    emit computeEnded(summary);
    if (checkAfterCompute)
        recheck();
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
        || method != other.method || !firstPoint.IsEqual(other.firstPoint, 0.0)
        || !firstNormal.IsEqual(other.firstNormal, 0.0) || !lastPoint.IsEqual(other.lastPoint, 0.0)
        || !lastNormal.IsEqual(other.lastNormal, 0.0))
        return false;
    for (int i = 1; i <= edges.Length(); ++i)
        if (!edges(i).IsEqual(other.edges(i)))
            return false;
    return true;
}

bool MireloDoc::posesAreSampledForThePath() const
{
    return !path.points.empty() && sampledPath && *sampledPath == pathDrawingKey();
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
    // The drawing is made again only when what it shows has changed since it was made. Poses
    // sampled since with the same face, edges and settings are drawn as they are, with the
    // joints computed for them; only other settings sample again and forget the results.
    if (pathDrawingObject.IsNull() || !(drawnPath == pathDrawingKey())) {
        slotHideCartesianDrawing();
        if (posesAreSampledForThePath())
            pathDrawingObject = new PathPolyline(path.points);
        else
            buildPathDrawing();
        drawnPath = pathDrawingKey();
    }
    if (!context.IsNull())
        context->Display(pathDrawingObject, true);
    reachPoint(path.firstPoint, path.firstNormal);
}

void MireloDoc::slotHideCartesianDrawing()
{
    if (!pathDrawingObject.IsNull() && !context.IsNull())
        context->Remove(pathDrawingObject, true);
}
