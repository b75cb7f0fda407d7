#pragma once

#include "FileOutcome.h"
#include "ProgramMoves.h"

#include <cstdint>
#include <vector>

// The joint table a program makes: a row at every programmed end point, and rows in between
// so that feed moves show at the step the user sets.
//
// A feed move (G1, G2, G3) is cut into the fewest equal parts no longer than the step along
// its combined length: the root of the sum of the squares of its X, Y and Z travel in mm
// (along the arc for G2 and G3) and of its A and C turns in degrees, a degree counted as a
// millimetre. That is the length a feed rate applies to (F covers the combined move of every
// axis named), so along a move the rows are as far apart in time as in length, and the
// animation, a row per tick, shows the program's speeds in proportion; a turn of A or C alone
// shows at `step` degrees a row instead of in one jump. Rapids, and every move at a step of 0,
// give their end point alone.

// One row of the table: a pose, and the move it belongs to, whose line, kind and feed it has.
struct ProgramRow
{
    // Machine coordinates: mm and degrees.
    JointValues joints;
    // The index of the row's move in JointProgram::moves (a move a line at most, and no more
    // lines than an int counts).
    std::uint32_t move = 0;
    // True at the end point the program gives, false for a row in between.
    bool programmedEnd = true;
};

// How many rows the program makes at `stepMm`, counted without making them, so that a caller
// can ask or refuse first; it saturates at the largest long long. A step that is not a
// length above 0 counts one row a move.
long long programRowCount(const JointProgram& program, double stepMm);

// The rows at `stepMm` (0: the programmed end points alone). Refused, with the count, when
// they would be more than `mostRows`: a huge arc at a tiny step is bounded by the same rule
// as the poses of a compute. Progress and cancel as a file's read. The program is kept by the
// caller: its moves tell each row's line, kind and feed, and it gives the rows again at
// another step without reading the file again.
ReadResult<std::vector<ProgramRow>> programRows(const JointProgram& program, double stepMm,
                                                long long mostRows,
                                                const ReadControl& control = {});
