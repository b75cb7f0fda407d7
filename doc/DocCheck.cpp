// Checking every joint row of the result against the machine and the path it was computed for,
// and for collisions between the machine's solids, the tool and the part.
#include "MireloDoc.h"

#include "MachineLayout.h"
#include "PoseCheckText.h"

void MireloDoc::recheck()
{
    // The solids' colours told of a frame of the table checked before.
    showCollidingSolids(0);
    if (!computed || !path.jointCoordinates) {
        check = {};
        collisionChecker.forgetResult();
        emit checked(QString());
        return;
    }
    check = checkPath(machine, path, path.stoppedAtIterationLimit, settingsForRows());
    check.collisions = checkCollisions();
    emit checked(checkSummary(check, checkedRowLines()));
}

void MireloDoc::recheckPoses()
{
    if (!computed || !path.jointCoordinates) {
        recheck();
        return;
    }
    // The rows are those the collision check last ran on: only its threshold may have changed.
    check = checkPath(machine, path, path.stoppedAtIterationLimit, settingsForRows());
    check.collisions = collisionChecker.findingsFor(checkSettings.nearMissMm);
    emit checked(checkSummary(check, checkedRowLines()));
}

PoseCheckSettings MireloDoc::settingsForRows() const
{
    PoseCheckSettings settings = checkSettings;
    settings.findJumps = checkedRowLines().empty();
    return settings;
}

CollisionFindings MireloDoc::checkCollisions()
{
    // Without the machine's solids (a directory that does not hold them) nothing is checked.
    if (machineShapes.directory.isEmpty())
        return {};
    const ToolSettings& tool = machine.toolSettings();
    const CollisionSolids solids{machineShapes.shapes, part.shape, tool.diameter, tool.length,
                                 machine.pivotOffset};
    return collisionChecker.check(solids, *path.jointCoordinates, checkSettings.nearMissMm, path,
                                  *prompts, computing);
}

void MireloDoc::showCollidingSolids(unsigned bodies)
{
    if (bodies == warnedSolids)
        return;
    using collision::Body;
    const auto solids = machinelayout::solidsInReadingOrder(machine);
    // The bodies in the solids' reading order: frame, X/Y table, Z head, A trunnion, C table.
    const Body machineBodies[] = {Body::Frame, Body::XyTable, Body::Head, Body::Trunnion,
                                  Body::CTable};
    const auto colour = [&](KorlanObject& object, Body body, Quantity_NameOfColor normal) {
        const unsigned bit = 1u << unsigned(body);
        if ((bodies & bit) != (warnedSolids & bit))
            object.setColor(bodies & bit ? machinelayout::warningColor : normal);
    };
    for (std::size_t i = 0; i < solids.size(); ++i)
        colour(*solids[i].object, machineBodies[i], solids[i].color);
    if (machine.tool)
        colour(*machine.tool, Body::Tool, machinelayout::toolColor);
    colour(part, Body::Part, machinelayout::partColor);
    warnedSolids = bodies;
}

void MireloDoc::forgetResults()
{
    computed = false;
    recheck();
}

void MireloDoc::setCheckSettings(const PoseCheckSettings& settings)
{
    checkSettings = settings;
    recheckPoses();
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
