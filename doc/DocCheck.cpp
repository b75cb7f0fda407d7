// Checking every joint row of the result against the machine and the path it was computed for.
#include "MireloDoc.h"

#include "PoseCheckText.h"

void MireloDoc::recheck()
{
    if (!computed || !path.jointCoordinates) {
        check = {};
        emit checked(QString());
        return;
    }
    PoseCheckSettings settings = checkSettings;
    settings.findJumps = checkedRowLines().empty();
    check = checkPath(machine, path, path.stoppedAtIterationLimit, settings);
    emit checked(checkSummary(check, checkedRowLines()));
}

void MireloDoc::forgetResults()
{
    computed = false;
    recheck();
}

void MireloDoc::setCheckSettings(const PoseCheckSettings& settings)
{
    checkSettings = settings;
    recheck();
}

std::span<const JointRow> MireloDoc::checkedRows() const
{
    if (!computed || !path.jointCoordinates)
        return {};
    return *path.jointCoordinates;
}

std::span<const ProgramLine> MireloDoc::checkedRowLines() const
{
    // A compute, an Open or a joint file since replaced the program's rows: their lines no
    // longer name them.
    if (!computed || !path.jointCoordinates || !path.points.empty()
        || programLines.size() != path.jointCoordinates->size())
        return {};
    return programLines;
}
