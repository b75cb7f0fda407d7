/*
 * Carries the solver's options between the path and machine settings and an editable copy, and
 * checks typed options, tool sizes and part placements against their ranges. An edit starts from
 * solverOptionsOf, is tested by optionsRefusal and is written back by applySolverOptions. The
 * refusal functions change nothing: they return the warning to show, or none when the values may
 * be used. Only the first value out of range is reported, so the order of each list decides which
 * one the user hears of.
 */
#include "SettingEdits.h"

#include "KorlanPath.h"
#include "MachineSettings.h"
#include "SettingRanges.h"

#include <initializer_list>
#include <string>

namespace {

// A typed value and the range it must lie in; a whole number is refused without its value.
struct Typed
{
    // Held by reference: the range must outlive this entry, as the named ranges of settingranges
    // do.
    const SettingRange& range;
    double value;
    bool whole = false;
};

// The warning for the first value outside its range, followed by what was kept; none when
// every value is within.
std::optional<QString> firstRefusal(std::initializer_list<Typed> values, const QString& kept)
{
    for (const Typed& typed : values)
        if (!typed.range.contains(typed.value)) {
            const std::string refusal =
                typed.whole ? typed.range.refusal() : typed.range.refusal(typed.value);
            return QStringLiteral("%1 !\n%2").arg(QString::fromStdString(refusal), kept);
        }
    return std::nullopt;
}

} // namespace

// Mirrors applySolverOptions field by field. An option added to one must be added to the other, or
// an edit would lose it.
SolverOptions solverOptionsOf(const KorlanPath& path, const MachineSettings& machine)
{
    return {
        .method = path.method,
        .criteria = path.criteria,
        .precision = path.precision,
        .discretisation = path.discretisation,
        .maxIter = static_cast<unsigned int>(path.maxIter),
        .maxDeviation = machine.maxDeviation,
        .orientationFactor = machine.orientationFactor,
        .exactAngleSteps = path.exactAngleSteps,
        .continuousRotary = path.continuousRotary,
        .outwardNormals = path.outwardNormals,
    };
}

std::optional<QString> optionsRefusal(const SolverOptions& options)
{
    using namespace settingranges;
    // The orientation factor is tested as a percentage, so 0.25 is compared with the range as 25,
    // while the options keep the factor itself. The two whole numbers are widened to double only
    // for the comparison.
    return firstRefusal(
        {
            {precision, options.precision},
            {discretisation, double(options.discretisation), true},
            {maxIterations, double(options.maxIter), true},
            {maxDeviation, options.maxDeviation},
            {toolOrientationWeight, options.orientationFactor * 100},
        },
        QStringLiteral("The options are left as they were."));
}

// Checks nothing itself, so options must have passed optionsRefusal before they come here. Two of
// the values belong to the machine's settings, the others to the path.
void applySolverOptions(const SolverOptions& options, KorlanPath& path, MachineSettings& machine)
{
    path.method = options.method;
    path.criteria = options.criteria;
    path.precision = options.precision;
    path.discretisation = options.discretisation;
    path.maxIter = options.maxIter;
    machine.maxDeviation = options.maxDeviation;
    machine.orientationFactor = options.orientationFactor;
    path.exactAngleSteps = options.exactAngleSteps;
    path.continuousRotary = options.continuousRotary;
    path.outwardNormals = options.outwardNormals;
    // Comes after both machine values are stored, so that the update works from the new ones.
    machine.updateWeights();
}

std::optional<QString> toolRefusal(const ToolSize& size)
{
    // Tested before the ranges because it concerns the two sizes together, which a range for each
    // cannot express: a diameter of 10 mm with a length of 4 mm is refused, the length not being
    // above 5 mm.
    if (!ToolSettings::isBuildable(size.diameter, size.length))
        return QStringLiteral("A tool of diameter %1 mm and length %2 mm cannot be made !\n"
                              "The diameter must be above 0 and the length above half the "
                              "diameter.\nThe tool is left as it was.")
            .arg(size.diameter)
            .arg(size.length);
    return firstRefusal(
        {
            {settingranges::toolDiameter, size.diameter},
            {settingranges::toolLength, size.length},
        },
        QStringLiteral("The tool is left as it was."));
}

std::optional<QString> placementRefusal(const PartPlacement& placement)
{
    using namespace settingranges;
    const Typed values[] = {{partTranslation, placement.x},
                            {partTranslation, placement.y},
                            {partTranslation, placement.z},
                            {partTurn, placement.cDeg}};
    // Goes through the values as firstRefusal does, but returns the range's own text alone,
    // without a second line on what was kept.
    for (const Typed& typed : values)
        if (!typed.range.contains(typed.value))
            return QString::fromStdString(typed.range.refusal(typed.value));
    return std::nullopt;
}
