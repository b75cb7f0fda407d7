#include "BatchPrompts.h"

#include "ComputeProgress.h"

#include <cstdio>
#include <unistd.h>

namespace {

// "mirelo: 42%" on the error stream, rewritten in place each time the percentage changes.
class TerminalProgress final : public ComputeProgress
{
public:
    void begin(int steps) override { total = steps; }
    void advance(int step) override
    {
        const int percent = total > 0 ? int(100LL * step / total) : 100;
        if (percent == shown)
            return;
        shown = percent;
        std::fprintf(stderr, "\rmirelo: %3d%%", percent);
        std::fflush(stderr);
    }
    void end() override { std::fprintf(stderr, "\rmirelo: 100%%\n"); }

private:
    int total = 0;
    int shown = -1;
};

} // namespace

void BatchPrompts::warn(const QString& text)
{
    given << text;
}

void BatchPrompts::inform(const QString&, const QString&) {}

// The one question a batch run meets is whether to go on with a run of over a million poses:
// the script asked for that run, so it goes on (a run too large for the memory is still
// refused, with its count).
bool BatchPrompts::confirm(const QString&, const QString&)
{
    return true;
}

QString BatchPrompts::askOpenFileName(const QString&)
{
    return {};
}

QString BatchPrompts::askSaveFileName(const QString&)
{
    return {};
}

std::optional<int> BatchPrompts::askNumber(const QString&, const QString&, int, int, int)
{
    return std::nullopt;
}

std::optional<double> BatchPrompts::askLength(const QString&, const QString&, double, double,
                                              double)
{
    return std::nullopt;
}

std::optional<int> BatchPrompts::askChoice(const QString&, const QString&, const QStringList&, int)
{
    return std::nullopt;
}

std::optional<RgbColour> BatchPrompts::askColour()
{
    return std::nullopt;
}

bool BatchPrompts::editMachine(MachineLimits&)
{
    return false;
}

bool BatchPrompts::editOptions(SolverOptions& values)
{
    values.method = options.method.value_or(values.method);
    values.criteria = options.criteria.value_or(values.criteria);
    values.precision = options.precision.value_or(values.precision);
    values.discretisation = options.discretisation.value_or(values.discretisation);
    values.maxIter = options.maxIter.value_or(values.maxIter);
    // The flags turn the options on; without them they stay as the settings file left them.
    values.exactAngleSteps = values.exactAngleSteps || options.exactAngleSteps;
    values.continuousRotary = values.continuousRotary || options.continuousRotary;
    values.outwardNormals = values.outwardNormals || options.outwardNormals;
    return true;
}

bool BatchPrompts::editPoint(PoseValues&)
{
    return false;
}

bool BatchPrompts::editTool(ToolSize& tool)
{
    tool.diameter = options.toolDiameter.value_or(tool.diameter);
    tool.length = options.toolLength.value_or(tool.length);
    return true;
}

// As the dialog is used: the turn and translation typed, then "On the table" when asked for,
// which keeps the turn. False when the part cannot stand on the table.
bool BatchPrompts::editPlacement(PartPlacement& placement, const OnTheTable& onTheTable)
{
    placement = options.place.value_or(placement);
    if (!options.placeOnTable)
        return true;
    const std::optional<PartPlacement> onTable = onTheTable(placement.cDeg);
    if (!onTable)
        return false;
    placement = *onTable;
    return true;
}

std::unique_ptr<ComputeProgress> BatchPrompts::showProgress(KorlanPath&)
{
    // Into a pipe or a file the percentages would only be noise.
    if (!isatty(STDERR_FILENO))
        return nullptr;
    return std::make_unique<TerminalProgress>();
}
