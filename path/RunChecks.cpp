// What a run checks before it starts: settings a machine can have, and poses its travel can
// carry. A run past them would stop on a kernel failure or give joints that cannot be right.
#include "KorlanPath.h"

#include "MachineSettings.h"
#include "SettingRanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// One linear axis's travel and how far outside it a pose may still need the axis: by the
// travel's length, and at least by a metre, since the axis limits are not enforced.
struct Travel
{
    Joint axis;
    double low, high;

    double slack() const { return std::max(high - low, 1000.0); }
    bool carries(double value) const { return value >= low - slack() && value <= high + slack(); }
};

// The machine's X, Y and Z travels.
std::array<Travel, 3> linearTravels(const MachineSettings& machine)
{
    return {{{Joint::X, machine.Xmin, machine.Xmax},
             {Joint::Y, machine.Ymin, machine.Ymax},
             {Joint::Z, machine.Zmin, machine.Zmax}}};
}

std::string formatted(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::string KorlanPath::runRefusal() const
{
    using namespace settingranges;
    if (!settingranges::toolLength.contains(toolLength))
        return settingranges::toolLength.refusal(toolLength);
    if (!std::isfinite(pivotOffset))
        return "The rotary-centre offset is no number";
    if (method == SolverMethod::ResolvedMotionRateCriteria) {
        // Method 2 pulls the joints towards the middle of their ranges, weighted by them and
        // by the tool orientation's weight: each must be one a machine can have.
        const double rotary[] = {machine->Amin, machine->Amax, machine->Cmin, machine->Cmax};
        for (double limit : rotary)
            if (!rotaryLimit.contains(limit))
                return rotaryLimit.refusal(limit);
        const double linear[] = {machine->Xmin, machine->Xmax, machine->Ymin,
                                 machine->Ymax, machine->Zmin, machine->Zmax};
        for (double limit : linear)
            if (!linearLimit.contains(limit))
                return linearLimit.refusal(limit);
        if (!toolOrientationWeight.contains(machine->orientationFactor * 100))
            return toolOrientationWeight.refusal(machine->orientationFactor * 100);
        if (!maxDeviation.contains(machine->maxDeviation))
            return maxDeviation.refusal(machine->maxDeviation);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const gp_Pnt& P = points[i];
        if (!std::isfinite(P.X()) || !std::isfinite(P.Y()) || !std::isfinite(P.Z()))
            return "Pose " + std::to_string(i + 1) + " is no point";
    }
    // Method 0's own rows are those joints: it checks them once it has them.
    if (method == SolverMethod::InverseKinematics)
        return {};
    // Every pose, by the machine's closed-form inverse kinematics, within reach of the travel:
    // a tool too long for the Z travel (or a point far off the machine) fails here.
    for (std::size_t i = 0; i < points.size(); ++i) {
        JointRow joints;
        machine->inverseKinematics(points[i], normals[i], joints.x, joints.y, joints.z, joints.aDeg,
                                   joints.cDeg);
        if (std::string outOfTravel = travelRefusal(i, joints); !outOfTravel.empty())
            return outOfTravel;
    }
    return {};
}

std::string KorlanPath::travelRefusal(std::size_t pose, const JointRow& joints) const
{
    // A tool too long for the Z travel (or a point far off the machine) needs joints no
    // travel comes near.
    for (const Travel& travel : linearTravels(*machine)) {
        const double value = joints[travel.axis];
        if (!travel.carries(value))
            return "Pose " + std::to_string(pose + 1) + " needs " + jointLetter(travel.axis) + " = "
                + formatted(value) + " mm, too far outside its travel " + formatted(travel.low)
                + " to " + formatted(travel.high)
                + " mm: check the tool length and the machine's limits";
    }
    return {};
}

std::string KorlanPath::rowsRefusal() const
{
    if (!jointCoordinates)
        return {};
    // The travels are set up once and the message built only for the row that fails.
    const auto [x, y, z] = linearTravels(*machine);
    const std::vector<JointRow>& rows = *jointCoordinates;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!x.carries(rows[i].x) || !y.carries(rows[i].y) || !z.carries(rows[i].z))
            return travelRefusal(i, rows[i]);
    return {};
}
