#pragma once

#include "JointRow.h"
#include "RapidRates.h"
#include "TravelLimits.h"

#include <QString>

#include <optional>
#include <span>

class QIODevice;

// What the header comment of a program says of the run it comes from.
struct GCodeHeader
{
    QString partFile;
    QString method;
    QString settings;
    QString date;
};

// What the F words of a program mean.
enum class GCodeFeedMode {
    PerMinute,  // G94: one feed in mm/min for every move
    InverseTime // G93: on every feed move, 1 / the move's time in minutes
};

// How the program moves between the rows.
struct GCodeMotion
{
    double feedMmPerMin = 1000.0;
    // Z the head rises to before the rapid to the first row, and at every link; none: the top
    // of the Z travel.
    std::optional<double> safeHeightMm;
    GCodeFeedMode feedMode = GCodeFeedMode::PerMinute;
    // How far the tool leaves the part along its axis, at the feed, before a link's rapids,
    // and how far above the next row it comes down to before it feeds onto it again.
    double clearanceMm = 5.0;
};

// What the program does beyond one feed move per row.
struct GCodePlan
{
    // The rows a link reaches, ascending: the tool leaves the part after the row before and
    // comes back down onto this one instead of feeding straight across.
    std::span<const std::size_t> links;
    // Inverse time: the time (minutes) of the feed move that reaches each row from the row
    // before, one per row; the first row's is not read.
    std::span<const double> feedMinutes;
};

// The shortest time an inverse-time move is given: the time to feed by the program's last
// decimal. A move that goes nowhere (the first row, reached by the rapids, or a row reached
// by a link) takes it, so that every F is a finite number.
inline double leastMoveMinutes(double feedMmPerMin)
{
    return 1e-4 / feedMmPerMin;
}

// Decimals of every number of a program: its end points are the rows rounded to them.
constexpr int gcodeDecimals = 4;

// Why the rows cannot become a program, in words for the user, naming the first pose at fault;
// none when they can. A row or a safe height outside the travel (past a bound by more than its
// rounding, as the check counts it) is refused unless `force`; a table with no row, a value
// that is not a number or a feed that is not above 0 always is.
std::optional<QString> gcodeRefusal(std::span<const JointRow> rows, const TravelLimits& limits,
                                    const GCodeMotion& motion, bool force);

// Writes an RS274/NGC program: the header comment, G21 G90 and G94 (or G93), a rapid that raises
// Z to the safe height and then reaches the first row, one G1 X Y Z A C per row with the links of
// the plan before their rows (each said in a comment), M2. Needs rows that gcodeRefusal()
// accepts and, for inverse time, one time per row; false when the device fails.
bool writeGCode(QIODevice& device, const GCodeHeader& header, std::span<const JointRow> rows,
                const TravelLimits& limits, const GCodeMotion& motion, const GCodePlan& plan = {});

// The time (minutes) the program writeGCode() writes takes to run: feed moves at their feed (X,
// Y, Z together, or A and C together in degrees per minute when no linear joint moves; their
// own time in inverse time), rapids at the joints' rates. It starts with the head at the safe
// height over the first row.
double programMinutes(std::span<const JointRow> rows, const TravelLimits& limits,
                      const GCodeMotion& motion, const GCodePlan& plan, const RapidRates& rates);

// A run time as a person reads it: "42 s", "3 min 05 s", "2 h 03 min".
QString runTimeText(double minutes);
