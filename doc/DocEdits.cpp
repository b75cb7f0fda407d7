// The commands that edit the document through a dialog: options, end poses, machine, tool.
#include "MireloDoc.h"

#include "MachineLayout.h"
#include "PathModes.h"
#include "UserPrompts.h"

#include <gp_Vec.hxx>

#include <cfloat>
#include <cmath>

void MireloDoc::slotOptions()
{
    if (refusedWhileComputing())
        return;
    SolverOptions options{
        .method = path.method,
        .criteria = path.criteria,
        .precision = path.precision,
        .discretisation = path.discretisation,
        .maxIter = static_cast<unsigned int>(path.maxIter),
        .maxDeviation = machine.maxDeviation,
        .orientationFactor = machine.orientationFactor,
        .exactAngleSteps = path.exactAngleSteps,
    };
    if (!prompts->editOptions(options))
        return;
    path.method = options.method;
    path.criteria = options.criteria;
    path.precision = options.precision;
    path.discretisation = options.discretisation;
    path.maxIter = options.maxIter;
    machine.maxDeviation = options.maxDeviation;
    machine.orientationFactor = options.orientationFactor;
    path.exactAngleSteps = options.exactAngleSteps;
    machine.updateWeights();
    computed = false;
}

void MireloDoc::editPose(gp_Pnt& point, gp_Dir& normal)
{
    PoseValues pose{point.X(), point.Y(), point.Z(), normal.X(), normal.Y(), normal.Z()};
    if (!prompts->editPoint(pose))
        return;
    const gp_XYZ orientation(pose.ox, pose.oy, pose.oz);
    const double length = orientation.Modulus();
    // A vector of no length (or one too long to measure) gives no direction: the whole edit
    // is refused, so the point never moves without its normal.
    if (!(length > DBL_MIN) || !std::isfinite(length)) {
        warn(QStringLiteral("The orientation (%1, %2, %3) cannot be a normal !\n"
                            "The point and its normal are left as they were.")
                 .arg(pose.ox)
                 .arg(pose.oy)
                 .arg(pose.oz));
        return;
    }
    point = gp_Pnt(pose.px, pose.py, pose.pz);
    normal = gp_Dir(orientation / length);
    reachPoint(point, normal);
}

void MireloDoc::slotEditFirstPoint()
{
    editPose(path.firstPoint, path.firstNormal);
}

void MireloDoc::slotEditLastPoint()
{
    editPose(path.lastPoint, path.lastNormal);
}

void MireloDoc::slotEditMachine()
{
    MachineLimits limits{machine.Cmin, machine.Cmax, machine.Amin, machine.Amax, machine.Xmin,
                         machine.Xmax, machine.Ymin, machine.Ymax, machine.Zmin, machine.Zmax};
    if (!prompts->editMachine(limits))
        return;
    machine.Cmin = limits.Cmin;
    machine.Cmax = limits.Cmax;
    machine.Amin = limits.Amin;
    machine.Amax = limits.Amax;
    machine.Xmin = limits.Xmin;
    machine.Xmax = limits.Xmax;
    machine.Ymin = limits.Ymin;
    machine.Ymax = limits.Ymax;
    machine.Zmin = limits.Zmin;
    machine.Zmax = limits.Zmax;
}

void MireloDoc::slotEditTool()
{
    if (refusedWhileComputing())
        return;
    KorlanTool& tool = *machine.tool;
    ToolSize size{tool.diameter, tool.length};
    if (!prompts->editTool(size))
        return;
    const double diameter = size.diameter;
    const double length = size.length;
    if (!KorlanTool::isBuildable(diameter, length)) {
        warn(QStringLiteral("A tool of diameter %1 mm and length %2 mm cannot be made !\n"
                            "The diameter must be above 0 and the length above half the diameter.\n"
                            "The tool is left as it was.")
                 .arg(diameter)
                 .arg(length));
        return;
    }
    // The head rises by the change of length, so it keeps carrying the tool's top.
    gp_Trsf raise;
    raise.SetTranslation(gp_Vec(0.0, 0.0, length - tool.length));
    machine.tableZ.setBasePlacement(raise * machine.tableZ.basePlacement);
    computed = false;
    showAtRest();
    tool.diameter = diameter;
    tool.length = length;
    path.toolLength = length;
    tool.erase();
    tool.buildShape();
    tool.setColor(machinelayout::toolColor);
    tool.setMaterial(machinelayout::material);
    tool.display();
    if (!context.IsNull())
        context->UpdateCurrentViewer();
}
