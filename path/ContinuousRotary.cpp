#include "ContinuousRotary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace continuousrotary {

namespace {

// The two ways a row may point its tool: as solved, or mirrored.
enum Branch : std::uint8_t { AsSolved = 0, Mirrored = 1 };

constexpr double unreachable = std::numeric_limits<double>::infinity();

// The whole turns that bring an angle into [-180, 180) degrees. Rows rarely turn C by more
// than one and a half turns: those cases are branches, and only farther ones divide.
double turnsOff(double deg)
{
    if (deg >= -180.0 && deg < 180.0)
        return 0.0;
    if (deg >= 180.0 && deg < 540.0)
        return 1.0;
    if (deg >= -540.0 && deg < -180.0)
        return -1.0;
    return std::floor((deg + 180.0) / 360.0);
}

// The angle equal to cDeg by whole turns that is nearest toDeg.
double nearestTurn(double cDeg, double toDeg)
{
    return cDeg - 360.0 * turnsOff(cDeg - toDeg);
}

// The size of a turn taken the short way round.
double shortTurn(double deg)
{
    return std::abs(deg - 360.0 * turnsOff(deg));
}

// How far the tables turn from one row to the next, staying on a branch or changing it: the
// larger of the A move and the C move the short way round (both axes turn at once). Two rows
// on the same branch move the same on either, to the bit, so that no rounding tips the choice
// towards the mirror.
struct RotaryMoves
{
    RotaryMoves(const JointRow& from, const JointRow& to)
        : sameBranch(std::max(std::abs(to.aDeg - from.aDeg), shortTurn(to.cDeg - from.cDeg)))
        , otherBranch(
              std::max(std::abs(to.aDeg + from.aDeg), shortTurn(to.cDeg - from.cDeg + 180.0)))
    {
    }
    double between(Branch from, Branch to) const { return from == to ? sameBranch : otherBranch; }

    double sameBranch;
    double otherBranch;
};

// Gives the row new rotary angles, and the X, Y, Z that keep its tip where it was.
void turnTo(JointRow& row, double aDeg, double cDeg, const kinematics::Geometry& geometry)
{
    gp_XYZ tip;
    gp_Mat orientation;
    kinematics::forward(geometry, row, tip, orientation);
    kinematics::linearJoints(geometry, gp_Pnt(tip), aDeg, cDeg, row);
}

// What the choice keeps per row: for each branch the branch of the row before (bits 0 and 1),
// and the branch chosen (bit 2).
constexpr std::uint8_t chosenBit = 4;

} // namespace

void makeContinuous(std::span<JointRow> rows, const kinematics::Geometry& geometry,
                    const ATravel& aTravel)
{
    const double verticalZoneDeg = kinematics::radToDeg(verticalZoneRad);
    const auto inVerticalZone = [&](const JointRow& row) {
        return std::abs(row.aDeg) <= verticalZoneDeg;
    };
    const auto holdC = [&](JointRow& row, double cDeg) {
        if (row.cDeg != cDeg)
            turnTo(row, row.aDeg, cDeg, geometry);
    };
    const std::size_t first = std::size_t(
        std::find_if_not(rows.begin(), rows.end(), inVerticalZone) - rows.begin());
    // Rows all along the C axis: C holds the first row's value throughout.
    if (first == rows.size()) {
        for (std::size_t i = 1; i < rows.size(); ++i)
            holdC(rows[i], rows[0].cDeg);
        return;
    }
    // The rows before the tool leaves the C axis already stand at the C it leaves at.
    for (std::size_t i = 0; i < first; ++i)
        holdC(rows[i], rows[first].cDeg);

    // The least motion up to each row on each branch, from the first row outside the zone, as
    // solved; rows of the zone, whose C is held, are passed over and their neighbours
    // compared directly.
    std::vector<std::uint8_t> choice(rows.size(), 0);
    std::array<double, 2> least{0.0, unreachable};
    std::size_t last = first;
    for (std::size_t i = first + 1; i < rows.size(); ++i) {
        const JointRow& row = rows[i];
        if (inVerticalZone(row))
            continue;
        const bool mirrorFits = -row.aDeg >= aTravel.min && -row.aDeg <= aTravel.max;
        const RotaryMoves moves(rows[last], row);
        std::array<double, 2> next{unreachable, unreachable};
        for (const Branch t : {AsSolved, Mirrored}) {
            if (t == Mirrored && !mirrorFits)
                continue;
            for (const Branch b : {AsSolved, Mirrored}) {
                const double total = least[b] + moves.between(b, t);
                // Strictly less: on a tie the row before stays as solved.
                if (total < next[t]) {
                    next[t] = total;
                    choice[i] = std::uint8_t((choice[i] & ~(1u << t)) | (unsigned(b) << t));
                }
            }
        }
        least = next;
        last = i;
    }
    // Back from the last row compared, each row's branch from the one after it.
    Branch branch = least[Mirrored] < least[AsSolved] ? Mirrored : AsSolved;
    for (std::size_t i = last; i > first; --i) {
        if (inVerticalZone(rows[i]))
            continue;
        const Branch before = Branch((choice[i] >> branch) & 1u);
        if (branch == Mirrored)
            choice[i] |= chosenBit;
        branch = before;
    }

    for (std::size_t i = first + 1; i < rows.size(); ++i) {
        const double previousC = rows[i - 1].cDeg;
        JointRow& row = rows[i];
        if (inVerticalZone(row))
            holdC(row, previousC);
        else if (choice[i] & chosenBit)
            turnTo(row, -row.aDeg, nearestTurn(row.cDeg + 180.0, previousC), geometry);
        else
            // C moved by whole turns alone points the tool as before: X, Y, Z stay as solved.
            row.cDeg = nearestTurn(row.cDeg, previousC);
    }
}

} // namespace continuousrotary
