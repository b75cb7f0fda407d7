#pragma once

#include "JointRow.h"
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

// How the program moves between the rows.
struct GCodeMotion
{
    double feedMmPerMin = 1000.0;
    // Z the head rises to before the rapid to the first row; none: the top of the Z travel.
    std::optional<double> safeHeightMm;
};

// Decimals of every number of a program: its end points are the rows rounded to them.
constexpr int gcodeDecimals = 4;

// Why the rows cannot become a program, in words for the user, naming the first pose at fault;
// none when they can. A row or a safe height outside the travel (past a bound by more than its
// rounding, as the check counts it) is refused unless `force`; a table with no row, a value
// that is not a number or a feed that is not above 0 always is.
std::optional<QString> gcodeRefusal(std::span<const JointRow> rows, const TravelLimits& limits,
                                    const GCodeMotion& motion, bool force);

// Writes an RS274/NGC program: the header comment, G21 G90 G94, a rapid that raises Z to the
// safe height and then reaches the first row, one G1 X Y Z A C per row, M2. Needs rows that
// gcodeRefusal() accepts; false when the device fails.
bool writeGCode(QIODevice& device, const GCodeHeader& header, std::span<const JointRow> rows,
                const TravelLimits& limits, const GCodeMotion& motion);
