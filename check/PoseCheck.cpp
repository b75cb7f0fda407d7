#include "PoseCheck.h"

#include "JumpRule.h"
#include "KorlanPath.h"
#include "MachineSettings.h"

#include <gp_Mat.hxx>
#include <gp_XYZ.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The running record of one kind of finding while the rows go by.
struct Tally
{
    // Counts pose i; it becomes the worst when its score beats every earlier one.
    void note(int i, double value, double score, double signedExcess = 0.0)
    {
        if (count == 0) {
            first = i;
        }
        if (count == 0 || score > bestScore) {
            bestScore = score;
            worst = value;
            worstPose = i;
            excess = signedExcess;
        }
        last = i;
        ++count;
    }

    // Appends the finding when anything was counted.
    void report(FindingKind kind, Measure measure, std::vector<PoseFinding>& findings) const
    {
        if (count > 0)
            findings.push_back({kind, measure, count, first, last, worst, worstPose, excess});
    }

    int count = 0;
    int first = 0;
    int last = 0;
    int worstPose = 0;
    double worst = 0.0;
    double bestScore = 0.0;
    double excess = 0.0;
};

// Counts the jumps of the rows, per measure.
void findJumps(std::span<const JointRow> rows, std::span<const EdgeChange> changes,
               const PoseCheckSettings& settings, std::vector<PoseFinding>& findings)
{
    Tally linear, a, c;
    for (const JumpStep& jump : jumpSteps(rows, changes, settings)) {
        const int pose = int(jump.row);
        if (jump.linear)
            linear.note(pose, jump.linearMm, jump.linearMm);
        if (jump.a)
            a.note(pose, jump.aDeg, jump.aDeg);
        if (jump.c)
            c.note(pose, jump.cDeg, jump.cDeg);
    }
    linear.report(FindingKind::Jump, Measure::Linear, findings);
    a.report(FindingKind::Jump, Measure::A, findings);
    c.report(FindingKind::Jump, Measure::C, findings);
}

// The rows near the vertical where C turns. There C does not turn the tool, only the part
// under it: a turn is the table spinning at the singular zone, while a C that stays put there
// (a plain three-axis job) is nothing to note. A step between two rows of the zone that turns
// C by more than the setting marks both rows; a row that is not a number ends the stretch.
class VerticalZone
{
public:
    VerticalZone(double zoneSineSquared, double largestTurnDeg)
        : sineSquaredLimit(zoneSineSquared)
        , turnDeg(largestTurnDeg)
    {}

    // Row i, finite, whose tool axis has the squared sine `sineSquared` from the C axis.
    void next(int i, const JointRow& row, double sineSquared)
    {
        const bool inZone = sineSquared < sineSquaredLimit;
        bool marked = false;
        if (inZone && previousInZone && std::abs(row.cDeg - previousC) > turnDeg) {
            if (!previousMarked)
                tally.note(i - 1, previousA, -previousSineSquared);
            tally.note(i, row.aDeg, -sineSquared);
            marked = true;
        }
        previousInZone = inZone;
        previousMarked = marked;
        previousA = row.aDeg;
        previousC = row.cDeg;
        previousSineSquared = sineSquared;
    }
    void gap() { previousInZone = false; }

    Tally tally;

private:
    double sineSquaredLimit;
    double turnDeg;
    bool previousInZone = false;
    bool previousMarked = false;
    double previousA = 0.0;
    double previousC = 0.0;
    double previousSineSquared = 0.0;
};

// The range of poses from `first` to `last`, as one finding without a worst value.
void reportRange(FindingKind kind, int first, int last, std::vector<PoseFinding>& findings)
{
    if (last >= first)
        findings.push_back({kind, Measure::None, last - first + 1, first, last, 0.0, first, 0.0});
}

} // namespace

bool PoseCheck::runnable() const
{
    return !collisions.collides()
        && std::all_of(findings.begin(), findings.end(),
                       [](const PoseFinding& finding) { return isNote(finding.kind); });
}

bool isNote(FindingKind kind)
{
    return kind == FindingKind::NearVertical;
}

CheckedMachine checkedMachine(const MachineSettings& machine)
{
    CheckedMachine checked;
    checked.limits.lower = {machine.Xmin, machine.Ymin, machine.Zmin, machine.Amin, machine.Cmin};
    checked.limits.upper = {machine.Xmax, machine.Ymax, machine.Zmax, machine.Amax, machine.Cmax};
    checked.geometry = machine.geometry();
    checked.maxDeviationDeg = machine.maxDeviation;
    return checked;
}

