// The simulation, path, machine and tool commands.
#include "MireloDoc.h"

#include "UserPrompts.h"

void MireloDoc::collectPathFromTree()
{
    TopoDS_Face face;
    TopTools_SequenceOfShape edges;
    emit getFace(face);
    emit getEdges(edges);
    path.face = face;
    path.edges = edges;
}

void MireloDoc::slotIteration()
{
    prompts->inform(
        QStringLiteral("Number of iterations"),
        QString::asprintf("Minimum number of iterations : %lu\nMaximum number of iterations : %lu",
                          path.minNbIter, path.maxNbIter));
}

void MireloDoc::slotPathOuterWire()
{
    choosePathKind(1);
}

void MireloDoc::slotPathCustomPath()
{
    choosePathKind(2);
}

void MireloDoc::choosePathKind(int kind)
{
    if (refusedWhileComputing())
        return;
    slotFaceSelection();
    emit clearTree();
    pathMode = kind;
    machine.showBasePlacements();
    part.showBasePlacement();
    path.clear();
    reachPoint(path.firstPoint, path.firstNormal);
    computed = false;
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

