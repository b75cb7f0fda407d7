/*
 * Gathers what a G-code program needs from a path and a machine: the header's texts, the plan and
 * the running time. programMinutesFor checks the joint rows against the travel limits before it
 * builds a plan and counts the minutes from it. No state is kept here between calls, so a changed
 * path or machine needs a new call.
 */
#include "GCodeRun.h"

#include "KorlanPath.h"
#include "MachineSettings.h"
#include "PoseCheck.h"

#include <QDateTime>

namespace {

// The method's number and its name as the options dialog shows it.
QString methodText(SolverMethod method)
{
    // Indexed by the method's number, so the order must follow SolverMethod and each method needs
    // an entry.
    constexpr const char* names[] = {"Inverse kinematics", "Resolve motion rate",
                                     "Resolve motion rate with criteria"};
    return QStringLiteral("%1 %2").arg(toInt(method)).arg(QLatin1String(names[toInt(method)]));
}

} // namespace

GCodeHeader gcodeHeaderFor(const KorlanPath& path, const MachineSettings& machine,
                           const QString& partFile, const QString& settingsFile)
{
    // The criteria are written counting from 1, so the value 0 appears as 1. The tool length is
    // the path's, the diameter the machine's.
    QString settings = QStringLiteral("discretisation %1, precision %2, maximum iterations %3, "
                                      "criteria %4, tool length %5 mm, tool diameter %6 mm")
                           .arg(path.discretisation)
                           .arg(path.precision)
                           .arg(path.maxIter)
                           .arg(toInt(path.criteria) + 1)
                           .arg(path.toolLength)
                           .arg(machine.toolSettings().diameter);
    // Appended after the arg() calls, so a "%1" within the file name is not taken for a
    // placeholder.
    if (!settingsFile.isEmpty())
        settings += QStringLiteral(", from ") + settingsFile;
    return {partFile, methodText(path.method), settings,
            QDateTime::currentDateTime().toString(Qt::ISODate)};
}

GCodeHeader gcodeHeaderForProgram(const MachineSettings& machine, const QString& partFile,
                                  const QString& programFile)
{
    const ToolSettings& tool = machine.toolSettings();
    return {partFile, QStringLiteral("rows read from the program %1").arg(programFile),
            QStringLiteral("tool length %1 mm, tool diameter %2 mm")
                .arg(tool.length)
                .arg(tool.diameter),
            QDateTime::currentDateTime().toString(Qt::ISODate)};
}

// The path must hold joint rows, as they are dereferenced without a test; programMinutesFor tests
// for them first.
ProgramPlan programPlanFor(const KorlanPath& path, const MachineSettings& machine,
                           const GCodeMotion& motion, const PoseCheckSettings& settings)
{
    return ProgramPlan(*path.jointCoordinates, edgeChanges(path), settings, machine.geometry(),
                       motion, machine.rapidRates);
}

std::optional<double> programMinutesFor(const KorlanPath& path, const MachineSettings& machine,
                                        const GCodeMotion& motion,
                                        const PoseCheckSettings& settings)
{
    if (!path.jointCoordinates)
        return std::nullopt;
    const std::vector<JointRow>& rows = *path.jointCoordinates;
    const TravelLimits limits = checkedMachine(machine).limits;
    // Rows that the program would be refused for get no time, and the plan is not built for them.
    if (gcodeRefusal(rows, limits, motion, true))
        return std::nullopt;
    const ProgramPlan plan = programPlanFor(path, machine, motion, settings);
    return programMinutes(rows, limits, motion, plan.plan(), machine.rapidRates);
}
