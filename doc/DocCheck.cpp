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
    // The path keeps no record yet of the poses where an iterative run stopped at its
    // iteration limit: the check is told none.
    const IterationLimitFlags stoppedAtLimit{};
    check = checkPath(machine, path, stoppedAtLimit, checkSettings);
    emit checked(checkSummary(check));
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