PoseCheck checkPoses(const CheckedMachine& machine, std::span<const gp_Pnt> points,
                     std::span<const gp_Dir> normals, std::span<const JointRow> rows,
                     SolverMethod method, const IterationLimitFlags& stoppedAtLimit,
                     const PoseCheckSettings& settings, std::span<const EdgeChange> changes)
{
    PoseCheck check;
    check.poses = int(std::min(points.size(), normals.size()));
    check.rows = int(rows.size());
    check.findings.reserve(16);

    // Method 2 spends the spare freedom on the axis, which may lean up to the allowed deviation.
    const double axisToleranceDeg = method == SolverMethod::ResolvedMotionRateCriteria
        ? std::max(settings.axisToleranceDeg, machine.maxDeviationDeg)
        : settings.axisToleranceDeg;
    // Compared as squares and cosines so that a row within every tolerance costs no root.
    const double tipToleranceSquared = settings.tipToleranceMm * settings.tipToleranceMm;
    const double axisCosine = std::cos(kinematics::degToRad(axisToleranceDeg));
    const double verticalSine = std::sin(kinematics::degToRad(settings.nearVerticalDeg));
    const double verticalSineSquared = verticalSine * verticalSine;

    // The bounds widened by their rounding, as withinBounds() widens them.
    const TravelLimits& limits = machine.limits;
    std::array<double, jointCount> lowest, highest;
    for (Joint j : storedJoints) {
        at(lowest, j) = at(limits.lower, j) - travelRounding(at(limits.lower, j));
        at(highest, j) = at(limits.upper, j) + travelRounding(at(limits.upper, j));
    }

    Tally nonFinite, tipOff, axisOff, iterationLimit;
    std::array<Tally, jointCount> outside;
    VerticalZone nearVertical(verticalSineSquared, settings.nearVerticalTurnDeg);
    for (int i = 0; i < check.rows; ++i) {
        const JointRow& row = rows[std::size_t(i)];
        if (!isFiniteRow(row)) {
            nonFinite.note(i, 0.0, 0.0);
            nearVertical.gap();
            continue;
        }
        for (Joint j : storedJoints) {
            const double value = row[j];
            const double below = value - at(limits.lower, j);
            const double above = value - at(limits.upper, j);
            if (value < at(lowest, j))
                at(outside, j).note(i, value, -below, below);
            else if (value > at(highest, j))
                at(outside, j).note(i, value, above, above);
        }
        gp_XYZ tip;
        gp_Mat orientation;
        kinematics::forward(machine.geometry, row, tip, orientation);
        const gp_XYZ axis = orientation.Column(3);
        nearVertical.next(i, row, axis.X() * axis.X() + axis.Y() * axis.Y());
        if (i >= check.poses)
            continue;
        const double offSquared = (tip - points[std::size_t(i)].XYZ()).SquareModulus();
        if (!(offSquared <= tipToleranceSquared)) {
            const double off = std::sqrt(offSquared);
            tipOff.note(i, off, off);
        }
        const double cosine = axis.Dot(normals[std::size_t(i)].XYZ());
        if (!(cosine >= axisCosine)) {
            const double angleDeg = kinematics::radToDeg(std::acos(std::clamp(cosine, -1.0, 1.0)));
            axisOff.note(i, angleDeg, angleDeg);
        }
    }
    for (std::size_t i = 0; i < stoppedAtLimit.size(); ++i)
        if (stoppedAtLimit[i])
            iterationLimit.note(int(i), 0.0, 0.0);

    nonFinite.report(FindingKind::NonFinite, Measure::None, check.findings);
    constexpr std::array<Measure, jointCount> jointMeasures{Measure::X, Measure::Y, Measure::Z,
                                                            Measure::A, Measure::C};
    for (Joint j : storedJoints)
        at(outside, j).report(FindingKind::OutsideTravel, at(jointMeasures, j), check.findings);
    tipOff.report(FindingKind::NotReached, Measure::Tip, check.findings);
    axisOff.report(FindingKind::NotReached, Measure::ToolAxis, check.findings);
    findJumps(rows, changes, settings, check.findings);
    iterationLimit.report(FindingKind::IterationLimit, Measure::None, check.findings);
    reportRange(FindingKind::MissingRows, check.rows, check.poses - 1, check.findings);
    // Rows with no pose at all (a program read in, a joint file opened alone) are checked for
    // what the machine can run; only rows past the poses of a path are a finding.
    if (check.poses > 0)
        reportRange(FindingKind::RowsWithoutPose, check.poses, check.rows - 1, check.findings);
    nearVertical.tally.report(FindingKind::NearVertical, Measure::A, check.findings);
    return check;
}

PoseCheck checkPath(const MachineSettings& machine, const KorlanPath& path,
                    const IterationLimitFlags& stoppedAtLimit, const PoseCheckSettings& settings)
{
    std::span<const JointRow> rows;
    if (path.jointCoordinates)
        rows = *path.jointCoordinates;
    return checkPoses(checkedMachine(machine), path.points, path.normals, rows, path.method,
                      stoppedAtLimit, settings, edgeChanges(path));
}
