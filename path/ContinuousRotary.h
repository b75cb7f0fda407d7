#pragma once

#include "JointRow.h"
#include "Kinematics.h"

#include <span>

// Makes a joint table's rotary motion the one a machine with endless C runs: the table turns
// the short way from row to row instead of winding back through ±180 degrees.
namespace continuousrotary {

// The A travel that the mirrored solution must stay within (degrees).
struct ATravel
{
    double min = 0.0;
    double max = 0.0;
};

// Within this angle (radians) of A = 0 the tool axis is so near the C axis that no turn of C
// moves it by more than 1e-6 rad, under the 1e-4 degrees a G-code program's angles can say:
// there C is undefined, and it holds the previous row's value.
inline constexpr double verticalZoneRad = 5e-7;

// Rewrites the rows in place. Each row outside the vertical zone runs as solved or mirrored
// (-A, C + 180, which points the tool the same way; only within `aTravel`), the branches chosen
// together so that the tables turn least over the whole table (the A and C moves from row to
// row added, C the short way round); the first row outside the zone stays as solved. C then
// becomes the equivalent angle (+ 360 k) nearest the previous row's C. In the vertical zone C
// keeps the previous row's value, and rows there before the tool leaves the C axis take the C
// it leaves at. A mirrored or held row gets the X, Y, Z that keep its tool tip where its own
// joints put it. Linear in the rows; allocates one byte per row.
void makeContinuous(std::span<JointRow> rows, const kinematics::Geometry& geometry,
                    const ATravel& aTravel);

} // namespace continuousrotary
