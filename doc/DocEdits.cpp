// The commands that edit the document through a dialog: options, end poses, machine, tool,
// the part's placement.
#include "MireloDoc.h"

#include "MachineLayout.h"
#include "PathModes.h"
#include "PlacedPart.h"
#include "SettingEdits.h"
#include "SettingRanges.h"
#include "UserPrompts.h"

#include <Standard_Failure.hxx>
#include <gp_Vec.hxx>

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

// A typed value and the range it must lie in; a whole number is refused without its value.
struct Typed
{
    const SettingRange& range;
    double value;
    bool whole = false;
};

// The refusal of the first value outside its range; empty when every value is within.
std::string firstRefusal(std::initializer_list<Typed> values)
{
    for (const Typed& typed : values)
        if (!typed.range.contains(typed.value))
            return typed.whole ? typed.range.refusal() : typed.range.refusal(typed.value);
    return {};
}

} // namespace

bool MireloDoc::refusedOutOfRange(const std::string& refusal, const QString& kept)
{
    if (refusal.empty())
        return false;
    warn(QStringLiteral("%1 !\n%2").arg(QString::fromStdString(refusal), kept));
    return true;
}

void MireloDoc::slotOptions()
{
    if (refusedWhileComputing())
        return;
    SolverOptions options = solverOptionsOf(path, machine);
    if (!prompts->editOptions(options))
        return;
    if (const std::optional<QString> refusal = optionsRefusal(options)) {
        warn(*refusal);
        return;
    }
    applySolverOptions(options, path, machine);
    forgetResults();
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
    using namespace settingranges;
    const std::string refusal = firstRefusal({
        {pointCoordinate, pose.px},
        {pointCoordinate, pose.py},
        {pointCoordinate, pose.pz},
        {orientationComponent, pose.ox},
        {orientationComponent, pose.oy},
        {orientationComponent, pose.oz},
    });
    const QString kept = QStringLiteral("The point and its normal are left as they were.");
    if (refusedOutOfRange(refusal, kept))
        return;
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
    // A run reads the limits at every pose: they may not change under it.
    if (refusedWhileComputing())
        return;
    MachineLimits limits{machine.Cmin, machine.Cmax, machine.Amin,      machine.Amax,
                         machine.Xmin, machine.Xmax, machine.Ymin,      machine.Ymax,
                         machine.Zmin, machine.Zmax, machine.rapidRates};
    if (!prompts->editMachine(limits))
        return;
    using namespace settingranges;
    std::string refusal = firstRefusal({
        {rotaryLimit, limits.Cmin},
        {rotaryLimit, limits.Cmax},
        {rotaryLimit, limits.Amin},
        {rotaryLimit, limits.Amax},
        {linearLimit, limits.Xmin},
        {linearLimit, limits.Xmax},
        {linearLimit, limits.Ymin},
        {linearLimit, limits.Ymax},
        {linearLimit, limits.Zmin},
        {linearLimit, limits.Zmax},
        {rapidRate, limits.rapidRates[0]},
        {rapidRate, limits.rapidRates[1]},
        {rapidRate, limits.rapidRates[2]},
        {rapidRate, limits.rapidRates[3]},
        {rapidRate, limits.rapidRates[4]},
    });
    const struct
    {
        const char* axis;
        double min, max;
    } axes[] = {{"C", limits.Cmin, limits.Cmax},
                {"A", limits.Amin, limits.Amax},
                {"X", limits.Xmin, limits.Xmax},
                {"Y", limits.Ymin, limits.Ymax},
                {"Z", limits.Zmin, limits.Zmax}};
    for (const auto& axis : axes)
        if (refusal.empty() && axis.min > axis.max)
            refusal = QStringLiteral("The minimum of %1 (%2) must not be above its maximum (%3)")
                          .arg(QLatin1String(axis.axis))
                          .arg(axis.min)
                          .arg(axis.max)
                          .toStdString();
    if (refusedOutOfRange(refusal, QStringLiteral("The limits are left as they were.")))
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
    machine.rapidRates = limits.rapidRates;
    // The rows stay the poses' joints; only what the pose check finds of them changes.
    recheckPoses();
}

void MireloDoc::slotEditTool()
{
    if (refusedWhileComputing())
        return;
    KorlanTool& tool = *machine.tool;
    ToolSize size{tool.diameter, tool.length};
    if (!prompts->editTool(size))
        return;
    if (const std::optional<QString> refusal = toolRefusal(size)) {
        warn(*refusal);
        return;
    }
    const double diameter = size.diameter;
    const double length = size.length;
    // The head rises by the change of length, so it keeps carrying the tool's top.
    gp_Trsf raise;
    raise.SetTranslation(gp_Vec(0.0, 0.0, length - tool.length));
    machine.tableZ.setBasePlacement(raise * machine.tableZ.basePlacement);
    forgetResults();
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

void MireloDoc::slotPlacePart()
{
    if (refusedWhileComputing())
        return;
    if (modelledPart.IsNull()) {
        warn(tr("There is no part to place !\nChoose one with File > New first."));
        return;
    }
    // The button measures the part as read, turned as the dialog says at the moment it is
    // pressed; a part the kernel cannot measure gets no answer.
    const TopoDS_Shape modelled = modelledPart;
    const OnTheTable onTheTable = [modelled](double cDeg) -> std::optional<PartPlacement> {
        try {
            return placedpart::onTheTable(modelled, cDeg);
        } catch (const Standard_Failure&) {
            return std::nullopt;
        }
    };
    PartPlacement typed = placement;
    if (!prompts->editPlacement(typed, onTheTable))
        return;
    if (const std::optional<QString> refusal = placementRefusal(typed)) {
        warn(QStringLiteral("%1 !\n%2").arg(*refusal, tr("The part is left where it was.")));
        return;
    }
    placePart(typed);
}
