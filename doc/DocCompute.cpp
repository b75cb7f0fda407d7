// Computing the joints along the picked path, and drawing the path's poses.
#include "MireloDoc.h"

#include "ComputeProgress.h"
#include "DiscretisationError.h"
#include "UserPrompts.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <Precision.hxx>

#include <QElapsedTimer>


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
    try {
        path.discretise();
        return true;
    } catch (const DiscretisationError& error) {
        warn(QStringLiteral("The path cannot be discretised:\n%1 !")
                 .arg(QString::fromStdString(error.what())));
        return false;
    }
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
    if (!discretisePath())
        return;
    frameCount = int(path.points.size());

    // Method 0 solves each point at once: only the iterative methods show their progress.
    std::unique_ptr<ComputeProgress> progress;
    if (path.method != SolverMethod::InverseKinematics)
        progress = prompts->showProgress(path);
    path.progress = progress.get();
    computing = true;
    QElapsedTimer clock;
    clock.start();
    computed = path.compute();
    computing = false;
    path.progress = nullptr;
    emit computeEnded(computeSummary(clock.elapsed()));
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
    computed = false;
    BRep_Builder builder;
    pathDrawing = TopoDS_Compound();
    builder.MakeCompound(pathDrawing);
    if (!discretisePath())
        return;
    for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
        // Where two pieces of the path meet the point comes twice, at times off by rounding
        // only: such a segment has no length worth drawing.
        if (path.points[i].Distance(path.points[i + 1]) < Precision::Confusion())
            continue;
        BRepBuilderAPI_MakeEdge segment(path.points[i], path.points[i + 1]);
        if (segment.IsDone())
            builder.Add(pathDrawing, segment.Edge());
    }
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
        pathDrawingObject = new AIS_Shape(pathDrawing);
        pathDrawingObject->SetColor(Quantity_NOC_WHITE);
        // Lines only: hidden-line removal has nothing to hide on them.
        pathDrawingObject->SetTypeOfPresentation(PrsMgr_TOP_AllView);
    }
    context->Display(pathDrawingObject, true);
    reachPoint(path.firstPoint, path.firstNormal);
}

void MireloDoc::slotHideCartesianDrawing()
{
    if (!pathDrawingObject.IsNull())
        context->Remove(pathDrawingObject, true);
}
