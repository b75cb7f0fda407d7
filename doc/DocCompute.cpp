// Computing the joints along the picked path, and drawing the path's poses.
#include "MireloDoc.h"

#include "ComputeSteps.h"
#include "PathPolyline.h"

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
    return poseCountAccepted(path, *prompts) && samplePath(path, *prompts, computing);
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
    const std::optional<ComputeRun> run = computeJoints(path, *prompts, computing);
    if (!run)
        return;
    if (run->sampled)
        frameCount = int(path.points.size());
    computed = run->computed;
    emit computeEnded(computeSummary(path, computed, run->milliseconds));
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
