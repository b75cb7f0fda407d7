// The simulation, path, machine and tool commands.
#include "MireloDoc.h"

#include <TopLoc_Location.hxx>

#include "UserPrompts.h"

void MireloDoc::collectPathFromTree()
{
    path.face = selection.face();
    path.edges = selection.edgeSequence();
}

void MireloDoc::slotIteration()
{
    // Only the iterative methods count: until one has run the counters hold their start values.
    if (path.maxNbIter == 0) {
        prompts->inform(tr("Number of iterations"),
                        tr("No iterations were made: \"Inverse kinematics\" solves each pose at "
                           "once, and no iterative method has run on this path."));
        return;
    }
    prompts->inform(tr("Number of iterations"),
                    tr("Minimum number of iterations : %1\nMaximum number of iterations : %2")
                        .arg(path.minNbIter)
                        .arg(path.maxNbIter));
}

void MireloDoc::slotPathOuterWire()
{
    choosePathKind(PathKind::OuterWire);
}

void MireloDoc::slotPathCustomPath()
{
    choosePathKind(PathKind::CustomPath);
}

void MireloDoc::choosePathKind(PathKind kind)
{
    if (refusedWhileComputing())
        return;
    // The kind first: it decides what the face mode makes pickable.
    pathMode = kind;
    slotFaceSelection();
    clearPathSelection();
    showAtRest();
    path.clear();
    reachPoint(path.firstPoint, path.firstNormal);
    forgetResults();
}

void MireloDoc::slotReachFirstPoint()
{
    reachPoint(path.firstPoint, path.firstNormal);
}

void MireloDoc::slotReachLastPoint()
{
    reachPoint(path.lastPoint, path.lastNormal);
}

void MireloDoc::slotMeanMachine()
{
    prompts->inform(
        QStringLiteral("Mean joint coordinates"),
        QString::asprintf("Cmoy[deg]=%g\nAmoy[deg]=%g\nXmoy[mm]=%g\nYmoy[mm]=%g\nZmoy[mm]=%g",
                          (machine.Cmin + machine.Cmax) * 0.5, (machine.Amin + machine.Amax) * 0.5,
                          (machine.Xmin + machine.Xmax) * 0.5, (machine.Ymin + machine.Ymax) * 0.5,
                          (machine.Zmin + machine.Zmax) * 0.5));
}

void MireloDoc::showAtRest()
{
    machine.showBasePlacements();
    part.showBasePlacement();
    // The drawing is in the part's coordinates: it goes where the part is shown.
    if (!pathDrawingObject.IsNull() && !context.IsNull())
        context->SetLocation(pathDrawingObject, TopLoc_Location(part.basePlacement));
}
