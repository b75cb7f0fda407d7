// The commands that edit the document through a dialog: options, end poses, machine, tool.
#include "MireloDoc.h"

#include "MachineLayout.h"
#include "machineDlg.h"
#include "optionDlg.h"
#include "pointDlg.h"
#include "toolDlg.h"

#include <gp_Vec.hxx>


#include <cfloat>
#include <cmath>

void MireloDoc::slotOptions()
{
    if (refusedWhileComputing())
        return;
    optionDlg dialog(nullptr, nullptr, true);
    dialog.setValues(path.method, path.criteria, path.precision, path.discretisation,
                     static_cast<unsigned int>(path.maxIter), machine.maxDeviation,
                     machine.orientationFactor);
    dialog.setExactAngleSteps(path.exactAngleSteps);
    if (dialog.exec() != QDialog::Accepted)
        return;
    path.method = dialog.method;
    path.criteria = dialog.criteria;
    path.precision = dialog.precision;
    path.discretisation = dialog.discretisation;
    path.maxIter = dialog.maxIter;
    machine.maxDeviation = dialog.maxDeviation;
    machine.orientationFactor = dialog.orientationFactor;
    path.exactAngleSteps = dialog.exactAngleSteps;
    machine.updateWeights();
    computed = false;
}

void MireloDoc::editPose(gp_Pnt& point, gp_Dir& normal)
{
    pointDlg dialog(nullptr, nullptr, true);
    dialog.setValues(point.X(), point.Y(), point.Z(), normal.X(), normal.Y(), normal.Z());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const gp_XYZ orientation(dialog.ox, dialog.oy, dialog.oz);
    const double length = orientation.Modulus();
    // A vector of no length (or one too long to measure) gives no direction: the whole edit
    // is refused, so the point never moves without its normal.
    if (!(length > DBL_MIN) || !std::isfinite(length)) {
        warn(QStringLiteral("The orientation (%1, %2, %3) cannot be a normal !\n"
                            "The point and its normal are left as they were.")
                 .arg(dialog.ox)
                 .arg(dialog.oy)
                 .arg(dialog.oz));
        return;
    }
    point = gp_Pnt(dialog.px, dialog.py, dialog.pz);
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
    machineDlg dialog(nullptr, nullptr, true);
    dialog.setValues(machine.Cmin, machine.Cmax, machine.Amin, machine.Amax, machine.Xmin,
                     machine.Xmax, machine.Ymin, machine.Ymax, machine.Zmin, machine.Zmax);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.getValues(machine.Cmin, machine.Cmax, machine.Amin, machine.Amax, machine.Xmin,
                     machine.Xmax, machine.Ymin, machine.Ymax, machine.Zmin, machine.Zmax);
}

void MireloDoc::slotEditTool()
{
    if (refusedWhileComputing())
        return;
    KorlanTool& tool = *machine.tool;
    toolDlg dialog(nullptr, nullptr, true);
    dialog.setValues(tool.diameter, tool.length);
    if (dialog.exec() != QDialog::Accepted)
        return;
    double diameter = 0.0, length = 0.0;
    dialog.getValues(diameter, length);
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
    machine.showBasePlacements();
    part.showBasePlacement();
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
