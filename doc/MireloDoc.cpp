#include "MireloDoc.h"

#include "SelectionModes.h"
#include "UnattendedPrompts.h"
#include "UserPrompts.h"

#include <Prs3d_Drawer.hxx>

#include <QTimer>

MireloDoc::MireloDoc() : prompts(&unattendedPrompts())
{
    animTimer = new QTimer(this);
    animTimer->setObjectName(QStringLiteral("animation handler"));
    // 20 ms frames: a coarse timer would let the ticks drift by up to 5 %.
    animTimer->setTimerType(Qt::PreciseTimer);
    connect(animTimer, &QTimer::timeout, this, &MireloDoc::slotOnTimer);
}

MireloDoc::~MireloDoc()
{
    delete animTimer;
}

void MireloDoc::attachViewer(const Handle(V3d_Viewer) & viewer)
{
    context = new AIS_InteractiveContext(viewer);
    // Solids show shaded; the Wireframe command still turns any of them to lines.
    context->SetDisplayMode(AIS_Shaded, false);
    preparePicking(context);
    // A picked or pre-highlighted face is filled, not just outlined.
    for (const Prs3d_TypeOfHighlight kind :
         {Prs3d_TypeOfHighlight_LocalSelected, Prs3d_TypeOfHighlight_LocalDynamic})
        context->HighlightStyle(kind)->SetDisplayMode(AIS_Shaded);
}

void MireloDoc::initPath()
{
    path.clear();
    sampledPath.reset();
    path.machine = &machine;
    path.pivotOffset = machine.pivotOffset;
    path.toolLength = machine.tool ? machine.tool->length : KorlanTool::defaultLength;
}

void MireloDoc::initSimulation()
{
    delay = 20;
    frameCount = 0;
    pathMode = PathKind::None;
    computed = false;
    markSaved();
}

bool MireloDoc::newDocument()
{
    if (refusedWhileComputing())
        return false;
    return newDocumentFromFile(
        prompts->askOpenFileName(QStringLiteral("File (*.brep *.step *.stp)")));
}

bool MireloDoc::newDocumentFromFile(const QString& fileName)
{
    if (refusedWhileComputing() || fileName.isEmpty())
        return false;
    // Read before anything is erased: a file that gives no part leaves the document as it was.
    const PartReadResult read = readPart(fileName);
    if (!read.ok())
        return false;
    // The scene is made again whole and drawn once: whole objects are picked in it.
    pickKind = TopAbs_SHAPE;
    importMachineShapes();
    initPath();
    initSimulation();
    geomFileName = fileName;
    machine.showBasePlacements();
    clearPathSelection();
    // A new part is where its own coordinates put it, unless the user takes it to the table.
    placement = {};
    showPart(read);
    offerTheTable();
    emit partPlaced();
    emit documentChanged(false);
    markSaved();
    recheck();
    return true;
}
