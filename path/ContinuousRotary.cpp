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

// How far the tables turn from one row to the next, staying on a branch or changing it: the A
// move and the C move the short way round, added, so that neither axis's move hides behind
// the other's. Changing branch adds half a turn to C, which the short way round is half a turn
// less the same branch's turn. Two rows on the same branch move the same on either, to the
// bit, so that no rounding tips the choice towards the mirror.
struct RotaryMoves
{
    RotaryMoves(const JointRow& from, const JointRow& to)
        : turnC(shortTurn(to.cDeg - from.cDeg))
        , sameBranch(std::abs(to.aDeg - from.aDeg) + turnC)
        , otherBranch(std::abs(to.aDeg + from.aDeg) + (180.0 - turnC))
    {}

    double turnC;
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

// Whether the row's tool runs along the C axis, where C does not point it.
bool inVerticalZone(const JointRow& row)
{
    constexpr double verticalZoneDeg = verticalZoneRad * 180.0 / M_PI;
    return std::abs(row.aDeg) <= verticalZoneDeg;
}

// Which rows run mirrored: one flag per row (1 mirrored), from `first` (as solved) on, that
// makes the tables move least over the whole table. Rows of the vertical zone, whose C is
// held, are passed over and their neighbours compared directly.
std::vector<std::uint8_t> mirroredRows(std::span<const JointRow> rows, std::size_t first,
                                       const ATravel& aTravel)
{
    // First, for each row and each of its branches, the branch of the row compared before it
    // that leads there with the least motion (bit 0: to the row as solved, bit 1: mirrored),
    // or the mark of a row passed over; then, going back, the flag of the branch taken.
    constexpr std::uint8_t passedOver = 4;
    std::vector<std::uint8_t> choice(rows.size(), 0);
    std::array<double, 2> least{0.0, unreachable};
    std::size_t last = first;
    for (std::size_t i = first + 1; i < rows.size(); ++i) {
        const JointRow& row = rows[i];
        if (inVerticalZone(row)) {
            choice[i] = passedOver;
            continue;
        }
        const bool mirrorFits = -row.aDeg >= aTravel.min && -row.aDeg <= aTravel.max;
        const RotaryMoves moves(rows[last], row);
        // The least motion into each branch of this row from either branch of the row before;
        // strictly less to come from the mirror, so that on a tie the row before stays as
        // solved.
        const double solvedToSolved = least[AsSolved] + moves.sameBranch;
        const double mirroredToSolved = least[Mirrored] + moves.otherBranch;
        const double solvedToMirrored = least[AsSolved] + moves.otherBranch;
        const double mirroredToMirrored = least[Mirrored] + moves.sameBranch;
        const bool solvedAfterMirror = mirroredToSolved < solvedToSolved;
        const bool mirroredAfterMirror = mirroredToMirrored < solvedToMirrored;
        least[AsSolved] = solvedAfterMirror ? mirroredToSolved : solvedToSolved;
        least[Mirrored] = !mirrorFits ? unreachable
            : mirroredAfterMirror     ? mirroredToMirrored
                                      : solvedToMirrored;
        choice[i] = std::uint8_t(unsigned(solvedAfterMirror) | unsigned(mirroredAfterMirror) << 1);
        last = i;
    }
    // Back from the last row compared, each row's branch from the one after it.
    Branch branch = least[Mirrored] < least[AsSolved] ? Mirrored : AsSolved;
    for (std::size_t i = last; i > first; --i) {
        if (choice[i] == passedOver) {
            choice[i] = AsSolved;
            continue;
        }
        const Branch taken = branch;
        branch = Branch((choice[i] >> taken) & 1u);
        choice[i] = taken;
    }
    return choice;
}

} // namespace

void makeContinuous(std::span<JointRow> rows, const kinematics::Geometry& geometry,
                    const ATravel& aTravel)
{
    const auto holdC = [&](JointRow& row, double cDeg) {
        if (row.cDeg != cDeg)
            turnTo(row, row.aDeg, cDeg, geometry);
    };
    const std::size_t first =
        std::size_t(std::find_if_not(rows.begin(), rows.end(), inVerticalZone) - rows.begin());
    // Rows all along the C axis: C holds the first row's value throughout.
    if (first == rows.size()) {
        for (std::size_t i = 1; i < rows.size(); ++i)
            holdC(rows[i], rows[0].cDeg);
        return;
    }
    // The rows before the tool leaves the C axis already stand at the C it leaves at.
    for (std::size_t i = 0; i < first; ++i)
        holdC(rows[i], rows[first].cDeg);

    const std::vector<std::uint8_t> mirrored = mirroredRows(rows, first, aTravel);
    for (std::size_t i = first + 1; i < rows.size(); ++i) {
        const double previousC = rows[i - 1].cDeg;
        JointRow& row = rows[i];
        if (inVerticalZone(row))
            holdC(row, previousC);
        else if (mirrored[i] == Mirrored)
            turnTo(row, -row.aDeg, nearestTurn(row.cDeg + 180.0, previousC), geometry);
        else
            // C moved by whole turns alone points the tool as before: X, Y, Z stay as solved.
            row.cDeg = nearestTurn(row.cDeg, previousC);
    }
}

} // namespace continuousrotary
